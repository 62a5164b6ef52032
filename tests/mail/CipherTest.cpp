// The mail library's password cipher and its per-installation key file.
#include "tests/mail/MailServer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class MailCipher : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    std::string keyFile() const { return config.file("orvalis/mail.key"); }

    testfiles::TempFolder config{"orvalis-mail-key-"};
};

TEST_F(MailCipher, RoundTripUnderANewPrivateKey) {
    const mail::VentrelLibrary& v = mailtest::ventrel();
    const std::string password = "S3nh@ çã";
    const std::string sealed = v.encrypt(password);
    EXPECT_EQ(sealed.find(password), std::string::npos);
    EXPECT_NE(v.encrypt(password), sealed); // a fresh nonce each time
    EXPECT_EQ(v.decrypt(sealed), password);

    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    // Only the key is left in the folder: no draft of it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config.file("orvalis")), {}), 1);
}

TEST_F(MailCipher, EmptyTextNeedsNoKey) {
    EXPECT_EQ(mailtest::ventrel().decrypt(""), "");
    EXPECT_EQ(mailtest::ventrel().encrypt(""), "");
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
}

TEST_F(MailCipher, AlteredOrForeignTextFailsClearly) {
    const mail::VentrelLibrary& v = mailtest::ventrel();
    const std::string sealed = v.encrypt("segredo");
    std::string altered = sealed;
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    for (const std::string& text : {altered, sealed.substr(0, sealed.size() - 1), std::string("segredo")})
        EXPECT_THROW(
            {
                try {
                    v.decrypt(text);
                } catch (const rtl::Error& e) {
                    EXPECT_NE(std::string(e.what()).find("Decrypt"), std::string::npos) << e.what();
                    throw;
                }
            },
            rtl::Error)
            << text;

    testfiles::TempFolder other("orvalis-mail-key-");
    ::setenv("XDG_CONFIG_HOME", other.path().c_str(), 1);
    v.encrypt("x"); // another installation's key
    EXPECT_THROW(v.decrypt(sealed), rtl::Error);
}

TEST_F(MailCipher, KeyOthersCanReadIsRefused) {
    const std::string sealed = mailtest::ventrel().encrypt("segredo");
    ASSERT_EQ(::chmod(keyFile().c_str(), 0644), 0);
    try {
        mailtest::ventrel().decrypt(sealed);
        FAIL() << "deciphered with a key others can read";
    } catch (const rtl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("chmod 600"), std::string::npos) << e.what();
    }
    EXPECT_THROW(mailtest::ventrel().encrypt("segredo"), rtl::Error);
}

TEST_F(MailCipher, MissingKeyOnDecryptIsNotCreated) {
    EXPECT_THROW(mailtest::ventrel().decrypt("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
                 rtl::Error);
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
}

TEST_F(MailCipher, LongestPasswordThatFitsAndOneByteMore) {
    const mail::VentrelLibrary& v = mailtest::ventrel();
    const std::string longest(151, 'p');
    const std::string sealed = v.encrypt(longest);
    EXPECT_LE(sealed.size(), 255u);
    EXPECT_EQ(v.decrypt(sealed), longest);
    EXPECT_THROW(v.encrypt(longest + "p"), rtl::Error);
}

} // namespace
