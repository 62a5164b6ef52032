// Tab sheets, the active page and tab changes.
#include "platform/ui/PageControl.h"

#include "platform/rtl/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Describe.h"
#include "platform/ui/Form.h"

#include <algorithm>

namespace ui {

TTabSheet::~TTabSheet() {
    destroyInPlace(); // deleted without Free, it still leaves its page control's pages
}

void TTabSheet::setPageControl(TPageControl* pageControl) {
    if (pageControl == pageControl_.get()) return;
    if (TPageControl* old = pageControl_.get()) {
        auto& pages = old->pages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
        if (old->activePage_ == this) old->activePage_.reset();
    }
    pageControl_ = pageControl;
    setParent(pageControl);
    if (pageControl == nullptr) return;
    pageControl->pages_.push_back(this);
    const bool first = pageControl->activePage_.get() == nullptr;
    setVisible(first);
    if (first) pageControl->activePage_ = this;
}

int TTabSheet::pageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::setTabVisible(bool visible) {
    tabVisible_ = visible;
    changed("TabVisible");
}

std::string TTabSheet::describeValue() const {
    std::string value = quoteText(caption());
    if (!tabVisible_) value += " tab-hidden";
    return value;
}

void TTabSheet::shown() {
    if (!OnShow) return;
    if (TApplication* app = application())
        app->dispatch(this, [this] { OnShow(this); });
    else
        OnShow(this);
}

void TTabSheet::beforeDestruction() {
    if (destroying()) return;
    setPageControl(nullptr);
    TWinControl::beforeDestruction();
}

void TPageControl::setActivePage(TTabSheet* page) {
    if (page == activePage_.get()) return;
    if (page != nullptr && page->pageControl() != this)
        throw rtl::Error(page->displayName() + " is not a page of " + displayName());
    TTabSheet* old = activePage_.get();
    TCustomForm* form = parentForm();
    const bool focusInside = form != nullptr && old != nullptr && form->activeControl() != nullptr &&
                             old->containsControl(form->activeControl()) && old->canFocus();
    if (focusInside) form->setActiveControl(old);
    if (page != nullptr) page->TControl::setVisible(true);
    if (focusInside && form->activeControl() == old) {
        if (page != nullptr && page->canFocus())
            form->setActiveControl(page);
        else if (canFocus())
            form->setActiveControl(this);
    }
    if (old != nullptr) old->TControl::setVisible(false);
    activePage_ = page;
    if (focusInside && page != nullptr && form->activeControl() == page) page->selectFirst();
    changed("ActivePage");
    if (page != nullptr) page->shown();
}

int TPageControl::activePageIndex() const {
    return activePage_ ? activePage_->pageIndex() : -1;
}

void TPageControl::selectTab(TTabSheet& page) {
    if (page.pageControl() != this || !page.tabVisible() || activePage_.get() == &page) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    setActivePage(&page);
    if (OnChange) OnChange(this);
}

std::string TPageControl::describeValue() const {
    return activePage_ ? "active=" + activePage_->name() : std::string();
}

} // namespace ui
