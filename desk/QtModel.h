// Conversions between the model's values and Qt's: texts, colours, keys.
#pragma once

#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>

class QKeyEvent;

namespace desk {

inline QString qText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string modelText(const QString& text) {
    return text.toUtf8().toStdString();
}

// A plain colour as Qt takes it; nothing for the system colours (the widget keeps its style's).
std::optional<QColor> qColor(ui::TColor color);

// A key as the model takes it: the key code and the shifts held.
struct ModelKey {
    ui::Key key = 0;
    ui::ShiftState shift;
};
// Keys that are input of their own (a lone Shift, Ctrl or Alt) give nothing.
std::optional<ModelKey> modelKey(const QKeyEvent& event);
// The text a key event types, when it types any (no Ctrl or Alt held, printable characters only).
std::optional<std::string> typedText(const QKeyEvent& event);

} // namespace desk
