// Paper sizes and the printable area.
#include "platform/report/PageSetup.h"

#include "platform/rtl/Utf8.h"

namespace report {
namespace {

Length portraitWidth(const PageSetup& setup) {
    switch (setup.paper) {
    case PaperSize::a4:
        return mm(210);
    case PaperSize::letter:
        return inches(8.5);
    case PaperSize::custom:
        return setup.customWidth;
    }
    return mm(210);
}

Length portraitHeight(const PageSetup& setup) {
    switch (setup.paper) {
    case PaperSize::a4:
        return mm(297);
    case PaperSize::letter:
        return inches(11);
    case PaperSize::custom:
        return setup.customHeight;
    }
    return mm(297);
}

} // namespace

Length PageSetup::width() const {
    return landscape() ? portraitHeight(*this) : portraitWidth(*this);
}

Length PageSetup::height() const {
    return landscape() ? portraitWidth(*this) : portraitHeight(*this);
}

bool paperFromName(std::string_view name, PaperSize& paper) {
    const std::string n = rtl::utf8::lower(name);
    if (n == "a4")
        paper = PaperSize::a4;
    else if (n == "letter")
        paper = PaperSize::letter;
    else
        return false;
    return true;
}

} // namespace report
