// A dot-matrix print job: its pages with their settings, every accepted write in order and every
// refused one.
#pragma once

#include "platform/dotmatrix/PageSettings.h"
#include "platform/dotmatrix/Style.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dotmatrix {

// The colour value that stands for the component's default text colour.
inline constexpr std::uint32_t defaultColour = 0x1FFFFFFF;

// The component call that made a write: plain text or styled text.
enum class Operation { Imp, ImpF };

struct Write {
    int page = 1; // 1-based, as every position
    int row = 1;
    int column = 1;
    std::string text; // UTF-8, as given
    Style style = 0;  // as given (0 for plain text)
    Style effective = 0;
    Operation operation = Operation::Imp;
    std::uint32_t colour = defaultColour;

    bool operator==(const Write&) const = default;
};

struct Refusal {
    int page = 1;
    int row = 0;
    int column = 0;
    std::string text;
    Style style = 0;
    Operation operation = Operation::Imp;
    std::string message; // the component's error text

    bool operator==(const Refusal&) const = default;
};

class PrintJob {
public:
    // A job starts with its first page.
    explicit PrintJob(const PageSettings& firstPage);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const { return pageCount(); }
    // Settings of a page (1 to pageCount()); std::out_of_range otherwise.
    const PageSettings& pageSettings(int page) const;

    const std::vector<Write>& writes() const { return writes_; }
    const std::vector<Refusal>& refusals() const { return refusals_; }
    // The writes of one page, in order.
    std::vector<Write> pageWrites(int page) const;

    // Appends a write on the current page (its page is set here); the caller has checked it.
    void add(Write write);
    void refuse(Refusal refusal);
    // Ends the current page and starts the next with these settings; returns its number.
    int newPage(const PageSettings& settings);
    // True while the current page holds no write: its settings may still change.
    bool currentPageBlank() const;
    void setCurrentPageSettings(const PageSettings& settings);

private:
    std::vector<PageSettings> pages_;
    std::vector<Write> writes_;
    std::vector<Refusal> refusals_;
};

} // namespace dotmatrix
