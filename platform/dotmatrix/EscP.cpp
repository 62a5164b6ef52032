// The ESC/P writer: printer state kept so that only changes of attributes are sent.
#include "platform/dotmatrix/EscP.h"

#include "platform/dotmatrix/PageGrid.h"

#include <algorithm>
#include <cmath>

namespace dotmatrix {
namespace {

constexpr char ESC = '\x1B';
constexpr char SI = '\x0F';  // condensed on
constexpr char DC2 = '\x12'; // condensed off

// What the printer prints with; commands are sent only for what changes.
struct PrinterState {
    char base = 'P'; // ESC P 10 cpi, ESC M 12 cpi, ESC g 15 cpi
    bool condensed = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool expanded = false;
};

PrinterState stateFor(Style s) {
    PrinterState st;
    switch (pitchOf(s)) {
    case Pitch::cpi10:
        break;
    case Pitch::cpi12:
        st.base = 'M';
        break;
    case Pitch::cpi15:
        st.base = 'g';
        break;
    case Pitch::cpi17:
        st.condensed = true;
        break;
    case Pitch::cpi20:
        st.base = 'M';
        st.condensed = true;
        break;
    }
    st.bold = (s & style::bold) != 0;
    st.italic = (s & style::italic) != 0;
    st.underline = (s & style::underline) != 0;
    st.expanded = (s & style::expanded) != 0;
    return st;
}

class Writer {
public:
    explicit Writer(CodePage page) : page_(page) {}

    void start() {
        out_ += {ESC, '@'};
        // Character table 1 := the code page, then select it.
        const char table = page_ == CodePage::latin1 ? 29 : 3;
        const char variant = page_ == CodePage::latin1 ? 16 : 0;
        out_ += {ESC, '(', 't', 3, 0, 1, table, variant};
        out_ += {ESC, 't', 1};
        out_ += {ESC, 'P', DC2};
    }

    void page(const PageGrid& grid) {
        out_ += {ESC, linesPerInch(grid.settings()) == 8.0 ? '0' : '2'};
        out_ += {ESC, 'C', static_cast<char>(std::min(grid.rows(), 127))};
        const double unitsPerColumn = 60.0 / charactersPerInch(defaultPitchOf(grid.settings()));
        int current = 1;
        for (int r = 1; r <= grid.rows(); ++r) {
            const auto runs = grid.runs(r);
            if (runs.empty()) continue;
            if (r > current) {
                out_ += '\r';
                out_.append(static_cast<std::size_t>(r - current), '\n');
                current = r;
            }
            for (const auto& run : runs) {
                const auto units = static_cast<int>(std::lround((run.column - 1) * unitsPerColumn));
                out_ += {ESC, '$', static_cast<char>(units % 256), static_cast<char>(units / 256)};
                apply(stateFor(run.style));
                out_ += encodeText(run.text, page_);
            }
        }
        out_ += "\r\f";
    }

    std::string take() { return std::move(out_); }

private:
    void apply(const PrinterState& to) {
        if (state_.condensed && !to.condensed) out_ += DC2;
        if (state_.base != to.base) out_ += {ESC, to.base};
        if (!state_.condensed && to.condensed) out_ += SI;
        if (state_.bold != to.bold) out_ += {ESC, to.bold ? 'E' : 'F'};
        if (state_.italic != to.italic) out_ += {ESC, to.italic ? '4' : '5'};
        if (state_.underline != to.underline) out_ += {ESC, '-', to.underline ? '\x01' : '\x00'};
        if (state_.expanded != to.expanded) out_ += {ESC, 'W', to.expanded ? '\x01' : '\x00'};
        state_ = to;
    }

    CodePage page_;
    PrinterState state_;
    std::string out_;
};

} // namespace

std::string escpBytes(const PrintJob& job, CodePage page) {
    Writer writer(page);
    writer.start();
    for (const auto& grid : renderPages(job))
        writer.page(grid);
    return writer.take();
}

} // namespace dotmatrix
