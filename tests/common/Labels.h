// Checks that each control of a window is named by its own label: the label that names it, with the
// caption given, in the control's own container. Header only.
#pragma once

#include "platform/ui/Design.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace labelstest {

// How a label's caption is compared: as it stands, or as it reads (its '&' marks left out).
enum class Caption { AsItStands, AsItReads };

inline void expectLabels(std::initializer_list<std::pair<const ui::TWinControl*, const char*>> controls,
                         Caption compare = Caption::AsItStands) {
    for (auto [control, caption] : controls) {
        SCOPED_TRACE(caption);
        const ui::TCustomLabel* label = ui::labelOf(*control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(compare == Caption::AsItReads ? ui::plainCaption(label->caption()) : label->caption(),
                  caption);
        EXPECT_EQ(label->parent(), control->parent());
    }
}

} // namespace labelstest
