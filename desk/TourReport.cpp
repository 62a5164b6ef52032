// A window's controls as the tour reports them, measured on the screen.
#include "desk/TourReport.h"

#include "desk/FormWindow.h"
#include "desk/GridViews.h"
#include "desk/PaintedControl.h"
#include "desk/QtModel.h"
#include "platform/ui/Design.h"
#include "platform/ui/Graphics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace desk {

namespace {

// Order is x, y, width, height, so [10, 20, 100, 24] covers x 10 up to but not including 110.
QJsonArray tourRect(const QRect& rect) {
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

// The part both kinds of report share; the callers add "controls" to it. frameGeometry counts the
// title bar and borders, while the controls are placed from the window's inner top left corner, so
// the two are not measured from the same point.
QJsonObject tourWindowHead(const QWidget& window, const QString& kind, QSize screen) {
    QJsonObject report;
    report["window"] = kind;
    report["caption"] = window.windowTitle();
    report["geometry"] = tourRect(window.frameGeometry());
    report["screen"] = QJsonArray{screen.width(), screen.height()};
    return report;
}

// The width the text takes on one line in this font. A reader compares it with the control's own
// width to see whether the text is cut.
int tourTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// A grid's columns as its tree shows them, in their order on the screen.
QJsonArray tourColumns(const QTreeWidget& tree) {
    QJsonArray columns;
    const QHeaderView& header = *tree.header();
    // Counts positions on the screen, but titles, sizes and the hidden flag are kept by logical
    // index. If column 2 was moved to the front, visual 0 gives logical 2, and using the counter
    // directly would pair the wrong title and width.
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical)) continue;
        QJsonObject column;
        column["title"] = tree.headerItem()->text(logical);
        column["width"] = header.sectionSize(logical);
        // What the header wants for this title, its margins included; a "width" below it means a
        // title that is cut.
        column["titleWidth"] = header.sectionSizeHint(logical);
        columns.append(column);
    }
    return columns;
}

// The control as the screen shows it; nothing when it does not show.
std::optional<QJsonObject> tourControl(const FormWindow& window, const ui::TControl& control) {
    ControlView* view = window.viewOf(control);
    if (view == nullptr) return std::nullopt;
    QRect place;
    QFont font;
    // A painted control has no widget to ask, so its place is its rectangle in the area that
    // paints it, mapped to the window. A rectangle at (8, 30) in an area whose corner lies at
    // (100, 50) of the window is reported at (108, 80). The other branch maps to the same origin,
    // so all places can be compared.
    if (auto* painted = dynamic_cast<PaintedView*>(view)) {
        if (!painted->shown() || !painted->area()->isVisible() || painted->rect().isEmpty())
            return std::nullopt;
        place = QRect(painted->area()->mapTo(&window, painted->rect().topLeft()), painted->rect().size());
        font = painted->area()->font();
    } else {
        QWidget* widget = view->widget();
        if (widget == nullptr || !widget->isVisible()) return std::nullopt;
        place = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        font = widget->font();
    }
    const ui::ControlKind kind = ui::controlKind(control);
    QJsonObject report;
    report["class"] = qText(control.className());
    report["name"] = qText(control.name());
    report["kind"] = qText(std::string(ui::controlKindName(kind)));
    report["geometry"] = tourRect(place);
    const QString text =
        qText(kind == ui::ControlKind::Input ? control.text() : ui::plainCaption(control.caption()));
    report["text"] = text;
    report["textWidth"] = tourTextWidth(font, text);
    // A control without the property counts as writable; hasReadOnly is asked first so that
    // isReadOnly is read only where it applies.
    report["readOnly"] = control.hasReadOnly() && control.isReadOnly();
    report["parent"] = control.parent() != nullptr ? qText(control.parent()->name()) : QString();
    if (const auto* label = dynamic_cast<const ui::TCustomLabel*>(&control);
        label != nullptr && label->focusControl())
        report["labelFor"] = qText(label->focusControl()->name());
    if (auto* grid = dynamic_cast<GridTreeView*>(view)) report["columns"] = tourColumns(*grid->tree());
    return report;
}

// Goes depth first, a container before its children. A child that does not show is skipped with
// everything in it, so a visible control below an unreported container is not reported either.
// Only windowed controls have children to visit.
void tourControls(const FormWindow& window, const ui::TControl& container, QJsonArray& out) {
    const auto* windowed = dynamic_cast<const ui::TWinControl*>(&container);
    if (windowed == nullptr) return;
    for (const ui::TControl* child : windowed->controls()) {
        std::optional<QJsonObject> shown = tourControl(window, *child);
        if (!shown) continue;
        out.append(*shown);
        tourControls(window, *child, out);
    }
}

