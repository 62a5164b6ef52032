// The data source: state following, notification of links and its own events.
#include "platform/data/DataSource.h"

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/PointerSnapshot.h"

#include <algorithm>

namespace data {

TDataSource::TDataSource(TDataSet& dataSet) {
    setDataSet(&dataSet);
}

TDataSource::~TDataSource() {
    if (dataSet_) dataSet_->removeDataSource(*this);
    dataSet_ = nullptr;
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        link->sourceGone();
}

void TDataSource::setDataSet(TDataSet* dataSet) {
    if (dataSet_ == dataSet) return;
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
    if (std::find(links_.begin(), links_.end(), &link) == links_.end()) links_.push_back(&link);
}

void TDataSource::removeLink(TDataLink& link) {
    links_.erase(std::remove(links_.begin(), links_.end(), &link), links_.end());
    ++removals_;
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

// A link that leaves while the others hear of the event hears of it no more.
void TDataSource::notifyLinks(TDataEvent event, TField* field) {
    const std::uint64_t removals = removals_;
    for (TDataLink* link : PointerSnapshot<TDataLink>(links_))
        if (removals_ == removals || std::find(links_.begin(), links_.end(), link) != links_.end())
            link->dataEvent(event, field);
}

void TDataSource::dataEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        updateState();
        return;
    }
    if (state_ == dsInactive) return;
    notifyLinks(event, field);
    switch (event) {
    case deFieldChange:
        if (OnDataChange) OnDataChange(*this, field);
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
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
