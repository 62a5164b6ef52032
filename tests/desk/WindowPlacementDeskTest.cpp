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
    // The desk's screen, whatever the platform's own.
    const QPoint screenCentre = theDesk().screenArea(&ownerWindow).center();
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

// On the desk's own screen (the one the windows are designed for, not the platform's) a maximised
// window takes the whole of it.
TEST_F(WindowPlacementDesk, AMaximisedWindowTakesTheWholeScreen) {
    ui::TApplication app;
    theDesk().attach(app);
    ui::TForm* form = ui::createForm<ui::TForm>(app);
    form->setWindowState(ui::TWindowState::wsMaximized);
    EXPECT_EQ(show(*form).frameGeometry(), desktest::deskScreen);
}

// A window larger than the screen, or placed off it, is held inside it: its frame within the edges,
// its size at most the screen's, what its form holds beyond that scrolling in its client area.
TEST_F(WindowPlacementDesk, AWindowStaysInsideTheScreen) {
    ui::TApplication app;
    theDesk().attach(app);
    struct Case {
        QRect bounds;
        QPoint frameAt; // -1: at the screen's far edge
    };
    for (const Case& c :
         {Case{QRect(100, -50, 719, 900), QPoint(100, 0)}, Case{QRect(1000, 600, 500, 300), QPoint(-1, -1)},
          Case{QRect(-20, 10, 1475, 700), QPoint(0, 10)}}) {
        SCOPED_TRACE(c.bounds.y());
        ui::TForm* form = ui::createForm<ui::TForm>(app);
        form->setPosition(ui::TPosition::poDesigned);
        form->setBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
        desk::FormWindow& window = show(*form);
        const QRect frame = window.frameGeometry();
        const QRect inside = window.geometry();
        const QMargins margins(inside.x() - frame.x(), inside.y() - frame.y(), frame.right() - inside.right(),
                               frame.bottom() - inside.bottom());
        EXPECT_TRUE(desktest::deskScreen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(window.size(), c.bounds.size().boundedTo(desktest::deskScreen.size().shrunkBy(margins)));
        EXPECT_EQ(frame.x(), c.frameAt.x() >= 0 ? c.frameAt.x() : 1366 - frame.width());
        EXPECT_EQ(frame.y(), c.frameAt.y() >= 0 ? c.frameAt.y() : 768 - frame.height());
        form->hide();
        theDesk().sync();
    }
}

} // namespace
