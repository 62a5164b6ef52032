// Where the children's widgets of a container go: each control the window's design places at its
// place and size, aligned controls along the container's edges as the framework aligns them, and the
// controls without a design in a layout made from the tree (rows, each label beside its control), the
// fallback for what no design places.
#pragma once

#include <vector>

class QWidget;

namespace ui {
class TControl;
}

namespace desk {

class ControlView;

// Lays the children's views out in `area`, the widget of `container` (or of the form's client area).
void layOutChildren(QWidget& area, const ui::TControl& container, const std::vector<ControlView*>& children);

// Whether the model gives the control a place and size of its own (its design, or a window's code).
bool hasDesignedBounds(const ui::TControl& control);

} // namespace desk
