// What single items print: formats of numbers and dates, blank zeros, alignment and auto size, texts
// replaced by events, check boxes, system dates, wrapping memos that grow their band, and the clear
// errors of a bad design.
#include "ReportFixture.h"

#include "platform/report/MemoryPipeline.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <functional>

namespace {

using namespace report;

// One row of VALUE printed by one item on a 100 mm wide band.
struct OneItem {
    explicit OneItem(rtl::Variant value) : rows("rows", {"VALUE"}, {{std::move(value)}}) {
        r.page = reporttest::page(100);
        r.pipeline = &rows;
        item = &r.addBand(BandKind::detail, mm(10)).add(ItemKind::dbText, "item", mm(10), 0, mm(40), mm(5));
        item->field = "VALUE";
    }
    const Element* element(ElementKind kind) {
        document = reporttest::run(r);
        for (const auto& e : document.pages.at(0).elements)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    MemoryPipeline rows;
    Report r;
    Item* item = nullptr;
    Document document;
};

TEST(ItemTest, TextsAndPlaces) {
    struct Case {
        const char* name;
        rtl::Variant value;
        std::function<void(Item&)> adjust;
        std::vector<std::string> lines;
        double x, width; // mm
    } cases[] = {
        {"number_with_format", 1234.5, [](Item& i) { i.displayFormat = "#,0.00"; }, {"1.234,50"}, 10, 40},
        {"negative_section", -3, [](Item& i) { i.displayFormat = "#,0.00;(#,0.00)"; }, {"(3,00)"}, 10, 40},
        {"large_integer", rtl::Variant(static_cast<long long>(12345678901LL)), {}, {"12345678901"}, 10, 40},
        {"date_with_format",
         rtl::VarFromDateTime(rtl::encodeDate(2024, 3, 5)),
         [](Item& i) { i.displayFormat = "dd/mm/yyyy"; },
         {"05/03/2024"},
         10,
         40},
        {"text_as_is", "Emissão", {}, {"Emissão"}, 10, 40},
        {"line_breaks_print_as_blanks", "a\nb", {}, {"a b"}, 10, 40},
        {"null_prints_nothing", rtl::Null(), {}, {}, 10, 40},
        {"blank_when_zero", 0.0, [](Item& i) { i.blankWhenZero = true; }, {}, 10, 40},
        {"zero_printed_otherwise", 0.0, [](Item& i) { i.displayFormat = "0.00"; }, {"0,00"}, 10, 40},
        {"auto_size_right_keeps_right_edge",
         "abc",
         [](Item& i) {
             i.autoSize = true;
             i.alignment = Alignment::right;
         },
         {"abc"},
         44,
         6},
        {"auto_size_center",
         "abc",
         [](Item& i) {
             i.autoSize = true;
             i.alignment = Alignment::center;
         },
         {"abc"},
         27,
         6},
        {"align_to_band_right",
         "x",
         [](Item& i) {
             i.alignToBand = true;
             i.alignment = Alignment::right;
         },
         {"x"},
         60,
         40},
        {"align_to_band_left", "x", [](Item& i) { i.alignToBand = true; }, {"x"}, 0, 40},
        {"text_replaced_by_event",
         "x",
         [](Item& i) { i.onGetText = [](Item&, std::string& t) { t = "<" + t + ">"; }; },
         {"<x>"},
         10,
         40},
        {"label_ignores_the_field",
         "x",
         [](Item& i) {
             i.kind = ItemKind::label;
             i.text = "Página:";
         },
         {"Página:"},
         10,
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneItem one(c.value);
        if (c.adjust) c.adjust(*one.item);
        const Element* text = one.element(ElementKind::text);
        if (c.lines.empty()) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->lines, c.lines);
        EXPECT_EQ(text->box.x, mm(c.x));
        EXPECT_EQ(text->box.w, mm(c.width));
    }
}

TEST(ItemTest, CheckBoxesTickByValue) {
    struct Case {
        const char* name;
        rtl::Variant value;
        std::string checkedValue;
        bool checked;
    } cases[] = {
        {"true", true, "", true},         {"false", false, "", false},   {"one", 1, "", true},
        {"zero", 0, "", false},           {"text_S", "S", "", true},     {"text_N", "N", "", false},
        {"null", rtl::Null(), "", false}, {"own_value", "X", "X", true}, {"own_value_other", "S", "X", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneItem one(c.value);
        one.item->kind = ItemKind::checkBox;
        one.item->checkedValue = c.checkedValue;
        const Element* box = one.element(ElementKind::checkBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->checked, c.checked);
    }
}

TEST(ItemTest, SystemDataPrintsTheRunsClock) {
    rtl::FixedClock clock(rtl::encodeDateTime(2024, 3, 5, 14, 30, 15));
    struct Case {
        SystemVariable variable;
        const char* format;
        const char* text;
    } cases[] = {
        {SystemVariable::date, "", "Emissão: 05/03/2024"},
        {SystemVariable::time, "", "Emissão: 14:30:15"},
        {SystemVariable::dateTime, "", "Emissão: 05/03/2024 14:30:15"},
        {SystemVariable::dateTime, "dd/mm/yy hh:nn", "Emissão: 05/03/24 14:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OneItem one(1);
        one.item->kind = ItemKind::systemData;
        one.item->variable = c.variable;
        one.item->displayFormat = c.format;
        one.item->text = "Emissão: ";
        const Element* text = one.element(ElementKind::text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->lines, std::vector<std::string>{c.text});
    }
}

TEST(ItemTest, StretchingMemoGrowsItsBandAndPushesWhatFollows) {
    MemoryPipeline rows("rows", {"OBS"}, {{"one two three four five six"}, {"short"}});
    Report r;
    r.page = reporttest::page(100);
    r.pipeline = &rows;
    Band& detail = r.addBand(BandKind::detail, mm(10));
    Item& memo = detail.add(ItemKind::memo, "memo", 0, mm(2), mm(20), mm(5)); // 10 characters a line
    memo.field = "OBS";
    memo.stretch = true;
    Item& after = detail.add(ItemKind::label, "after", 0, mm(8), mm(20), mm(2));
    after.text = "after";
    after.below = "memo";
    const Document d = reporttest::run(r);
    const Page& page = d.pages.at(0);
    const Element* first = reporttest::findText(page, "after");
    ASSERT_NE(first, nullptr);
    // Three lines (15 mm) instead of one (5 mm): the label and the band move down 10 mm.
    EXPECT_EQ(first->box.y, mm(18));
    std::vector<std::vector<std::string>> memos;
    std::vector<Length> tops;
    for (const auto& e : page.elements)
        if (e.name == "memo") {
            memos.push_back(e.lines);
            tops.push_back(e.box.y);
        }
    EXPECT_EQ(memos,
              (std::vector<std::vector<std::string>>{{"one two", "three four", "five six"}, {"short"}}));
    EXPECT_EQ(tops, (std::vector<Length>{mm(2), mm(22)}));
}

TEST(ItemTest, MemoWithoutStretchShowsWhatFits) {
    OneItem one("aaaa bbbb cccc dddd");
    one.item->kind = ItemKind::memo;
    one.item->wordWrap = true;
    one.item->width = mm(10);
    one.item->height = mm(8);
    const Element* text = one.element(ElementKind::text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->lines, (std::vector<std::string>{"aaaa", "bbbb"}));
}

TEST(ItemTest, BadDesignsRaiseClearErrors) {
    struct Case {
        const char* name;
        std::function<void(OneItem&)> adjust;
        const char* message;
    } cases[] = {
        {"unknown_field", [](OneItem& o) { o.item->field = "NOPE"; },
         "Pipeline 'rows': field 'NOPE' not found"},
        {"field_without_pipeline", [](OneItem& o) { o.r.pipeline = nullptr; },
         "Report item 'item' prints the field 'VALUE' but has no pipeline"},
        {"below_missing_item", [](OneItem& o) { o.item->below = "ghost"; },
         "Report item 'item' is placed below 'ghost', which is not on the band 'detail'"},
        {"below_in_a_cycle",
         [](OneItem& o) {
             Band& band = *o.r.band(BandKind::detail);
             band.add(ItemKind::label, "other").below = "item";
             o.item->below = "other";
         },
         "The items of the band 'detail' are placed below each other in a cycle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneItem one(1);
        c.adjust(one);
        try {
            reporttest::run(one.r);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(one.r.pageNo, 0);
    }
}

} // namespace
