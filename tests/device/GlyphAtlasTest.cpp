// A font baked a few glyphs at a time gives the same texture and glyphs as one baked at once.
#include <gtest/gtest.h>

#include <cstring>

#include "device/gl/GlPainter.h"
#include "device/gl/GlyphAtlas.h"

namespace mr {
namespace {

bool SameGlyph(const GlyphAtlas::Glyph* a, const GlyphAtlas::Glyph* b) {
    return a && b && std::memcmp(a, b, sizeof(GlyphAtlas::Glyph)) == 0;
}

class GlyphAtlasBaking : public ::testing::TestWithParam<int> {};

TEST_P(GlyphAtlasBaking, InSlicesEqualsAtOnce) {
    for (bool bold : {false, true}) {
        GlyphAtlas whole, sliced;
        ASSERT_TRUE(whole.Load(GlPainter::FontPath(bold)));
        ASSERT_TRUE(sliced.Begin(GlPainter::FontPath(bold)));
        EXPECT_FALSE(sliced.loaded()) << "no glyph is usable before the baking ends";
        int slices = 0;
        while (!sliced.BakeSome(GetParam())) ASSERT_LT(++slices, 100000);
        ASSERT_TRUE(sliced.loaded());
        EXPECT_EQ(sliced.width(), whole.width());
        EXPECT_EQ(sliced.height(), whole.height());
        EXPECT_EQ(sliced.usedRows(), whole.usedRows());
        EXPECT_TRUE(sliced.Coverage() == whole.Coverage()) << "bold " << bold;
        EXPECT_EQ(sliced.ascent, whole.ascent);
        for (uint32_t cp : {uint32_t(' '), uint32_t('A'), uint32_t('g'), 0xE9u, 0x17Eu, 0x2014u, 0x20ACu, 0x2192u, 0x2605u, 0x2714u})
            EXPECT_TRUE(SameGlyph(sliced.Find(cp), whole.Find(cp))) << "code point " << cp << ", bold " << bold;
    }
}

INSTANTIATE_TEST_SUITE_P(GlyphsASlice, GlyphAtlasBaking, ::testing::Values(1, 16, 95, 1 << 20));

TEST(GlyphAtlasBakingTest, AMissingFontBakesNothing) {
    GlyphAtlas font;
    EXPECT_FALSE(font.Begin("/nonexistent/font.ttf"));
    EXPECT_TRUE(font.BakeSome(16));
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.Find('A'), nullptr);
}

}  // namespace
}  // namespace mr
