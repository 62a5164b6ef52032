// Records what datasets, data sources and field links report, as short text ("BeforePost;AfterPost"),
// so tests compare whole sequences. Handlers already set keep running after the entry is recorded.
#pragma once

#include <string>
#include <vector>

namespace data {

class TDataSet;
class TDataSource;
class TFieldDataLink;

class EventLog {
public:
    // Dataset events by their names (BeforeOpen, OnNewRecord as "NewRecord", OnCalcFields as
    // "CalcFields", a completed ApplyUpdates as "ApplyUpdates"), after `prefix`.
    void watch(TDataSet& dataSet, const std::string& prefix = {});
    // "DataChange" (or "DataChange(FIELD)"), "StateChange(dsEdit)", "UpdateData".
    void watch(TDataSource& source, const std::string& prefix = {});
    // "LinkData", "LinkEditing(true)", "LinkUpdate", "LinkActive(true)".
    void watch(TFieldDataLink& link, const std::string& prefix = {});

    void add(std::string entry) { entries_.push_back(std::move(entry)); }
    // The entries joined by ';'.
    std::string text() const;
    // The text, and the log emptied.
    std::string take();
    void clear() { entries_.clear(); }
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

} // namespace data
