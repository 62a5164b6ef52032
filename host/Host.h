// Our host: runs a script of steps against plug-in libraries on one database connection, as the real
// host and its user would, and writes what happens (boxes, windows, errors, descriptions) as text.
#pragma once

#include "host/PlugIn.h"
#include "host/PrintDesk.h"
#include "host/Script.h"
#include "host/SerialReader.h"
#include "platform/data/sqlite/Connection.h"
#include "platform/ui/ModalDriver.h"

#include "host/SerialReader.h"
#include <map>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    std::string database; // the reference database file
    std::string user = "NOVRA";
    // Where `load PATH` looks for a relative path: the script's folder first, then the libraries'
    // folder (build/lib).
    std::string scriptFolder = ".";
    std::string libraryFolder;
};

// The exit statuses of a run.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;   // the run did not go as the script says (an unanswered box...)
inline constexpr int kBadInput = 2; // a script, library, export or database the host cannot use

class Host final : public ui::ModalDriver {
public:
    Host(HostOptions options, std::ostream& out, std::ostream& err);
    ~Host() override;

    // Reads the whole script and checks it, the database and every library and export it names
    // before any step runs; then runs the steps and unloads what is still loaded (LibExit first).
    int run(std::string_view script);

    // The driver of every library's modal runs: boxes take the next step's answer, modal windows the
    // next window steps until they close.
    void runModal(ui::TCustomForm& form) override;
    int messageBox(const ui::MessageBoxRequest& box) override;
    bool openDialog(ui::TOpenDialog& dialog) override;

private:
    void check();
    std::string resolveLibrary(const Step& step) const;
    void failOnOpenWindows() const;
    void runStep(const Step& step);
    void call(const Step& step);
    void load(const Step& step);
    void unload();
    void reportNewWindows(const std::vector<ui::TCustomForm*>& before);
    ui::TCustomForm& openWindow(const Step& step) const;
    PlugIn& current(const Step& step) const;
    const Step* next();

    HostOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<Step> steps_;
    std::size_t cursor_ = 0;
    std::unique_ptr<db::Connection> connection_;
    std::map<std::string, std::unique_ptr<PlugIn>> checked_; // loaded by the check, not yet used
    std::vector<std::unique_ptr<PlugIn>> loaded_;            // the last is the current one
    std::unique_ptr<PrintDesk> desk_;                        // made by the first certificate step
    std::unique_ptr<SerialReader> reader_;                   // made by the reader step
};

} // namespace host
