// Authenticated encryption of stored passwords: a random nonce and the sealed text, in base64.
#pragma once

#include "mail/ventrel/MailKey.h"

#include <string>

namespace ventrel {

// The longest text whose enciphered form still fits a short string.
constexpr std::size_t kMaxCipherPlainText = 151;

// Raises std::runtime_error when `plain` is longer than kMaxCipherPlainText.
std::string sealText(const std::string& plain, const Key& key);
// Raises std::runtime_error when `sealed` is not a text sealText made under `key` (altered, cut,
// or made under another key).
std::string openText(const std::string& sealed, const Key& key);

} // namespace ventrel
