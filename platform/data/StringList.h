// A list of text lines as the framework's string list: lines by index, the whole text, NAME=value
// entries, and a change event after every change (once per BeginUpdate/EndUpdate bracket).
#pragma once

#include "platform/data/DataTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines);
    TStringList(const TStringList& other) : lines_(other.lines_) {}
    TStringList& operator=(const TStringList& other);

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const;
    const std::string& Strings(int index) const { return (*this)[index]; }
    void setStrings(int index, std::string line);

    int Add(std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear();
    void AddStrings(const TStringList& other);
    void Assign(const TStringList& other);

    // Lines joined, each one followed by a line break ("\n").
    std::string Text() const { return text(); }
    // The same without a copy: joined once and kept until the list changes.
    const std::string& text() const;
    // Splits at CR, LF or CR LF; a final line break adds no empty line.
    void setText(std::string_view text);

    // Index of the line equal to `line` without regard to case, or -1.
    int IndexOf(std::string_view line) const;

    // NAME=value entries; names match without regard to case.
    int IndexOfName(std::string_view name) const;
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(std::string_view name) const; // empty when missing
    // Replaces the entry's value, adds the entry when missing; an empty value removes the entry.
    void setValues(std::string_view name, std::string_view value);

    // Changes inside a bracket raise one change event at its end.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    const std::vector<std::string>& lines() const { return lines_; }
    bool operator==(const TStringList& other) const { return lines_ == other.lines_; }

    std::function<void(TStringList&)> OnChange;
    // Renewed by every change of the lines: what is read from them holds while it stays the same.
    std::uint64_t revision() const { return revision_; }

private:
    // The lines for a change: the joined text is made again when next asked for.
    std::vector<std::string>& edit() {
        textValid_ = false;
        revision_ = newStamp();
        return lines_;
    }
    void changed();

    std::vector<std::string> lines_;
    mutable std::string text_;
    mutable bool textValid_ = false;
    int updateCount_ = 0;
    std::uint64_t revision_ = newStamp();
};

} // namespace data
