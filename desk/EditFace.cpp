// An edit's face, drawn through a line edit kept for drawing, and the line edit made in it when needed.
#include "desk/EditFace.h"

#include "desk/QtModel.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace desk {

void showEditLook(QLineEdit& edit, const EditLook& look, bool newText) {
    if (newText) edit.setText(look.text);
    edit.setReadOnly(look.readOnly);
    if (!look.plain) return;
    edit.setEchoMode(look.password ? QLineEdit::Password : QLineEdit::Normal);
    if (look.selLength > 0)
        edit.setSelection(look.selStart, look.selLength);
    else
        edit.setCursorPosition(look.selStart);
}

EditFace::EditFace(QWidget* parent) : QWidget(parent) {
    // As a line edit is: its room, its inside's colour behind it, its pointer.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
}

void EditFace::setLook(const EditLook& look) {
    if (look == look_ && edit_ == nullptr) return;
    const bool newText = look.text != look_.text;
    if (look.readOnly != look_.readOnly) setCursor(look.readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    look_ = look;
    // A selection shows as the line edit's own state has it (a line edit that was shown drops it as
    // it loses the focus, and draws it in its window's colours): the line edit itself shows one.
    if (edit_ == nullptr && look_.plain && look_.selLength > 0) {
        edit();
        return;
    }
    if (edit_ != nullptr)
        showEditLook(*edit_, look_, newText);
    else
        update();
}

QLineEdit& EditFace::edit() {
    if (edit_ != nullptr) return *edit_;
    edit_ = new QLineEdit(this);
    edit_->setFocusPolicy(Qt::ClickFocus);
    edit_->setContextMenuPolicy(Qt::NoContextMenu); // editing goes through the model alone
    edit_->setGeometry(rect());
    showEditLook(*edit_, look_, true);
    edit_->show();
    setFocusProxy(edit_);
    if (onMade) onMade(*edit_);
    return *edit_;
}

// A line edit's size in the face's font and style, measured once for each of those.
QSize EditFace::measured(const QString& what, QSize (QLineEdit::*hint)() const) const {
    if (edit_ != nullptr) return (edit_->*hint)();
    return measuredOnce(TextMeasure{"edit face", what, font(), style()}, [&] {
        QLineEdit& stamp = stampWidget<QLineEdit>();
        stamp.setFont(font());
        return (stamp.*hint)();
    });
}

QSize EditFace::sizeHint() const {
    return measured(QStringLiteral("edit"), &QLineEdit::sizeHint);
}

QSize EditFace::minimumSizeHint() const {
    return measured(QStringLiteral("edit minimum"), &QLineEdit::minimumSizeHint);
}

void EditFace::resizeEvent(QResizeEvent* event) {
    if (edit_ != nullptr) edit_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void EditFace::paintEvent(QPaintEvent*) {
    if (edit_ != nullptr) return; // the line edit draws itself
    QLineEdit& stamp = stampWidget<QLineEdit>();
    if (stamp.style() != style()) stamp.setStyle(style());
    if (stamp.font() != font()) stamp.setFont(font());
    // The stamp is hidden, which draws it in the active colours: an inactive window's are given as those.
    QPalette drawn = palette();
    if (drawn.currentColorGroup() == QPalette::Inactive)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            drawn.setBrush(QPalette::Active, static_cast<QPalette::ColorRole>(role),
                           drawn.brush(QPalette::Inactive, static_cast<QPalette::ColorRole>(role)));
    if (stamp.palette() != drawn) stamp.setPalette(drawn);
    if (stamp.isEnabled() != isEnabled()) stamp.setEnabled(isEnabled());
    if (stamp.size() != size()) stamp.resize(size());
    stamp.setEchoMode(QLineEdit::Normal);
    // A line edit scrolls a text longer than its room to keep its caret in view, from where the last
    // text it drew had it: a text that may not fit is drawn as a new line edit first draws it, the
    // stamp's scrolling undone by drawing no text first.
    const QChar dot(
        static_cast<char16_t>(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this)));
    const QString shown = look_.password && look_.plain ? QString(look_.text.size(), dot) : look_.text;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    if (QFontMetrics(font()).horizontalAdvance(shown) + 2 * frame + 12 > width()) {
        stamp.setText(QString());
        QImage scrap(1, 1, QImage::Format_ARGB32_Premultiplied);
        stamp.render(&scrap);
    }
    showEditLook(stamp, look_, true);
    // Drawn into a picture of its own (a widget drawn straight onto another's painter lands where that
    // painter's device starts, not where the face is), its corners left clear for what is behind it.
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    stamp.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace desk
