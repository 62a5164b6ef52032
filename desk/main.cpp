// orvalis-desk: the libraries' windows on the screen for a person, on a reference database.
#include "desk/Desk.h"
#include "desk/StartWindow.h"
#include "desk/Tour.h"
#include "host/HostDatabase.h"
#include "host/Script.h"

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// build/lib: the libraries' folder beside the program's own folder (build/bin).
std::string deskLibraryFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (program.parent_path().parent_path() / "lib").string();
}

QtMessageHandler qtWrites = nullptr;

// Qt's notices that are no errors (the offscreen platform cannot pass a window's size hints on; Qt
// makes up a runtime folder when XDG_RUNTIME_DIR is not set) are dropped; the rest is written as Qt
// writes it.
void deskQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool notice = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    if (notice && (message.contains("does not support propagateSizeHints") ||
                   message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtWrites != nullptr) qtWrites(type, context, message);
}

int deskUsage() {
    std::cerr << "usage: orvalis-desk [--user NAME] [--tour FOLDER] DATABASE\n";
    return 2;
}

// The tour changes the database it runs on (it sets orders up to reach their windows): it runs on a
// copy of its own, which goes with it.
class TourCopy {
public:
    explicit TourCopy(const std::string& database)
        : folder_(std::filesystem::temp_directory_path() / ("orvalis-tour-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        for (const char* suffix : {"", "-wal"})
            if (std::filesystem::exists(database + suffix))
                std::filesystem::copy_file(database + suffix, path() + suffix,
                                           std::filesystem::copy_options::overwrite_existing);
    }
    ~TourCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path() const { return (folder_ / "tour.db").string(); }

private:
    std::filesystem::path folder_;
};

} // namespace

int main(int argc, char** argv) {
    desk::DeskOptions options;
    options.libraryFolder = deskLibraryFolder();
    std::string tour;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if ((word == "--user" || word == "--tour") && i + 1 < argc)
            (word == "--user" ? options.user : tour) = argv[++i];
        else if (!word.empty() && word[0] != '-' && options.database.empty())
            options.database = word;
        else
            return deskUsage();
    }
    if (options.database.empty()) return deskUsage();
    try {
        host::openHostDatabase(options.database, options.user); // a bad database is told before any window
    } catch (const host::BadInput& error) {
        std::cerr << "orvalis-desk: " << error.what() << '\n';
        return 2;
    }
    // The tour needs no screen; the windows do.
    if (!tour.empty() && std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (tour.empty() && std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::cerr << "orvalis-desk: there is no screen (DISPLAY is not set); --tour FOLDER writes pictures "
                     "of the windows without one\n";
        return 2;
    }
    // Qt's own event loop: each widget a window shows wakes the loop once, and under GLib's loop that
    // wake costs a write; nothing of the desk needs GLib (its file dialogs are Qt's own).
    if (std::getenv("QT_NO_GLIB") == nullptr) qputenv("QT_NO_GLIB", "1");
    qtWrites = qInstallMessageHandler(deskQtMessage);
    QApplication application(argc, argv);
    try {
        if (!tour.empty()) {
            const TourCopy copy(options.database);
            options.database = copy.path();
            // Laid out for the screen the windows are designed for, whatever the platform's own.
            options.screen = desk::tourScreen;
            desk::Desk desk(options);
            const desk::TourResult result = desk::takeTour(desk, tour);
            std::cout << "wrote " << result.written.size() << " windows into " << tour << '\n';
            for (const std::string& problem : result.problems)
                std::cerr << "orvalis-desk: " << problem << '\n';
            return result.problems.empty() ? 0 : 1;
        }
        desk::Desk desk(options);
        desk::StartWindow start(desk);
        start.show();
        return application.exec();
    } catch (const host::BadInput& error) {
        std::cerr << "orvalis-desk: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "orvalis-desk: " << error.what() << '\n';
        return 1;
    }
}
