// The event recorder for tests.
#include "platform/data/EventLog.h"

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

namespace data {

namespace {

template <typename Handler, typename... Args> void chain(EventLog& log, Handler& handler, std::string entry) {
    Handler previous = handler;
    handler = [&log, previous, entry](Args... args) {
        log.add(entry);
        if (previous) previous(args...);
    };
}

} // namespace

void EventLog::watch(TDataSet& ds, const std::string& p) {
    using E = TDataSet::Event;
    struct Named {
        E TDataSet::*event;
        const char* name;
    };
    static const Named events[] = {
        {&TDataSet::BeforeOpen, "BeforeOpen"},
        {&TDataSet::AfterOpen, "AfterOpen"},
        {&TDataSet::BeforeClose, "BeforeClose"},
        {&TDataSet::AfterClose, "AfterClose"},
        {&TDataSet::BeforeInsert, "BeforeInsert"},
        {&TDataSet::AfterInsert, "AfterInsert"},
        {&TDataSet::OnNewRecord, "NewRecord"},
        {&TDataSet::BeforeEdit, "BeforeEdit"},
        {&TDataSet::AfterEdit, "AfterEdit"},
        {&TDataSet::BeforePost, "BeforePost"},
        {&TDataSet::AfterPost, "AfterPost"},
        {&TDataSet::BeforeCancel, "BeforeCancel"},
        {&TDataSet::AfterCancel, "AfterCancel"},
        {&TDataSet::BeforeDelete, "BeforeDelete"},
        {&TDataSet::AfterDelete, "AfterDelete"},
        {&TDataSet::BeforeScroll, "BeforeScroll"},
        {&TDataSet::AfterScroll, "AfterScroll"},
        {&TDataSet::BeforeRefresh, "BeforeRefresh"},
        {&TDataSet::AfterRefresh, "AfterRefresh"},
        {&TDataSet::OnCalcFields, "CalcFields"},
        {&TDataSet::AfterApplyUpdates, "ApplyUpdates"},
    };
    for (const Named& named : events)
        chain<E, TDataSet&>(*this, ds.*named.event, p + named.name);
}

void EventLog::watch(TDataSource& source, const std::string& p) {
    auto previousData = source.OnDataChange;
    source.OnDataChange = [this, previousData, p](TDataSource& s, TField* field) {
        add(p + (field ? "DataChange(" + field->FieldName() + ")" : std::string("DataChange")));
        if (previousData) previousData(s, field);
    };
    auto previousState = source.OnStateChange;
    source.OnStateChange = [this, previousState, p](TDataSource& s) {
        add(p + "StateChange(" + std::string(stateName(s.State())) + ")");
        if (previousState) previousState(s);
    };
    chain<std::function<void(TDataSource&)>, TDataSource&>(*this, source.OnUpdateData, p + "UpdateData");
}

void EventLog::watch(TFieldDataLink& link, const std::string& p) {
    using E = TFieldDataLink::Event;
    chain<E, TFieldDataLink&>(*this, link.OnDataChange, p + "LinkData");
    chain<E, TFieldDataLink&>(*this, link.OnUpdateData, p + "LinkUpdate");
    auto previousEditing = link.OnEditingChange;
    link.OnEditingChange = [this, previousEditing, p](TFieldDataLink& l) {
        add(p + "LinkEditing(" + (l.Editing() ? "true" : "false") + ")");
        if (previousEditing) previousEditing(l);
    };
    auto previousActive = link.OnActiveChange;
    link.OnActiveChange = [this, previousActive, p](TFieldDataLink& l) {
        add(p + "LinkActive(" + (l.Active() ? "true" : "false") + ")");
        if (previousActive) previousActive(l);
    };
}

std::string EventLog::text() const {
    std::string out;
    for (const std::string& entry : entries_) {
        if (!out.empty()) out += ';';
        out += entry;
    }
    return out;
}

std::string EventLog::take() {
    std::string out = text();
    entries_.clear();
    return out;
}

} // namespace data
