// Windows go where the model puts them: their designed place and size, centred on the screen or over
// the window that owns them, and they follow the model's later moves.
#include "tests/desk/DeskFixture.h"

#include <QScreen>

namespace {

using desktest::DeskFixture;

class WindowPlacementDesk : public DeskFixture {
protected:
    desk::FormWindow& show(ui::TForm& form) {
        form.show();
        theDesk().sync();
        QApplication::processEvents();
        desk::FormWindow* window = theDesk().windowOf(form);
        if (window == nullptr) throw std::runtime_error("the window did not show");
        return *window;
    }
};

TEST_F(WindowPlacementDesk, ADesignedWindowTakesItsBoundsAndFollowsTheirChanges) {
    ui::TApplication app;
    theDesk().attach(app);
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    form->setPosition(ui::TPosition::poDesigned);
    form->setBounds(120, 90, 500, 360);
    desk::FormWindow& window = show(*form);
    // The place is the frame's, the size the inside's.
    EXPECT_EQ(window.pos(), QPoint(120, 90));
    EXPECT_EQ(window.size(), QSize(500, 360));
    form->setBounds(200, 150, 640, 420);
    theDesk().sync();
    EXPECT_EQ(window.pos(), QPoint(200, 150));
    EXPECT_EQ(window.size(), QSize(640, 420));
    form->hide();
    theDesk().sync();
}

TEST_F(WindowPlacementDesk, CentredWindowsSitOverTheScreenOrTheirOwner) {
    ui::TApplication app;
    theDesk().attach(app);
    ui::TForm* owner = ui::createForm<ui::TForm>(app);
    owner->setBounds(40, 30, 800, 600);
    desk::FormWindow& ownerWindow = show(*owner);
    struct Case {
        ui::TPosition position;
        QPoint centre;
    };
    const QPoint screenCentre = ownerWindow.screen()->availableGeometry().center();
    for (const Case& c : {Case{ui::TPosition::poScreenCenter, screenCentre},
                          Case{ui::TPosition::poDesktopCenter, screenCentre},
                          Case{ui::TPosition::poOwnerFormCenter, ownerWindow.geometry().center()}}) {
        SCOPED_TRACE(static_cast<int>(c.position));
        ui::TForm* form = ui::createForm<ui::TForm>(*owner);
        form->setPosition(c.position);
        form->setBounds(0, 0, 300, 200);
        desk::FormWindow& window = show(*form);
        EXPECT_EQ(window.size(), QSize(300, 200));
        // Within the frame's width: the frame is known only once a window shows.
        EXPECT_LE((window.frameGeometry().center() - c.centre).manhattanLength(), 4);
        form->hide();
        theDesk().sync();
    }
}

TEST_F(WindowPlacementDesk, AMaximisedWindowShowsMaximised) {
    ui::TApplication app;
    theDesk().attach(app);
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    form->setWindowState(ui::TWindowState::wsMaximized);
    EXPECT_TRUE(show(*form).isMaximized());
}

} // namespace
