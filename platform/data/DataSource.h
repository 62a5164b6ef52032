// The data source between a dataset and the data-aware links on it: it follows the dataset's state,
// passes the dataset's notifications to every link, and raises its own change events.
#pragma once

#include "platform/data/DataTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace data {

class TDataSet;
class TDataLink;
class TField;

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TDataSet& dataSet);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    void setDataSet(TDataSet* dataSet);
    // A disabled source passes nothing on and reads as inactive.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Whether Edit puts a browsing dataset into edit (a control starting to type does).
    bool AutoEdit() const { return autoEdit_; }
    void setAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    TDataSetState State() const { return state_; }
    void Edit();
    // A held source tells its links nothing (its own events still come), and they keep what they show:
    // the controls of a hidden window. Released, the links are shown the dataset again only if what its
    // fields show changed meanwhile (else they hear of its state alone). When the dataset closes while
    // held, the links let it go at once, as links without a source, and take it again on release.
    void hold();
    void release();

    // The record changed (field: the one that changed, or null for the whole record or another row).
    std::function<void(TDataSource&, TField*)> OnDataChange;
    std::function<void(TDataSource&)> OnStateChange;
    std::function<void(TDataSource&)> OnUpdateData;

    // The dataset's and the links' side.
    void dataEvent(TDataEvent event, TField* field);
    void dataSetGone();
    void addLink(TDataLink& link);
    void removeLink(TDataLink& link);
    int LinkCount() const { return static_cast<int>(links_.size() - holes_); }

private:
    void updateState();
    void setState(TDataSetState state);
    void notifyLinks(TDataEvent event, TField* field);

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    bool held_ = false;
    bool linksAsleep_ = false;     // held, the links let the dataset go
    std::uint64_t heldValues_ = 0; // the dataset's values stamp as the hold began
    TDataSetState state_ = dsInactive;
    void compactLinks();
    void linksSleep(bool asleep);
    template <class Step> void forEachLink(const Step& step);

    // In the order they came; a link that left leaves a hole (null) until half the places are holes.
    std::vector<TDataLink*> links_;
    std::size_t holes_ = 0;
    std::uint64_t removals_ = 0;   // links removed so far
    std::size_t browseChecks_ = 0; // links that hear browse checks
};

} // namespace data
