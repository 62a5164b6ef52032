// Values laid into edit masks, as data-aware controls show them.
#include "platform/data/EditMask.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(EditMask, ValuesLaidIntoMasks) {
    struct Case {
        const char* mask;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"99.999.999/9999-99;0;_", "12345678000199", "12.345.678/0001-99"},
        {"99.999.999/9999-99;0;_", "1234", "12.34_.___/____-__"},
        {"99.999.999/9999-99;1;_", "12.345.678/0001-99", "12.345.678/0001-99"},
        {"!99/99/9999;1;_", "01/02/2024", "01/02/2024"},
        {">LL-0000;0; ", "ab1234", "AB-1234"},
        {"\\(00\\) 0000-0000;0", "1133334444", "(11) 3333-4444"},
        {"", "free text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(FormatMaskText(c.mask, c.value), c.shown);
    }
}

} // namespace
} // namespace data
