// The tour: every window a person can reach from the start window on the demo database, reached the
// way a person reaches it (and as the desk's tests do), each written as NAME.png and NAME.json (see
// TourReport.h) into a folder: the window as it opens under its class's name, each further sheet of
// it as NAME.SHEET, a second state of a window as NAME-STATE.
#pragma once

#include <QRect>

#include <string>
#include <vector>

namespace desk {

class Desk;

// The screen the tour lays the windows out for, whatever the platform's own: make the tour's desk
// with it (DeskOptions::screen).
inline const QRect tourScreen(0, 0, 1366, 768);

// Set-ups of the demo database that bring purchase windows out, for the tour and the tests: items of
// direct application with their values distributed over an account and a cost object; a supplier
// paid by deposit without bank data, whose purchase order's closing asks for it.
extern const std::vector<const char*> tourDistributedItems;
extern const std::vector<const char*> tourSupplierWithoutBankData;

struct TourResult {
    std::vector<std::string> written;  // the names, in the order they were written
    std::vector<std::string> problems; // windows that did not open, steps that could not be taken
};

// Takes the tour on the desk's database (which it changes: give it a copy). std::runtime_error for a
// file that cannot be written.
TourResult takeTour(Desk& desk, const std::string& folder);

} // namespace desk
