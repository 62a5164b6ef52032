// Status bar texts.
#include "platform/ui/Containers.h"

#include "platform/ui/Describe.h"

namespace ui {

void TCustomStatusBar::setSimpleText(std::string text) {
    simpleText_ = std::move(text);
    changed("SimpleText");
}

std::string TCustomStatusBar::describeValue() const {
    if (simplePanel_) return quoteText(simpleText_);
    std::string out;
    for (const TStatusPanel& panel : panels_) {
        if (!out.empty()) out += " | ";
        out += quoteText(panel.text);
    }
    return out;
}

} // namespace ui
