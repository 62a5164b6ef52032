// An edit's face: drawn as its line edit would be in every look (a text too long for its room, a
// selection, a password, read-only, disabled, coloured), and its line edit made with that look when
// asked for, taking the look's changes from then on.
#include "tests/desk/DeskFixture.h"

#include "desk/EditFace.h"

#include <QImage>

namespace {

struct FaceCase {
    const char* name;
    desk::EditLook look;
    bool enabled = true;
    QColor base; // the model's colour for the inside; none for the style's
};

desk::EditLook faceLook(const QString& text, bool readOnly, bool plain = false, bool password = false,
                        int selStart = 0, int selLength = 0) {
    desk::EditLook look;
    look.text = text;
    look.readOnly = readOnly;
    look.plain = plain;
    look.password = password;
    look.selStart = selStart;
    look.selLength = selLength;
    return look;
}

std::vector<FaceCase> faceCases() {
    const QString longText = QStringLiteral("Rua das Palmeiras, 1024 - Distrito Industrial de Chapecó");
    const QString city = QStringLiteral("Chapecó");
    return {
        {"empty", faceLook({}, false), true, {}},
        {"short text", faceLook(QStringLiteral("801"), false), true, {}},
        {"text longer than the room, caret at its end", faceLook(longText, false), true, {}},
        // Drawn after the one above: a line edit keeps its text's scrolling while the caret shows.
        {"plain edit, caret near the end of a long text",
         faceLook(longText, false, true, false, static_cast<int>(longText.size()) - 5),
         true,
         {}},
        {"plain edit, caret at the start of a long text", faceLook(longText, false, true), true, {}},
        {"plain edit, caret inside a long text", faceLook(longText, false, true, false, 30), true, {}},
        {"plain edit, selection", faceLook(QStringLiteral("Felsar"), false, true, false, 1, 3), true, {}},
        {"password", faceLook(QStringLiteral("segredo"), false, true, true, 7), true, {}},
        {"read-only", faceLook(city, true), true, {}},
        {"disabled", faceLook(city, false), false, {}},
        {"disabled, selection", faceLook(city, false, true, false, 0, 3), false, {}},
        {"coloured", faceLook(city, false), true, QColor(Qt::yellow)},
    };
}

void faceColour(QWidget& widget, const FaceCase& c) {
    widget.setEnabled(c.enabled);
    if (!c.base.isValid()) return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, c.base);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

TEST(EditFaceDesk, AFaceDrawsAsItsLineEditWouldInEveryLook) {
    desktest::qtApplication();
    // Each face after the others, as a window's faces share what draws them, drawn in a picture of
    // their window as the tour takes it.
    QWidget window;
    window.resize(400, 60);
    for (const FaceCase& c : faceCases()) {
        SCOPED_TRACE(c.name);
        desk::EditFace face(&window);
        face.setGeometry(10, 5, 150, 21);
        faceColour(face, c);
        face.setLook(c.look);
        QLineEdit edit(&window);
        edit.setGeometry(10, 34, 150, 21);
        faceColour(edit, c);
        desk::showEditLook(edit, c.look, true);
        const QImage drawn = window.grab().toImage();
        EXPECT_EQ(drawn.copy(face.geometry()), drawn.copy(edit.geometry()));
        EXPECT_EQ(face.sizeHint(), edit.sizeHint());
        EXPECT_EQ(face.minimumSizeHint(), edit.minimumSizeHint());
        EXPECT_EQ(face.sizePolicy(), edit.sizePolicy());
    }
}

TEST(EditFaceDesk, ItsLineEditIsMadeWithItsLookAndTakesTheLooksChanges) {
    desktest::qtApplication();
    QWidget window;
    window.resize(400, 60);
    window.show();
    for (const FaceCase& c : faceCases()) {
        SCOPED_TRACE(c.name);
        desk::EditFace face(&window);
        face.setGeometry(10, 10, 150, 21);
        face.show();
        int made = 0;
        face.onMade = [&](QLineEdit&) { ++made; };
        face.setLook(c.look);
        // A selection shows on the line edit itself, made for it.
        const bool selection = c.look.plain && c.look.selLength > 0;
        EXPECT_EQ(face.madeEdit() != nullptr, selection);
        QLineEdit& edit = face.edit();
        EXPECT_EQ(&face.edit(), &edit);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(edit.geometry(), face.rect());
        EXPECT_EQ(edit.text(), c.look.text);
        EXPECT_EQ(edit.isReadOnly(), c.look.readOnly);
        EXPECT_EQ(edit.echoMode(), c.look.password ? QLineEdit::Password : QLineEdit::Normal);
        if (c.look.plain) {
            EXPECT_EQ(edit.selectionLength(), c.look.selLength);
        }
        // A change of the look, and of the face's room.
        desk::EditLook changed = c.look;
        changed.text += QStringLiteral("9");
        changed.readOnly = !c.look.readOnly;
        face.setLook(changed);
        face.resize(200, 21);
        EXPECT_EQ(edit.text(), changed.text);
        EXPECT_EQ(edit.isReadOnly(), changed.readOnly);
        EXPECT_EQ(edit.geometry(), face.rect());
    }
}

} // namespace