// A widget of the desk's own window by the kind a person sees.
QString tourWidgetKind(const QWidget& widget) {
    // A read-only text is a page to read (a print job's), not an input.
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
        return text->isReadOnly() ? "other" : "input";
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr ||
        qobject_cast<const QComboBox*>(&widget) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr)
        return "input";
    if (qobject_cast<const QLabel*>(&widget) != nullptr) return "label";
    // Must stay ahead of the button test: check boxes and radio buttons are QAbstractButtons too
    // and would otherwise be reported as "button".
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr ||
        qobject_cast<const QRadioButton*>(&widget) != nullptr)
        return "check";
    if (qobject_cast<const QAbstractButton*>(&widget) != nullptr) return "button";
    if (qobject_cast<const QGroupBox*>(&widget) != nullptr) return "group";
    // The null string marks a plain container or helper widget, which widgetWindowReport leaves
    // out.
    return {};
}

} // namespace

// A window whose form is gone still gets a report, with an empty "window" and no controls.
QJsonObject formWindowReport(const FormWindow& window, QSize screen) {
    const ui::TCustomForm* form = window.form();
    QJsonObject report =
        tourWindowHead(window, form != nullptr ? qText(form->className()) : QString(), screen);
    QJsonArray controls;
    if (form != nullptr) tourControls(window, *form, controls);
    report["controls"] = controls;
    return report;
}

QJsonObject widgetWindowReport(const QWidget& window, QSize screen) {
    // Keeps only the part after the last "::", so a class desk::Sample is reported as Sample.
    QJsonObject report = tourWindowHead(
        window, QString::fromLatin1(window.metaObject()->className()).section("::", -1), screen);
    QJsonArray controls;
    // Holds the children at every depth, shown or not. Names built from a place in this list
    // therefore do not shift when a widget is merely hidden, but they do when one is added before
    // it.
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // A widget without a name of its own is named by its class and its place among the window's.
    const auto nameOf = [&widgets](const QWidget* widget) {
        if (!widget->objectName().isEmpty()) return widget->objectName();
        // The place counts widgets of every class: an unnamed QLabel at index 6 is QLabel6 even if
        // it is the first label.
        return QString::fromLatin1(widget->metaObject()->className()) +
               QString::number(widgets.indexOf(widget));
    };
    // The parts of an input (a spin box's edit, a combo box's list) are the input's own.
    const auto insideInput = [&window](const QWidget* widget) {
        // Starts at the parent, so an input is not taken for a part of itself, and ends before the
        // window, whose own kind does not matter.
        for (const QWidget* at = widget->parentWidget(); at != nullptr && at != &window;
             at = at->parentWidget())
            if (tourWidgetKind(*at) == "input") return true;
        return false;
    };
    for (const QWidget* widget : widgets) {
        const QString kind = tourWidgetKind(*widget);
        if (kind.isEmpty() || !widget->isVisible() || insideInput(widget)) continue;
        QJsonObject control;
        control["class"] = QString::fromLatin1(widget->metaObject()->className());
        control["name"] = nameOf(widget);
        control["kind"] = kind;
        control["geometry"] = tourRect(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // The mnemonic mark is not drawn as a character, so it must go before the width is
            // measured: "&Open" is reported and measured as "Open".
            text = label->text().remove('&');
            if (label->buddy() != nullptr) control["labelFor"] = nameOf(label->buddy());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text().remove('&');
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            text = box->title();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            text = edit->text();
            control["readOnly"] = edit->isReadOnly();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            text = combo->currentText();
        }
        // A widget with no branch above, such as a spin box or a text page, keeps an empty text
        // and so a width of 0.
        control["text"] = text;
        control["textWidth"] = tourTextWidth(widget->font(), text);
        // Only line edits set this above; the default gives each control the key, so a reader need
        // not test for it.
        if (!control.contains("readOnly")) control["readOnly"] = false;
        control["parent"] = widget->parentWidget() != nullptr ? nameOf(widget->parentWidget()) : QString();
        controls.append(control);
    }
    report["controls"] = controls;
    return report;
}

void writeWindowReport(QWidget& window, const QJsonObject& report, const std::string& folder,
                       const std::string& name) {
    // Lets pending layout and paint events run first, so that the picture shows the window
    // settled.
    QApplication::processEvents();
    const std::filesystem::path base = std::filesystem::path(folder) / name;
    // The ending is appended to the string, not set with replace_extension, because a name may
    // hold a dot itself: NAME.SHEET must become NAME.SHEET.png, where replacing would give
    // NAME.png and overwrite the window's first picture.
    const std::string picture = base.string() + ".png";
    if (!window.grab().save(qText(picture), "PNG")) throw std::runtime_error("cannot write " + picture);
    const std::string json = base.string() + ".json";
    QFile file(qText(json));
    // Truncate keeps the tail of a longer report from an earlier run out of the file. A failure
    // here leaves the picture already written in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(report).toJson(QJsonDocument::Indented)) < 0)
        throw std::runtime_error("cannot write " + json);
}

} // namespace desk
