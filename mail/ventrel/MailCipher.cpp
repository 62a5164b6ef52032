// Sealing and opening stored passwords with the installation's key.
#include "mail/ventrel/MailCipher.h"

#include <sodium.h>
#include <stdexcept>
#include <vector>

namespace ventrel {

namespace {

// Turns a password into base64 text fit for storing, and back, with libsodium's secretbox. Both
// directions share one layout, the nonce followed by the authenticated ciphertext, and this one
// encoding, so a change to either makes stored passwords unreadable. Padding is left out because
// it would bring the longest text to 256 characters.
constexpr int kSealEncoding = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;

// sodium_init may be called repeatedly: it returns 1 when already started, and only a negative
// value is a failure.
void cipherReady() {
    if (::sodium_init() < 0) throw std::runtime_error("the cipher library cannot start");
}

} // namespace

std::string sealText(const std::string& plain, const Key& key) {
    cipherReady();
    // 24 bytes of nonce, 16 of MAC and 151 of text make 191, which is 255 base64 characters; 152
    // would give 256.
    if (plain.size() > kMaxCipherPlainText)
        throw std::runtime_error("the password is longer than " + std::to_string(kMaxCipherPlainText) +
                                 " bytes and cannot be stored");
    // A new random nonce each time makes the same password seal to different texts; it travels in
    // front because opening needs it.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    ::randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    ::crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                            reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), box.data(),
                            key.data());
    std::string text(sodium_base64_ENCODED_LEN(box.size(), kSealEncoding), '\0');
    ::sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), kSealEncoding);
    // The encoded length counts the closing NUL, which is dropped here.
    text.resize(text.find('\0'));
    return text;
}

std::string openText(const std::string& sealed, const Key& key) {
    cipherReady();
    std::vector<unsigned char> box(sealed.size());
    std::size_t boxSize = 0;
    const char* end = nullptr;
    // Decoding stops at the first foreign character, so `end` must have reached the end of the
    // text.
    const bool decoded = ::sodium_base642bin(box.data(), box.size(), sealed.c_str(), sealed.size(), nullptr,
                                             &boxSize, &end, kSealEncoding) == 0 &&
                         end == sealed.c_str() + sealed.size();
    // At least 40 bytes, or the subtractions below would wrap; exactly 40 is an empty password.
    if (!decoded || boxSize < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        throw std::runtime_error("the stored password is not an enciphered text");
    const std::size_t cipherSize = boxSize - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (::crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                     box.data() + crypto_secretbox_NONCEBYTES, cipherSize, box.data(),
                                     key.data()) != 0)
        throw std::runtime_error(
            "the stored password cannot be deciphered: it was altered or enciphered under another key");
    return plain;
}

} // namespace ventrel
