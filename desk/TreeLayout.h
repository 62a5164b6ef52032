// Where the children's widgets of a container go: the model's geometry when the window sets it for
// every child, else a layout made from the tree (alignments, tool bars, each label beside its control).
#pragma once

#include <vector>

class QWidget;

namespace ui {
class TControl;
}

namespace desk {

class ControlView;

void layOutChildren(QWidget& area, const ui::TControl& container, const std::vector<ControlView*>& children);

} // namespace desk
