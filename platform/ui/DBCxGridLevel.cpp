// The cx grid control and its levels: which view has the focus, and a person's keys and clicks.
#include "platform/ui/DBCxGrid.h"

#include "platform/ui/Application.h"
#include "platform/ui/Describe.h"

namespace ui {

// Ties a grid control to its levels and views, and passes keys and clicks on to the core of the
// focused view. That view is the one set explicitly, or else the first one found on the top
// levels. Mouse actions run inside input(), which hands them to the application when there is one.
// clickViewRow() and setViewRowExpanded() take positions in the viewRows() list of the first
// level's view, so such a number holds only until rows are opened, closed or reloaded.
void TcxGridLevel::setGridView(TcxGridDBTableView* view) {
    // The old view's link back is cleared only if it still names this level; it may have been
    // attached to another level since.
    if (view_ && view_->level_.get() == this) view_->level_ = nullptr;
    view_ = view;
    if (view_) view_->level_ = this;
}

TcxGridLevel* TcxGridLevel::createLevel(std::string name) {
    // A nested level gets the same owner as its parent level. Only a level without an owner
    // becomes the owner itself.
    TComponent& owner = this->owner() != nullptr ? *this->owner() : *this;
    auto* made = create<TcxGridLevel>(owner, std::move(name));
    made->grid_ = grid_.get();
    made->parent_ = this;
    levels_.emplace_back(made);
    return made;
}

TcxGrid::TcxGrid() {
    setTabStop(true);
    setColor(clWindow);
}

TcxGridLevel* TcxGrid::createLevel(std::string name) {
    TComponent& owner = this->owner() != nullptr ? *this->owner() : *this;
    auto* made = create<TcxGridLevel>(owner, std::move(name));
    made->grid_ = this;
    levels_.emplace_back(made);
    return made;
}

TcxGridDBTableView* TcxGrid::focusedView() const {
    if (focused_) return focused_.get();
    // Without an explicit choice the first top level with a view wins; nested levels are not
    // searched.
    for (const auto& level : levels_)
        if (level && level->gridView() != nullptr) return level->gridView();
    return nullptr;
}

void TcxGrid::setFocusedView(TcxGridDBTableView* view) {
    focused_ = view;
    // While the grid lacks the focus no record is offered; doEnter() does that once the focus
    // arrives.
    if (view != nullptr && focused()) view->offerFocusedRecord();
}

// The handlers pass lambdas that capture their locals by reference, so the action has to finish
// before this method returns.
void TcxGrid::input(const std::function<void()>& action) {
    if (TApplication* app = application())
        app->input(this, action);
    else
        action();
}

void TcxGrid::clickCell(int row, int column, ShiftState shift) {
    input([&] {
        TcxGridDBTableView* view = focusedView();
        if (view == nullptr || !canFocus()) return;
        if (!focused()) setFocus();
        view->core().clickCell(row, column, shift);
    });
}

void TcxGrid::clickViewRow(int viewRow, int column, ShiftState shift) {
    input([&] {
        TcxGridLevel* top = levelCount() > 0 ? level(0) : nullptr;
        TcxGridDBTableView* topView = top != nullptr ? top->gridView() : nullptr;
        if (topView == nullptr || !canFocus()) return;
        // The list must stay alive to the end of the action, because clicked and masters point
        // into it.
        const std::vector<TcxGridViewRow> rows = topView->viewRows();
        if (viewRow < 0 || viewRow >= static_cast<int>(rows.size())) return;
        if (!focused()) setFocus();
        const TcxGridViewRow& clicked = rows[static_cast<std::size_t>(viewRow)];
        // The master rows above a detail row become their views' focused records first.
        std::vector<const TcxGridViewRow*> masters;
        // Walks upward and takes the nearest data row of each lower level. For a click at level 2
        // under a record at level 1, itself under one at level 0, it collects the level 1 row and
        // then the level 0 row, and stops there. Group rows are passed over, as are rows of the
        // clicked view itself.
        for (int i = viewRow - 1, level = clicked.level; i >= 0 && level > 0; --i) {
            const TcxGridViewRow& above = rows[static_cast<std::size_t>(i)];
            if (above.kind == TcxGridRowKind::Data && above.level < level && above.view != clicked.view &&
                (masters.empty() || above.view != masters.back()->view)) {
                masters.push_back(&above);
                level = above.level;
            }
        }
        // The masters were collected from the inside out, so the reverse walk moves the outermost
        // view first.
        for (auto it = masters.rbegin(); it != masters.rend(); ++it)
            (*it)->view->core().data().moveTo((*it)->record);
        TcxGridDBTableView* view = clicked.view;
        if (view != focusedView()) {
            // The view being left gets its exit() while it is still the focused one, just as
            // doExit() does when the whole grid loses the focus.
            if (TcxGridDBTableView* was = focusedView()) was->core().exit();
            setFocusedView(view);
            changed("FocusedView");
        }
        // A click on a group row or an empty detail row moves the focus to its view but selects no
        // cell.
        if (clicked.kind == TcxGridRowKind::Data) view->core().clickCell(clicked.record, column, shift);
    });
}

bool TcxGrid::setViewRowExpanded(int viewRow, bool expanded) {
    TcxGridLevel* top = levelCount() > 0 ? level(0) : nullptr;
    TcxGridDBTableView* topView = top != nullptr ? top->gridView() : nullptr;
    if (topView == nullptr) return false;
    const std::vector<TcxGridViewRow> rows = topView->viewRows();
    if (viewRow < 0 || viewRow >= static_cast<int>(rows.size())) return false;
    const TcxGridViewRow row = rows[static_cast<std::size_t>(viewRow)];
    if (row.kind == TcxGridRowKind::Empty) return false;
    // A data row can be opened only if its view has detail views; otherwise the caller gets false
    // and no action is run.
    if (row.kind == TcxGridRowKind::Data && row.view->detailViews().empty()) return false;
    input([&] {
        // The group is passed by its row number, since setGroupExpanded() looks it up again in the
        // top view's own list.
        if (row.kind == TcxGridRowKind::Group)
            topView->setGroupExpanded(viewRow, expanded);
        else if (expanded)
            row.view->expandRecord(row.record);
        else
            row.view->collapseRecord(row.record);
    });
    return true;
}

void TcxGrid::clickNewItemRow() {
    input([&] {
        TcxGridDBTableView* view = focusedView();
        if (view == nullptr || !canFocus() || !view->optionsView().newItemRow) return;
        if (!focused()) setFocus();
        const GridBehaviour& allowed = view->core().behaviour();
        GridDataController& data = view->core().data();
        // The focus has been taken by now even if inserting is not allowed. A new record needs
        // both options and a data set that can be modified.
        if (allowed.inserting && allowed.editing && data.canModify()) data.insert();
    });
}

void TcxGrid::clickColumnHeader(int column) {
    input([&] {
        TcxGridDBTableView* view = focusedView();
        // Unlike a cell click, a header click does not move the focus to the grid.
        if (view != nullptr && canFocus()) view->core().clickTitle(column);
    });
}

void TcxGrid::doubleClick() {
    input([&] {
        TcxGridDBTableView* view = focusedView();
        if (view == nullptr || !canFocus()) return;
        if (!focused()) setFocus();
        view->core().doubleClick();
    });
}

bool TcxGrid::wantsKey(Key key, ShiftState shift) const {
    TcxGridDBTableView* view = focusedView();
    return (view != nullptr && view->core().wantsKey(key, shift)) || TcxControl::wantsKey(key, shift);
}

bool TcxGrid::claimsKey(Key key, ShiftState shift) const {
    TcxGridDBTableView* view = focusedView();
    return view != nullptr && view->core().claimsKey(key, shift);
}

void TcxGrid::defaultKeyDown(Key& key, ShiftState shift) {
    TcxGridDBTableView* view = focusedView();
    if (view == nullptr) return;
    if (view->OnKeyDown) view->OnKeyDown(view, key, shift);
    // The handler receives the key by reference and can set it to 0 to keep it from the core.
    if (key != 0) view->core().keyDown(key, shift);
}

void TcxGrid::defaultKeyPress(char32_t& ch) {
    if (TcxGridDBTableView* view = focusedView()) view->core().keyPress(ch);
}

void TcxGrid::doEnter() {
    TcxControl::doEnter();
    if (TcxGridDBTableView* view = focusedView()) view->offerFocusedRecord();
}

void TcxGrid::doExit() {
    // The reverse of doEnter(): the view finishes first, then the base control.
    if (TcxGridDBTableView* view = focusedView()) view->core().exit();
    TcxControl::doExit();
}

std::string TcxGrid::describeValue() const {
    TcxGridDBTableView* view = focusedView();
    if (view == nullptr) return "no view";
    std::string out = view->name() + " " + view->core().summary();
    for (const TcxGridDBColumn* column : view->groupColumns())
        out += " grouped by " + quoteText(column->caption());
    for (const TcxGridDBTableView* detail : view->detailViews())
        out += " detail " + detail->name();
    // Footer texts come from grouping(), so describing the grid can build the groups.
    for (int i = 0; i < static_cast<int>(view->footerSummaryItems().size()); ++i)
        out += " footer " + quoteText(view->footerSummaryText(i));
    return out;
}

} // namespace ui
