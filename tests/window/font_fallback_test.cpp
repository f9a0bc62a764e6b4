// Where "MS Sans Serif" is missing, the first installed of the fonts with Arial's widths
// stands in for it, in a fixed order.
#include "window/qt/fonts.h"

#include <gtest/gtest.h>

namespace {

struct FallbackCase {
    QStringList installed;
    const char* chosen;
};

TEST(FontFallback, TakesTheFirstInstalledInItsOrder) {
    const FallbackCase cases[] = {
        {{"DejaVu Sans", "Arial", "Liberation Sans"}, "Liberation Sans"},
        {{"DejaVu Sans", "Nimbus Sans", "Arimo", "Arial"}, "Arimo"},
        {{"Nimbus Sans L", "Arial"}, "Arial"},
        {{"Nimbus Sans L", "Nimbus Sans"}, "Nimbus Sans"},
        {{"nimbus sans l"}, "Nimbus Sans L"},
        {{"DejaVu Sans", "DejaVu Math TeX Gyre", "Liberation Serif", "Liberation Sans Narrow"}, ""},
        {{}, ""},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.installed.join(", ").toStdString());
        EXPECT_EQ(win::ChooseFallbackFamily(c.installed), QString::fromUtf8(c.chosen));
    }
}

} // namespace
