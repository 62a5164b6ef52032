// The string list: lines, text, NAME=value entries and the change event.
#include "platform/data/StringList.h"

#include "platform/data/Names.h"
#include "platform/rtl/Error.h"

#include <algorithm>

namespace data {

namespace {

[[noreturn]] void indexError(int index) {
    throw rtl::Error("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

TStringList::TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}

TStringList& TStringList::operator=(const TStringList& other) {
    Assign(other);
    return *this;
}

const std::string& TStringList::operator[](int index) const {
    if (index < 0 || index >= Count()) indexError(index);
    return lines_[static_cast<std::size_t>(index)];
}

void TStringList::setStrings(int index, std::string line) {
    if (index < 0 || index >= Count()) indexError(index);
    edit()[static_cast<std::size_t>(index)] = std::move(line);
    changed();
}

int TStringList::Add(std::string line) {
    edit().push_back(std::move(line));
    changed();
    return Count() - 1;
}

void TStringList::Insert(int index, std::string line) {
    if (index < 0 || index > Count()) indexError(index);
    edit().insert(lines_.begin() + index, std::move(line));
    changed();
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count()) indexError(index);
    edit().erase(lines_.begin() + index);
    changed();
}

void TStringList::Clear() {
    if (lines_.empty()) return;
    edit().clear();
    changed();
}

void TStringList::AddStrings(const TStringList& other) {
    BeginUpdate();
    std::vector<std::string> copy = other.lines_;
    for (auto& line : copy)
        edit().push_back(std::move(line));
    changed();
    EndUpdate();
}

void TStringList::Assign(const TStringList& other) {
    if (&other == this) return;
    BeginUpdate();
    edit() = other.lines_;
    EndUpdate();
}

const std::string& TStringList::text() const {
    if (textValid_) return text_;
    std::size_t size = 0;
    for (const auto& line : lines_)
        size += line.size() + 1;
    text_.clear();
    text_.reserve(size);
    for (const auto& line : lines_) {
        text_ += line;
        text_ += '\n';
    }
    textValid_ = true;
    return text_;
}

void TStringList::setText(std::string_view text) {
    BeginUpdate();
    std::vector<std::string>& lines = edit();
    lines.clear();
    std::size_t start = 0;
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    while (start < text.size()) {
        const auto found =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), isBreak);
        const std::size_t end =
            found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    EndUpdate();
}

int TStringList::IndexOf(std::string_view line) const {
    for (int i = 0; i < Count(); ++i)
        if (sameName(lines_[static_cast<std::size_t>(i)], line)) return i;
    return -1;
}

int TStringList::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& line = lines_[static_cast<std::size_t>(i)];
        std::size_t eq = line.find('=');
        if (eq != std::string::npos && sameName(std::string_view(line).substr(0, eq), name)) return i;
    }
    return -1;
}

std::string TStringList::Names(int index) const {
    const std::string& line = (*this)[index];
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int index) const {
    const std::string& line = (*this)[index];
    std::size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

std::string TStringList::Values(std::string_view name) const {
    int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::setValues(std::string_view name, std::string_view value) {
    int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    std::string line = std::string(name) + "=" + std::string(value);
    if (index < 0)
        Add(std::move(line));
    else
        setStrings(index, std::move(line));
}

void TStringList::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0) changed();
}

void TStringList::changed() {
    if (updateCount_ == 0 && OnChange) OnChange(*this);
}

} // namespace data
