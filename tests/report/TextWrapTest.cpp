// Memo wrapping: word boundaries, words longer than a line, explicit line breaks, blanks.
#include "ReportFixture.h"

#include "platform/report/TextWrap.h"

namespace {

using report::mm;

TEST(TextWrapTest, BreaksAtWordBoundaries) {
    struct Case {
        const char* name;
        const char* text;
        double width; // mm; characters are 2 mm wide
        std::vector<std::string> lines;
    } cases[] = {
        {"fits_on_one_line", "Emissão diária", 40, {"Emissão diária"}},
        {"exact_fit", "abcde fghij", 22, {"abcde fghij"}},
        {"breaks_between_words", "the quick brown fox", 20, {"the quick", "brown fox"}},
        {"blanks_at_the_break_are_dropped", "one    two", 12, {"one", "two"}},
        {"blanks_inside_a_line_are_kept", "a  b", 20, {"a  b"}},
        {"long_word_breaks_inside", "abcdefghijkl", 10, {"abcde", "fghij", "kl"}},
        {"long_word_starts_its_own_line", "ab abcdefghijkl cd", 10, {"ab", "abcde", "fghij", "kl cd"}},
        {"accents_count_as_one_character", "ãããããã", 10, {"ããããã", "ã"}},
        {"line_feeds_always_break", "first\nsecond", 100, {"first", "second"}},
        {"crlf_and_cr", "a\r\nb\rc", 100, {"a", "b", "c"}},
        {"empty_paragraph_kept", "a\n\nb", 100, {"a", "", "b"}},
        {"trailing_break_adds_no_line", "a\n", 100, {"a"}},
        {"leading_blanks_kept", "  indented", 100, {"  indented"}},
        {"empty_text_has_no_lines", "", 100, {}},
        {"no_width_breaks_only_at_line_breaks", "a b c\nd", 0, {"a b c", "d"}},
        {"narrower_than_a_character", "abc", 1, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report::wrapText(c.text, mm(c.width), {}, reporttest::measurer()), c.lines);
    }
}

} // namespace
