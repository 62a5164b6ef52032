// The data source: state following, notification of links and its own events.
#include "platform/data/DataSource.h"

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/PointerSnapshot.h"

#include <algorithm>
#include <utility>

namespace data {

TDataSource::TDataSource(TDataSet& dataSet) {
    setDataSet(&dataSet);
}

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->removeDataSource(*this);
    dataSet_ = nullptr;
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        if (link != nullptr) link->sourceGone();
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet_ == dataSet) return;
    // The links' fields are the dataset's that goes.
    if (held_ && !std::exchange(linksAsleep_, true)) linksSleep(true);
    if (dataSet_) dataSet_->removeDataSource(*this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->addDataSource(*this);
    updateState();
}

void TDataSource::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateState();
}

void TDataSource::Edit() {
    if (autoEdit_ && state_ == dsBrowse && dataSet_) dataSet_->Edit();
}

void TDataSource::dataSetGone() {
    dataSet_ = nullptr;
    updateState();
}

void TDataSource::addLink(TDataLink& link) {
    if (link.sourceSlot_ < links_.size() && links_[link.sourceSlot_] == &link) return;
    link.sourceSlot_ = links_.size();
    links_.push_back(&link);
    if (link.hearsBrowseCheck_) ++browseChecks_;
    // A link joining a held source waits for the release, without looking at the dataset.
    if (held_) {
        linksAsleep_ = true;
        link.asleep_ = true;
    }
}

void TDataSource::hold() {
    if (std::exchange(held_, true)) return;
    heldValues_ = dataSet_ ? dataSet_->valuesStamp() : 0;
}

void TDataSource::release() {
    if (!std::exchange(held_, false)) return;
    linksAsleep_ = false;
    // Changed values: each link takes the dataset again, as a link joining the source. Else the links
    // asleep (the dataset closed, or they joined meanwhile) take it, and the others hear of its state.
    const bool changed = dataSet_ == nullptr || dataSet_->valuesStamp() != heldValues_;
    if (changed) linksSleep(true);
    linksSleep(false);
    if (!changed) notifyLinks(deUpdateState, nullptr);
}

// Each link there as it starts, in their order; one that leaves meanwhile is not asked unless it came
// back.
template <class Step> void TDataSource::forEachLink(const Step& step) {
    const std::uint64_t removals = removals_;
    for (TDataLink* link : PointerSnapshot<TDataLink, 64>(links_))
        if (link != nullptr &&
            (removals_ == removals || std::find(links_.begin(), links_.end(), link) != links_.end()))
            step(*link);
}

void TDataSource::linksSleep(bool asleep) {
    forEachLink([asleep](TDataLink& link) {
        if (link.asleep_ == asleep) return;
        link.asleep_ = asleep;
        link.updateState();
    });
}

void TDataSource::removeLink(TDataLink& link) {
    if (link.sourceSlot_ >= links_.size() || links_[link.sourceSlot_] != &link) return;
    links_[link.sourceSlot_] = nullptr;
    if (link.hearsBrowseCheck_) --browseChecks_;
    ++holes_;
    ++removals_;
    compactLinks();
}

// Once half the places are empty: each link moves once for as many that left.
void TDataSource::compactLinks() {
    if (holes_ == 0 || holes_ * 2 < links_.size()) return;
    std::size_t kept = 0;
    for (TDataLink* link : links_) {
        if (link == nullptr) continue;
        link->sourceSlot_ = kept;
        links_[kept++] = link;
    }
    links_.resize(kept);
    holes_ = 0;
}

void TDataSource::updateState() {
    setState(enabled_ && dataSet_ && dataSet_->Active() ? dataSet_->State() : dsInactive);
}

void TDataSource::setState(TDataSetState state) {
    if (state_ == state) return;
    TDataSetState prior = state_;
    state_ = state;
    notifyLinks(deUpdateState, nullptr);
    if (OnStateChange) OnStateChange(*this);
    if (prior == dsInactive && OnDataChange) OnDataChange(*this, nullptr);
}

// The links there when the event comes hear of it in their order; one that leaves meanwhile hears of
// it no more unless it came back.
void TDataSource::notifyLinks(TDataEvent event, TField* field) {
    if (held_) {
        // The fields the links hold go with a closing dataset.
        if (event == deUpdateState && state_ == dsInactive && !std::exchange(linksAsleep_, true))
            linksSleep(true);
        return;
    }
    forEachLink([event, field](TDataLink& link) { link.dataEvent(event, field); });
}

void TDataSource::dataEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        updateState();
        return;
    }
    if (state_ == dsInactive || (event == deCheckBrowseMode && browseChecks_ == 0)) return;
    notifyLinks(event, field);
    switch (event) {
    case deFieldChange:
        if (OnDataChange) OnDataChange(*this, field);
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
    case deReopenedUnchanged:
        if (OnDataChange) OnDataChange(*this, nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData) OnUpdateData(*this);
        break;
    default:
        break;
    }
}

} // namespace data
