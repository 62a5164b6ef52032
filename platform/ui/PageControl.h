// Page control with tab sheets: the active page is the one visible sheet; a tab click asks
// OnChanging and tells OnChange; code that sets the active page fires neither. Either way the sheet
// that becomes active runs its OnShow.
#pragma once

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Control.h"

#include <functional>
#include <vector>

namespace ui {

class TPageControl;

class TTabSheet : public Derive<"TTabSheet", TWinControl> {
public:
    ~TTabSheet() override;

    TPageControl* pageControl() const { return pageControl_.get(); }
    // Places the sheet last in the page control (its parent too); the first sheet becomes active.
    void setPageControl(TPageControl* pageControl);
    int pageIndex() const;
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool visible);
    std::string describeValue() const override;

    // The sheet became the active page (by a tab click or by code), after the page control shows
    // it and before the control's OnChange. Its errors go to the application's handler.
    TNotifyEvent OnShow;

protected:
    void beforeDestruction() override;

private:
    friend class TPageControl;
    void shown();

    ComponentRef<TPageControl> pageControl_;
    bool tabVisible_ = true;
};

using TTabChangingEvent = std::function<void(TComponent* sender, bool& allowChange)>;

class TCustomTabControl : public Derive<"TCustomTabControl", TWinControl> {};

class TPageControl : public Derive<"TPageControl", TCustomTabControl> {
public:
    TPageControl() { setTabStop(true); }

    std::size_t pageCount() const { return pages_.size(); }
    TTabSheet* page(std::size_t index) const { return pages_.at(index); }
    TTabSheet* activePage() const { return activePage_.get(); }
    // Shows the page and hides the others, then runs the new page's OnShow. When the focus is inside
    // the page being left, it leaves (the exit steps run and may refuse by raising) and goes to the
    // first control of the new page.
    void setActivePage(TTabSheet* page);
    int activePageIndex() const;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    // The user clicks a sheet's tab: OnChanging may refuse; then the page changes and OnChange runs.
    // A sheet whose tab is hidden, or the active one, does nothing.
    void selectTab(TTabSheet& page);

    bool focusOnClick() const override { return true; }
    std::string describeValue() const override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> pages_;
    ComponentRef<TTabSheet> activePage_;
};

} // namespace ui
