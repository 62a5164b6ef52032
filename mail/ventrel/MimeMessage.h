// One e-mail as MIME text: a body part and an optional attachment, headers in UTF-8 encoded words.
#pragma once

#include <string>

namespace ventrel {

struct MailMessage {
    std::string fromAddress;
    std::string fromName;
    std::string toAddress;
    std::string subject;
    std::string body;
    std::string contentType;    // "text/plain" or "text/html"
    std::string attachmentName; // the file's name without folder; no attachment when empty
    std::string attachmentData;
};

// Raises std::runtime_error naming the first field that cannot be sent as it is: an address that is
// not one plain address, a line break in the sender's name or the subject, a content type other than
// the two above, or text that is not UTF-8.
void checkMailMessage(const MailMessage& message);

// The message with CRLF line ends, after checkMailMessage. `date` is the Date header's value and
// `boundary` the multipart boundary, a text that occurs in no part.
std::string mimeText(const MailMessage& message, const std::string& date, const std::string& boundary);

// Base64 in lines of 76 characters, each ended by CRLF.
std::string mimeBase64Lines(const std::string& data);

} // namespace ventrel
