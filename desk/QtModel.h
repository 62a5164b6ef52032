// Conversions between the model's values and Qt's: texts, colours, keys.
#pragma once

#include "platform/ui/Colors.h"
#include "platform/ui/Keys.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QAbstractScrollArea;
class QKeyEvent;
class QStyle;

namespace desk {

inline QString qText(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string modelText(const QString& text) {
    return text.toUtf8().toStdString();
}

// A plain colour as Qt takes it; nothing for the system colours (the widget keeps its style's).
std::optional<QColor> qColor(ui::TColor color);

// The room a one-line text takes in the font (QFontMetrics::size with the flags), measured once for
// each font, flags and text: windows of one kind show the same captions each time they are made.
QSize measuredText(const QFont& font, int flags, const QString& text);
// The font's key (QFont::key), kept for the fonts last asked: making it costs more than a measuring
// cache's look-up.
QString fontKey(const QFont& font);
// The size `measure` gives, measured once for each `key`, which names all it depends on (the text,
// the font's key, the style's options): the same texts are measured again and again as windows are
// made and laid out.
QSize measuredOnce(const QString& key, const std::function<QSize()>& measure);

// What a measure of one text depends on: what is measured (`kind`, a name of the caller's), the text,
// the font, the style (none where it takes no part) and the caller's own options. Made and looked up
// at a fraction of the cost of a key spelt out as text.
struct TextMeasure {
    std::string_view kind;
    QString text;
    QFont font;
    const QStyle* style = nullptr;
    qint64 options = 0;
    bool operator==(const TextMeasure& other) const {
        return options == other.options && style == other.style && kind == other.kind && text == other.text &&
               font == other.font;
    }
};
size_t qHash(const TextMeasure& key, size_t seed = 0);
// The size `measure` gives, measured once for each key.
QSize measuredOnce(const TextMeasure& key, const std::function<QSize()>& measure);

// The widget of a kind kept for measuring or drawing through: made on the first asking, never shown,
// freed with the application.
template <class Widget> Widget& stampWidget() {
    static Widget* stamp = nullptr;
    if (stamp == nullptr) {
        stamp = new Widget;
        qAddPostRoutine([] {
            delete stamp;
            stamp = nullptr;
        });
    }
    return *stamp;
}

// A scroll area's viewport asks for the pan gesture of touch input, and once one does every event of
// every widget is passed through the gesture filter, which looks for gestures up the widget's
// ancestors (all of a window's controls are inside its scroll area). Without a touch screen or pad
// there is no such gesture: the area's viewport does not ask for it then.
void panByTouchOnly(QAbstractScrollArea& area);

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
