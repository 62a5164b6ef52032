// The dataset's cursor: visible rows (not deleted, accepted by the filter), moving, counting,
// positions and bookmarks.
#include "platform/data/DataSet.h"
#include "platform/data/FilterExpression.h"

namespace data {

bool TDataSet::accepts(std::size_t index) const {
    const Record& record = store_[index];
    if (record.deleted()) return false;
    if (!filtered_ || (!filterExpr_ && !OnFilterRecord)) return true;
    ContextGuard guard(*this, ReadContext{nullptr, nullptr, index, record.id, dsFilter});
    bool accept = true;
    if (filterExpr_) accept = filterExpr_->matches(*this, filterOptions_);
    if (accept && OnFilterRecord) OnFilterRecord(const_cast<TDataSet&>(*this), accept);
    return accept;
}

std::optional<std::size_t> TDataSet::firstVisible() const {
    for (std::size_t i = 0; i < store_.size(); ++i)
        if (accepts(i)) return i;
    return std::nullopt;
}

std::optional<std::size_t> TDataSet::lastVisible() const {
    for (std::size_t i = store_.size(); i-- > 0;)
        if (accepts(i)) return i;
    return std::nullopt;
}

std::optional<std::size_t> TDataSet::nextVisible(std::size_t from) const {
    for (std::size_t i = from + 1; i < store_.size(); ++i)
        if (accepts(i)) return i;
    return std::nullopt;
}

std::optional<std::size_t> TDataSet::prevVisible(std::size_t from) const {
    for (std::size_t i = std::min(from, store_.size()); i-- > 0;)
        if (accepts(i)) return i;
    return std::nullopt;
}

void TDataSet::resync(std::optional<std::size_t> preferred) {
    std::optional<std::size_t> target;
    if (preferred && *preferred < store_.size() && accepts(*preferred))
        target = preferred;
    else if (preferred && *preferred > 0)
        target = nextVisible(*preferred - 1);
    else
        target = firstVisible();
    if (!target) target = lastVisible();
    current_ = target ? *target : none;
    bof_ = eof_ = !target;
    calculateCurrent();
}

void TDataSet::First() {
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    auto first = firstVisible();
    current_ = first ? *first : none;
    bof_ = true;
    eof_ = !first;
    calculateCurrent();
    dataEvent(deDataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Last() {
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    auto last = lastVisible();
    current_ = last ? *last : none;
    eof_ = true;
    bof_ = !last;
    calculateCurrent();
    dataEvent(deDataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

int TDataSet::MoveBy(int distance) {
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    if (!((distance > 0 && !eof_) || (distance < 0 && !bof_))) return 0;
    bof_ = eof_ = false;
    int moved = 0;
    while (distance > 0) {
        auto next = hasCurrent() ? nextVisible(current_) : std::nullopt;
        if (!next) {
            eof_ = true;
            break;
        }
        current_ = *next;
        --distance;
        ++moved;
    }
    while (distance < 0) {
        auto prior = hasCurrent() ? prevVisible(current_) : std::nullopt;
        if (!prior) {
            bof_ = true;
            break;
        }
        current_ = *prior;
        ++distance;
        --moved;
    }
    if (moved != 0) calculateCurrent();
    dataEvent(bof_ || eof_ ? deDataSetChange : deDataSetScroll);
    if (AfterScroll) AfterScroll(*this);
    return moved;
}

bool TDataSet::IsEmpty() const {
    return !hasCurrent() && state_ != dsInsert;
}

int TDataSet::RecordCount() const {
    if (!Active()) return 0;
    if (!filtered_ || (!filterExpr_ && !OnFilterRecord))
        return static_cast<int>(store_.size() - store_.hiddenCount());
    int count = 0;
    for (std::size_t i = 0; i < store_.size(); ++i)
        if (accepts(i)) ++count;
    return count;
}

int TDataSet::RecNo() const {
    if (!Active() || state_ == dsInsert || !hasCurrent()) return -1;
    if (store_.hiddenCount() == 0 && (!filtered_ || (!filterExpr_ && !OnFilterRecord)))
        return static_cast<int>(current_) + 1;
    int recNo = 0;
    for (std::size_t i = 0; i <= current_; ++i)
        if (accepts(i)) ++recNo;
    return recNo;
}

void TDataSet::setRecNo(int recNo) {
    checkActive();
    int now = RecNo();
    if (now > 0 && recNo > 0 && recNo != now) MoveBy(recNo - now);
}

std::vector<std::size_t> TDataSet::visibleRows() const {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < store_.size(); ++i)
        if (accepts(i)) rows.push_back(i);
    return rows;
}

TBookmark TDataSet::GetBookmark() const {
    if (!Active() || state_ == dsInsert || !hasCurrent()) return {};
    return TBookmark{store_[current_].id};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    if (!Active() || bookmark.empty()) return false;
    auto index = store_.indexOf(bookmark.id);
    return index && accepts(*index);
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(*this);
    auto index = bookmark.empty() ? std::nullopt : store_.indexOf(bookmark.id);
    if (!index || !accepts(*index)) databaseError("Record not found");
    current_ = *index;
    bof_ = eof_ = false;
    calculateCurrent();
    dataEvent(deDataSetChange);
    if (AfterScroll) AfterScroll(*this);
}

TDataSet::RecordScope::RecordScope(TDataSet& dataSet, std::size_t storeIndex) : dataSet_(dataSet) {
    dataSet.calculateRow(storeIndex);
    dataSet.contexts_.push_back(
        ReadContext{nullptr, nullptr, storeIndex, dataSet.store_[storeIndex].id, dataSet.state_});
}

TDataSet::RecordScope::~RecordScope() {
    dataSet_.contexts_.pop_back();
}

void TDataSet::setFilter(std::string text) {
    std::unique_ptr<FilterExpression> expr;
    if (!text.empty()) expr = FilterExpression::parse(text);
    filterText_ = std::move(text);
    filterExpr_ = std::move(expr);
    if (Active() && filtered_) First();
}

void TDataSet::setFiltered(bool filtered) {
    if (filtered_ == filtered) return;
    if (Active()) CheckBrowseMode();
    filtered_ = filtered;
    if (Active()) First();
}

void TDataSet::setFilterOptions(TFilterOptions options) {
    filterOptions_ = options;
    if (Active() && filtered_) First();
}

} // namespace data
