// Labels painted by their containers: the model's text on the screen, following its caption and its
// visibility, and clicks on a label's place reaching the label.
#include "tests/desk/DeskFixture.h"

#include "platform/ui/Graphics.h"

#include <QImage>

namespace {

using desktest::DeskFixture;

class PaintedLabelDesk : public DeskFixture {
protected:
    // The first label with a caption that shows on the window.
    static ui::TLabel& shownLabel(const desk::FormWindow& window) {
        for (ui::TComponent* component : window.form()->components()) {
            auto* label = dynamic_cast<ui::TLabel*>(component);
            if (label == nullptr || label->caption().empty() || !label->visible()) continue;
            auto* view = dynamic_cast<desk::PaintedLabelView*>(window.viewOf(*label));
            if (view != nullptr && view->area()->isVisible() && !view->rect().isEmpty()) return *label;
        }
        throw std::runtime_error(window.form()->displayName() + " shows no label");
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

TEST_F(PaintedLabelDesk, ALabelShowsTheModelsTextAndFollowsItsCaptionAndHiding) {
    desk::FormWindow& window = open(theDesk().dispatcher(), "Ex_F_RDavroSif");
    ui::TLabel& label = shownLabel(window);
    desk::PaintedLabelView& view = paintedLabel(window, label.name());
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
    EXPECT_EQ(window.paintedLabelAt(&area, view.rect().center()), nullptr);

    window.input([&] { label.show(); });
    EXPECT_TRUE(view.shown());
    EXPECT_EQ(inkIn(area, area.rect()), shownInk);
    EXPECT_EQ(window.paintedLabelAt(&area, view.rect().center()), &view);
}

} // namespace
