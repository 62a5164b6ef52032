// The screen's cursor: a scope shows one and gives back the one before, also when it ends by an error.
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ui::TCursor;

TEST(Screen, ACursorScopeRestoresTheCursorBeforeItWhateverWayItEnds) {
    std::string heard;
    ui::Screen().OnCursorChange = [&](TCursor cursor) { heard += std::to_string(static_cast<int>(cursor)); };
    {
        ui::CursorScope outer(TCursor::crHourGlass);
        EXPECT_THROW(
            {
                ui::CursorScope inner(TCursor::crSQLWait);
                EXPECT_EQ(ui::Screen().cursor(), TCursor::crSQLWait);
                throw std::runtime_error("statement failed");
            },
            std::runtime_error);
        EXPECT_EQ(ui::Screen().cursor(), TCursor::crHourGlass);
        ui::CursorScope same(TCursor::crHourGlass); // no change, nothing heard
    }
    ui::Screen().OnCursorChange = nullptr;
    EXPECT_EQ(ui::Screen().cursor(), TCursor::crDefault);
    EXPECT_EQ(heard, "1210");
}

} // namespace
