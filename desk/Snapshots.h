// Pictures of the main windows for a person to look at: the start window, the export order list and
// an order's detail window, the export parameters, the dispatcher report and its preview, and a
// certificate's dot-matrix job, each written as PNG into a folder.
#pragma once

#include <string>
#include <vector>

namespace desk {

class Desk;

// Opens each window in turn on the desk's database, writes its picture and closes it; returns the
// files written. Raises std::runtime_error naming a file that cannot be written or a window that
// did not open.
std::vector<std::string> takeSnapshots(Desk& desk, const std::string& folder);

} // namespace desk
