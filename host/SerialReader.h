// The host's bar-code reader: a pseudo-terminal whose device a plug-in opens as its serial port (under a
// path the script names), and the codes the script "reads", each sent as one line ended by carriage
// return and line feed.
#pragma once

#include <string>

namespace host {

class SerialReader {
public:
    // Makes the terminal pair and the link `path` to its device (replacing a link already there).
    // Raises BadInput when it cannot.
    explicit SerialReader(std::string path);
    ~SerialReader();
    SerialReader(const SerialReader&) = delete;
    SerialReader& operator=(const SerialReader&) = delete;

    const std::string& path() const { return path_; }
    // Sends `code` + CR LF as the reader does.
    void send(const std::string& code);

private:
    std::string path_;
    int master_ = -1;
    int slave_ = -1;
};

} // namespace host
