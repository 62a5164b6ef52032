// Default style rule and pitch of a style value.
#include "platform/dotmatrix/Style.h"

namespace dotmatrix {

Style effectiveStyle(Style style, Style defaultStyle) {
    if (style == 0) return defaultStyle;
    if ((style & style::pitchGroup) == 0) return static_cast<Style>(style | defaultStyle);
    return style;
}

Pitch pitchOf(Style s) {
    if (s & style::pitch10) return Pitch::cpi10;
    if (s & style::pitch12) return Pitch::cpi12;
    if (s & style::pitch15) return Pitch::cpi15;
    if (s & style::pitch17) return Pitch::cpi17;
    if (s & style::pitch20) return Pitch::cpi20;
    return Pitch::cpi10;
}

double charactersPerInch(Pitch pitch) {
    switch (pitch) {
    case Pitch::cpi10:
        return 10.0;
    case Pitch::cpi12:
        return 12.0;
    case Pitch::cpi15:
        return 15.0;
    case Pitch::cpi17:
        return 120.0 / 7.0;
    case Pitch::cpi20:
        return 20.0;
    }
    return 10.0;
}

Style pitchStyle(Pitch pitch) {
    switch (pitch) {
    case Pitch::cpi10:
        return style::pitch10;
    case Pitch::cpi12:
        return style::pitch12;
    case Pitch::cpi15:
        return style::pitch15;
    case Pitch::cpi17:
        return style::pitch17;
    case Pitch::cpi20:
        return style::pitch20;
    }
    return style::pitch10;
}

} // namespace dotmatrix
