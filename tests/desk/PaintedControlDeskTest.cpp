// Labels and speed buttons painted by their containers: the model's text and state on the screen,
// following its changes, a hidden one taking no room, and clicks on a control's place reaching it.
#include "tests/desk/DeskFixture.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Graphics.h"

#include <QImage>

namespace {

using desktest::DeskFixture;

class PaintedControlDesk : public DeskFixture {
protected:
    // The first painted control of the kind with a caption that shows on the window.
    template <class T> static T& shownPainted(const desk::FormWindow& window) {
        for (ui::TComponent* component : window.form()->components()) {
            auto* control = dynamic_cast<T*>(component);
            if (control == nullptr || control->caption().empty() || !control->visible()) continue;
            auto* view = dynamic_cast<desk::PaintedView*>(window.viewOf(*control));
            if (view != nullptr && view->area()->isVisible() && !view->rect().isEmpty()) return *control;
        }
        throw std::runtime_error(window.form()->displayName() + " shows no painted " +
                                 std::string(T::staticClass().name));
    }
    // The container drawn alone, without its child widgets: its background and its labels.
    static QImage drawnAlone(const QWidget& area) {
        QImage image(area.size(), QImage::Format_RGB32);
        const_cast<QWidget&>(area).render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    // How many pixels of the place differ from the container's background.
    static int inkIn(const QWidget& area, const QRect& place) {
        const QImage image = drawnAlone(area);
        const QRgb background = area.palette().color(QPalette::Window).rgb();
        int ink = 0;
        const QRect inside = place.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixel(x, y) != background) ++ink;
        return ink;
    }
};

TEST_F(PaintedControlDesk, ALabelShowsTheModelsTextAndFollowsItsCaptionAndHiding) {
    desk::FormWindow& window = open(theDesk().dispatcher(), "Ex_F_RDavroSif");
    ui::TLabel& label = shownPainted<ui::TLabel>(window);
    desk::PaintedView& view = painted(window, label.name());
    EXPECT_EQ(desk::modelText(view.text()), desk::plainCaption(label.caption()));
    const QWidget& area = *view.area();
    EXPECT_GT(inkIn(area, view.rect()), 0);
    // No widget of its own: its container paints it.
    EXPECT_EQ(view.widget(), nullptr);

    const QImage before = drawnAlone(area).copy(view.rect());
    window.input([&] { label.setCaption("&Wide caption WWWW"); });
    EXPECT_EQ(view.text(), QStringLiteral("Wide caption WWWW"));
    EXPECT_EQ(desktest::disagreements(window), "");
    EXPECT_NE(drawnAlone(area).copy(view.rect()), before);
    const int shownInk = inkIn(area, area.rect());
    EXPECT_GT(inkIn(area, view.rect()), 0);

    window.input([&] { label.hide(); });
    EXPECT_FALSE(view.shown());
    EXPECT_EQ(desktest::disagreements(window), "");
    EXPECT_LT(inkIn(area, area.rect()), shownInk);
    EXPECT_EQ(window.paintedAt(&area, view.rect().center()), nullptr);

    window.input([&] { label.show(); });
    EXPECT_TRUE(view.shown());
    EXPECT_EQ(inkIn(area, area.rect()), shownInk);
    EXPECT_EQ(window.paintedAt(&area, view.rect().center()), &view);
}

TEST_F(PaintedControlDesk, ASpeedButtonIsDrawnInItsStateAndAClickOnItsPlaceClicksIt) {
    desk::FormWindow& window = open(theDesk().orders(), "Ex_F_OrdemVendaExportacao");
    ui::TSpeedButton& button = shownPainted<ui::TSpeedButton>(window);
    desk::PaintedView& view = painted(window, button.name());
    EXPECT_EQ(view.kind(), desk::PaintedView::Kind::SpeedButton);
    EXPECT_EQ(view.widget(), nullptr);
    EXPECT_EQ(desk::modelText(view.text()), button.caption());
    const QWidget& area = *view.area();
    const QImage enabled = drawnAlone(area).copy(view.rect());

    // Disabled, down, a hint for a caption: each is drawn as the model has it.
    window.input([&] { button.setEnabled(false); });
    EXPECT_EQ(desktest::disagreements(window), "");
    const QImage disabled = drawnAlone(area).copy(view.rect());
    EXPECT_NE(disabled, enabled);
    window.input([&] {
        button.setEnabled(true);
        button.setGroupIndex(7);
        button.setAllowAllUp(true);
        button.setDown(true);
    });
    EXPECT_TRUE(view.drawnDown());
    EXPECT_EQ(desktest::disagreements(window), "");
    EXPECT_NE(drawnAlone(area).copy(view.rect()), enabled);
    window.input([&] {
        button.setDown(false);
        button.setHint("Only a hint");
        button.setCaption("");
    });
    EXPECT_EQ(view.text(), QStringLiteral("Only a hint"));
    EXPECT_EQ(desktest::disagreements(window), "");

    // A hidden button is not there to click.
    window.input([&] { button.hide(); });
    EXPECT_EQ(window.paintedAt(&area, view.rect().center()), nullptr);
    EXPECT_EQ(desktest::disagreements(window), "");
    window.input([&] { button.show(); });
    EXPECT_EQ(window.paintedAt(&area, view.rect().center()), &view);

    int clicks = 0;
    button.OnClick = [&](ui::TComponent*) { ++clicks; };
    clickOn(window, button.name());
    EXPECT_EQ(clicks, 1);
    window.input([&] { button.setEnabled(false); });
    clickOn(window, button.name());
    EXPECT_EQ(clicks, 1);
}

// A hidden control takes no room in a row laid out from the tree: the order window's tool bar hides
// a button between "Imprimir" and "Sair".
TEST_F(PaintedControlDesk, AHiddenControlTakesNoRoomInItsRow) {
    desk::FormWindow& orders = open(theDesk().orders(), "Ex_F_OrdemVendaExportacao");
    bool seen = false;
    modal().window("TF_OrdemVendaExportacaoDetalhe", [&](desk::FormWindow& detail) {
        seen = true;
        EXPECT_FALSE(control(detail, "B_Integrar_OSGT").visible());
        const QRect print = painted(detail, "B_Imprimir").rect();
        const QRect leave = painted(detail, "B_Sair").rect();
        EXPECT_GT(leave.left(), print.right());
        EXPECT_LT(leave.left() - print.right(), 20);
        EXPECT_EQ(desktest::disagreements(detail), "");
        clickOn(detail, "B_Sair");
    });
    clickOn(orders, "B_Altera");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(modal().problems().empty());
}

} // namespace
