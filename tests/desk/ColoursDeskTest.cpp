// A control's colours on the screen: an edit in the system colours draws in the style's own whatever
// its panel's colour (set before the window shows or after), and in the model's own colour when it
// has one.
#include "tests/desk/DeskFixture.h"

#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Edit.h"

#include <QImage>
#include <QStyle>

namespace {

using desktest::DeskFixture;

struct PanelledEdit {
    ui::TApplication app;
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    ui::TPanel* panel = ui::create<ui::TPanel>(*form, form, "painel");
    ui::TEdit* inPanel = ui::create<ui::TEdit>(*form, panel, "edtNoPainel");
    ui::TEdit* onForm = ui::create<ui::TEdit>(*form, form, "edtNoForm");

    PanelledEdit() {
        form->setBounds(0, 0, 400, 200);
        panel->setBounds(0, 0, 400, 100);
        inPanel->setBounds(10, 10, 120, 21);
        onForm->setBounds(10, 120, 120, 21);
    }
};

class ColoursDesk : public DeskFixture {};

// The colour an edit's inside is drawn in (its text empty).
QRgb drawnInside(QLineEdit& edit) {
    edit.setText(QString());
    QImage image(edit.size(), QImage::Format_RGB32);
    edit.render(&image);
    return image.pixel(edit.width() / 2, edit.height() / 2);
}

TEST_F(ColoursDesk, AnEditInTheSystemColoursDrawsInTheStylesOwnInAnyPanel) {
    struct Case {
        const char* name;
        ui::TColor panelBefore; // the panel's colour as the window shows
        ui::TColor panelAfter;  // and as the model sets it later
        ui::TColor edit;        // the edit's own colour, last
    };
    const QColor style = QApplication::style()->standardPalette().color(QPalette::Base);
    for (const Case& c : {
             Case{"plain", ui::clBtnFace, ui::clBtnFace, ui::clWindow},
             Case{"coloured panel", ui::clRed, ui::clRed, ui::clBtnFace},
             Case{"panel coloured later", ui::clBtnFace, ui::clRed, ui::clWindow},
             Case{"panel back to the system colour", ui::clRed, ui::clBtnFace, ui::clWindow},
         }) {
        SCOPED_TRACE(c.name);
        PanelledEdit data;
        data.panel->setColor(c.panelBefore);
        theDesk().attach(data.app);
        data.form->show();
        theDesk().sync();
        desk::FormWindow& window = *theDesk().windowOf(*data.form);
        QApplication::processEvents();
        window.input([&] { data.panel->setColor(c.panelAfter); });
        auto& inPanel = *qobject_cast<QLineEdit*>(window.widgetOf(*data.inPanel));
        auto& onForm = *qobject_cast<QLineEdit*>(window.widgetOf(*data.onForm));
        const QColor panel = c.panelAfter == ui::clRed ? QColor(Qt::red) : style;
        EXPECT_EQ(window.widgetOf(*data.panel)->palette().color(QPalette::Base), panel);
        for (QLineEdit* edit : {&inPanel, &onForm}) {
            EXPECT_EQ(edit->palette().color(QPalette::Base), style) << edit->objectName().toStdString();
            EXPECT_EQ(drawnInside(*edit), style.rgb()) << edit->objectName().toStdString();
        }
        // The edit's own colour, then the system's again.
        window.input([&] { data.inPanel->setColor(ui::clYellow); });
        EXPECT_EQ(drawnInside(inPanel), QColor(Qt::yellow).rgb());
        window.input([&] { data.inPanel->setColor(c.edit); });
        EXPECT_EQ(drawnInside(inPanel), style.rgb());
        window.input([&] { data.panel->setColor(ui::clLime); });
        EXPECT_EQ(drawnInside(inPanel), style.rgb());
        EXPECT_EQ(drawnInside(onForm), style.rgb());
        data.form->close();
        theDesk().sync();
    }
}

} // namespace
