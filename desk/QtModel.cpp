// Conversions between the model's values and Qt's.
#include "desk/QtModel.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QInputDevice>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace desk {

// Turns the model's colours and Qt's key events into the other side's terms, and keeps the sizes
// of measured texts. A key event has two readings that a caller takes separately: modelKey gives a
// code with the shifts held, typedText the characters. Both forms of measuredOnce go through
// measuredIn, each with a table of its own, and measuredText is the TextMeasure form with
// QFontMetrics as its measure. The tables and the font keys are function statics used with no
// lock, so callers have to stay on one thread.
void panByTouchOnly(QAbstractScrollArea& area) {
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    const bool touch = std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen ||
               device->type() == QInputDevice::DeviceType::TouchPad;
    });
    if (!touch) area.viewport()->ungrabGesture(Qt::PanGesture);
}

std::optional<QColor> qColor(ui::TColor color) {
    // The low byte is red, then green, then blue: 0xFF8000 gives QColor(0, 128, 255). clNone has a
    // test of its own, since the sign alone need not catch it.
    if (color < 0 || color == ui::clNone) return std::nullopt; // system colours have the top bit
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

ui::ShiftState qtModelShift(Qt::KeyboardModifiers modifiers) {
    return ui::ShiftState{modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
                          modifiers.testFlag(Qt::AltModifier)};
}

// 0 stands both for a lone shift key and for a key the model has no code for; modelKey turns
// either into nothing. The model's F keys must run on without a gap from VK_F1: Key_F3 lies 2 past
// Key_F1 and becomes VK_F1 + 2.
ui::Key qtModelKeyCode(int key) {
    static constexpr std::array<std::pair<int, ui::Key>, 20> keys = {{
        {Qt::Key_Return, ui::VK_RETURN},
        {Qt::Key_Enter, ui::VK_RETURN},
        {Qt::Key_Escape, ui::VK_ESCAPE},
        {Qt::Key_Tab, ui::VK_TAB},
        {Qt::Key_Backtab, ui::VK_TAB},
        {Qt::Key_Backspace, ui::VK_BACK},
        {Qt::Key_Delete, ui::VK_DELETE},
        {Qt::Key_Insert, ui::VK_INSERT},
        {Qt::Key_Home, ui::VK_HOME},
        {Qt::Key_End, ui::VK_END},
        {Qt::Key_Left, ui::VK_LEFT},
        {Qt::Key_Right, ui::VK_RIGHT},
        {Qt::Key_Up, ui::VK_UP},
        {Qt::Key_Down, ui::VK_DOWN},
        {Qt::Key_PageUp, ui::VK_PRIOR},
        {Qt::Key_PageDown, ui::VK_NEXT},
        {Qt::Key_Space, ui::VK_SPACE},
        {Qt::Key_Shift, 0},
        {Qt::Key_Control, 0},
        {Qt::Key_Alt, 0},
    }};
    for (const auto& [qt, model] : keys)
        if (qt == key) return model;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<ui::Key>(ui::VK_F1 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<ui::Key>(key); // the model numbers them by their upper-case ASCII, as Qt does
    return 0;
}

} // namespace

std::optional<ModelKey> modelKey(const QKeyEvent& event) {
    const ui::Key key = qtModelKeyCode(event.key());
    if (key == 0) return std::nullopt;
    ModelKey made{key, qtModelShift(event.modifiers())};
    // Qt gives Shift+Tab as a key of its own, which the table folds into VK_TAB. The shift is set
    // here so that the model can still tell back from forward if the modifiers lack it.
    if (event.key() == Qt::Key_Backtab) made.shift.shift = true;
    return made;
}

std::optional<std::string> typedText(const QKeyEvent& event) {
    if (event.modifiers().testFlag(Qt::ControlModifier) || event.modifiers().testFlag(Qt::AltModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty()) return std::nullopt;
    // One control character refuses the whole text. Enter (0x0D), Tab (0x09), Backspace (0x08) and
    // Delete (0x7F) carry text in Qt too, and reach the model as key codes through modelKey
    // instead.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return std::nullopt;
    return modelText(text);
}

QString fontKey(const QFont& font) {
    // A window's texts come in a font or two. Kept to the end (the fonts outlive the application).
    static auto& recent = *new std::array<std::pair<QFont, QString>, 8>;
    static std::size_t next = 0;
    // An unused slot holds a default QFont and an empty key. Without the test for emptiness a font
    // equal to the default would match such a slot and get an empty key.
    for (const auto& [known, key] : recent)
        if (!key.isEmpty() && known == font) return key;
    recent[next] = {font, font.key()};
    // exchange hands back the slot just filled while `next` moves on, 7 going back to 0, so a
    // ninth font takes the place of the one kept longest.
    return recent[std::exchange(next, (next + 1) % recent.size())].second;
}

namespace {

// The size measured for `key` in `measured`, measuring it the first time.
template <class Key>
QSize measuredIn(QHash<Key, QSize>& measured, const Key& key, const std::function<QSize()>& measure) {
    // Far more than the texts of every window; dropped whole if ever reached.
    if (measured.size() > 16384) measured.clear();
    auto it = measured.constFind(key);
    if (it != measured.constEnd()) return *it;
    // `it` is not used past this point, so `measure` may itself add sizes to the same table.
    const QSize size = measure();
    measured.insert(key, size);
    return size;
}

} // namespace

QSize measuredOnce(const QString& key, const std::function<QSize()>& measure) {
    static QHash<QString, QSize> measured;
    return measuredIn(measured, key, measure);
}

// Hashes the same five fields operator== compares, as equal keys must have equal hashes; a field
// left out of the comparison must stay out of here too. The style counts by its address.
size_t qHash(const TextMeasure& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, reinterpret_cast<quintptr>(key.style), key.options,
                      QByteArrayView(key.kind.data(), static_cast<qsizetype>(key.kind.size())));
}

QSize measuredOnce(const TextMeasure& key, const std::function<QSize()>& measure) {
    static auto& measured = *new QHash<TextMeasure, QSize>; // kept to the end, as the fonts are
    return measuredIn(measured, key, measure);
}

QSize measuredText(const QFont& font, int flags, const QString& text) {
    return measuredOnce(TextMeasure{"text", text, font, nullptr, flags},
                        [&] { return QFontMetrics(font).size(flags, text); });
}

} // namespace desk
