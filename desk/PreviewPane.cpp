// The preview's page pane.
#include "desk/PreviewPane.h"

#include "desk/FormWindow.h"
#include "forms/base/U_Preview.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace desk {

namespace {
constexpr const char* previewPageName = "previewPage";
}

void addPreviewPane(FormWindow& window, ui::TCustomForm& preview) {
    // The class chain names it a preview; its viewer is the window's public part.
    auto& form = static_cast<forms::TF_Preview&>(preview);
    auto* scroll = new QScrollArea(&window);
    auto* page = new QLabel(scroll);
    page->setObjectName(previewPageName);
    page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(820, 620);
    ui::ComponentRef<ui::TCustomForm> ref(&preview);
    report::Viewer* viewer = form.ppViewer1.get();
    auto shown = std::make_shared<std::pair<int, double>>(0, 0.0);
    window.addPane(scroll, [ref, viewer, page, shown] {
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
    });
}

QLabel* previewPage(const FormWindow& window) {
    return window.findChild<QLabel*>(previewPageName);
}

} // namespace desk
