// The device's fonts in a program that, like the game, does not link fontconfig: the game's own
// font is found at its known place without it; a family looked for among the machine's fonts
// loads it.
#include <gtest/gtest.h>

#include "engine/desktop/fontconfig_fonts.h"
#include "tests/on_demand/on_demand.h"

TEST(FontconfigOnDemand, LoadedOnlyForAFontNotAtItsKnownPlace) {
    engine::FontconfigFonts fonts;
    const auto known = fonts.Find("DejaVu Sans", "Book");
    ASSERT_TRUE(known) << "fonts-dejavu-core is installed";
    EXPECT_EQ(known->filename(), "DejaVuSans.ttf");
    EXPECT_FALSE(Mapped("libfontconfig")) << "fontconfig is loaded for the game's own font";

    // fontconfig answers with another family, which will not do.
    EXPECT_FALSE(fonts.Find("No Such Family Anywhere", "Regular"));
    EXPECT_TRUE(Mapped("libfontconfig"));
}
