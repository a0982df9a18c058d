// A font baked a few glyphs at a time gives the same texture and glyphs as one baked at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "device/gl/GlPainter.h"
#include "device/gl/GlyphAtlas.h"

namespace mr {
namespace {

// The code points baked besides the space, first and last of each range (a missing one is drawn as '?').
constexpr std::pair<uint32_t, uint32_t> kBakedCodePoints[] = {{33, 126},        {160, 383},       {0x2010, 0x2027},
                                                             {0x20AC, 0x20AC}, {0x2190, 0x2193}, {0x2212, 0x2212},
                                                             {0x2605, 0x2606}, {0x2713, 0x2714}};

int BakedGlyphCount() {
    int count = 1;   // the space
    for (auto [first, last] : kBakedCodePoints) count += int(last - first + 1);
    return count;
}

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
        // A slice bakes as many glyphs as it is given, no more.
        EXPECT_EQ(slices, (BakedGlyphCount() + GetParam() - 1) / GetParam()) << "bold " << bold;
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

// The texture holds the glyph rows and no more, and each glyph's place in it is its own size at the bake
// size, with its ink inside.
TEST(GlyphAtlasBakingTest, TheTextureIsTheGlyphRowsAndEachGlyphFitsItsPlace) {
    for (bool bold : {false, true}) {
        GlyphAtlas font;
        ASSERT_TRUE(font.Load(GlPainter::FontPath(bold)));
        EXPECT_EQ(font.height(), font.usedRows());
        ASSERT_EQ(font.Coverage().size(), size_t(font.width()) * font.height());
        float lowest = 0;
        for (auto [first, last] : kBakedCodePoints)
            for (uint32_t cp = first; cp <= last; ++cp) {
                const GlyphAtlas::Glyph* g = font.Find(cp);
                ASSERT_NE(g, nullptr);
                EXPECT_NEAR((g->u1 - g->u0) * font.width(), g->x1 - g->x0, 0.01f) << "code point " << cp;
                EXPECT_NEAR((g->v1 - g->v0) * font.height(), g->y1 - g->y0, 0.01f) << "code point " << cp;
                EXPECT_GE(g->v0, 0.f);
                EXPECT_LE(g->v1, 1.f);
                lowest = std::max(lowest, g->v1 * font.height());
                if (cp > 126) continue;   // the printable ASCII ones all have ink
                int ink = 0;
                for (int y = int(g->v0 * font.height()); y < int(g->v1 * font.height()); ++y)
                    for (int x = int(g->u0 * font.width()); x < int(g->u1 * font.width()); ++x)
                        ink += font.Coverage()[size_t(y) * font.width() + x];
                EXPECT_GT(ink, 0) << "code point " << cp << " has no ink in its place";
            }
        // Below the lowest glyph only its padding is kept.
        EXPECT_NEAR(font.height() - lowest, float(GlyphAtlas::kPadding), 0.01f) << "bold " << bold;
    }
}

TEST(GlyphAtlasBakingTest, AMissingFontBakesNothing) {
    GlyphAtlas font;
    EXPECT_FALSE(font.Begin("/nonexistent/font.ttf"));
    EXPECT_TRUE(font.BakeSome(16));
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.Find('A'), nullptr);
}

}  // namespace
}  // namespace mr
