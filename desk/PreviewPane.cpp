// The preview's page pane.
#include "desk/PreviewPane.h"
#include "desk/QtModel.h"

#include "desk/FormWindow.h"
#include "forms/base/U_Preview.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <functional>
#include <memory>

namespace desk {

namespace {

constexpr const char* previewPageName = "previewPage";

// Tells the viewer the room its page has whenever the pane's visible part changes size: "Largura da
// Página" and "Página Inteira" fit the page to it.
class PreviewRoom final : public QObject {
public:
    PreviewRoom(QScrollArea& scroll, report::Viewer& viewer, std::function<void()> redraw)
        : QObject(&scroll), scroll_(scroll), viewer_(viewer), redraw_(std::move(redraw)) {
        scroll.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize room = scroll_.viewport()->size();
            viewer_.setClientSize(room.width(), room.height());
            redraw_();
        }
        return false;
    }

private:
    QScrollArea& scroll_;
    report::Viewer& viewer_;
    std::function<void()> redraw_;
};

} // namespace

void addPreviewPane(FormWindow& window, ui::TCustomForm& preview) {
    // The class chain names it a preview; its viewer is the window's public part.
    auto& form = static_cast<forms::TF_Preview&>(preview);
    // The page fills the viewer's place, between the tool bar and the status bar.
    QWidget* place = window.widgetOf(*form.PanelPagina);
    auto* scroll = new QScrollArea(place != nullptr ? place : &window);
    auto* page = new QLabel(scroll);
    page->setObjectName(previewPageName);
    page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setWidget(page);
    panByTouchOnly(*scroll);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(320, 240);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page with its margins fills the visible width without a horizontal scroll bar.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::ComponentRef<ui::TCustomForm> ref(&preview);
    report::Viewer* viewer = form.ppViewer1.get();
    auto shown = std::make_shared<std::pair<int, double>>(0, 0.0);
    const auto redraw = [ref, viewer, page, shown] {
        if (!ref) return;
        const int number = viewer->absolutePageNo();
        const double scale = viewer->scale();
        if (shown->first == number && shown->second == scale) return;
        *shown = {number, scale};
        QPixmap image;
        if (number > 0) {
            const std::vector<std::uint8_t> png = viewer->pageImage(number);
            image.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
        }
        page->setPixmap(image);
    };
    new PreviewRoom(*scroll, *viewer, redraw);
    window.addPane(scroll, redraw, place);
}

QLabel* previewPage(const FormWindow& window) {
    return window.findChild<QLabel*>(previewPageName);
}

} // namespace desk
