// Text for the painter: UTF-8 decoding and lines broken to fit a width, with
// the real DejaVu glyph atlas (baked on the CPU, no GL needed).
#include <gtest/gtest.h>

#include <ostream>

#include "device/gl/GlPainter.h"
#include "device/gl/GlyphAtlas.h"
#include "device/gl/TextLayout.h"
#include "device/gl/Utf8.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

// A text's raw bytes and the code points expected from them, with 0xFFFD wherever a byte cannot be
// decoded.
struct Utf8Case {
    std::string text;
    std::vector<uint32_t> codePoints;
};
// How a case shows in test names and messages.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.codePoints.size() << " code points"; }

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

// Broken input costs one 0xFFFD per rejected byte, and decoding resumes at the very next byte: in
// "\xC3(" the bracket survives, and the three bytes of a surrogate give three replacements. A
// valid pair combines its payload bits: C3 A9 gives 3 * 64 + 0x29 = 0xE9.
TEST_P(Utf8Decoding, GivesCodePointsAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().codePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decoding,
    ::testing::Values(Utf8Case{"Go!", {'G', 'o', '!'}}, Utf8Case{"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
                      Utf8Case{"\xE2\x80\x94\xE2\x82\xAC", {0x2014, 0x20AC}}, Utf8Case{"\xF0\x9F\x9A\x97", {0x1F697}},
                      Utf8Case{"a\xFF" "b", {'a', 0xFFFD, 'b'}},             // not a lead byte
                      Utf8Case{"a\xC3", {'a', 0xFFFD}},                      // cut short at the end
                      Utf8Case{"\xC3(", {0xFFFD, '('}},                      // a lead byte without its follower
                      Utf8Case{"\xC0\xAF", {0xFFFD, 0xFFFD}},                // an overlong '/'
                      Utf8Case{"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},    // a surrogate
                      Utf8Case{"\xED\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD}},    // the last surrogate
                      Utf8Case{"\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},  // either side of them
                      Utf8Case{"\x7F\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", {0x7F, 0x80, 0x800, 0x10000}},  // each length's first
                      Utf8Case{"\xDF\xBF\xEF\xBF\xBF", {0x7FF, 0xFFFF}},           // and its last
                      Utf8Case{"\xE0\x9F\xBF", {0xFFFD, 0xFFFD, 0xFFFD}},    // overlong in three bytes
                      Utf8Case{"\xF0\x8F\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // overlong in four
                      Utf8Case{"\xF4\x8F\xBF\xBF", {0x10FFFF}},             // the last code point
                      Utf8Case{"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past it
                      Utf8Case{"\xF8\x88\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // five bytes
                      Utf8Case{"", {}}),
    ::mr::test::ReadableCaseName());

class TextLines : public ::testing::Test {
protected:
    // Loads the font once for the whole suite rather than baking an atlas for each test.
    static void SetUpTestSuite() { ASSERT_TRUE(atlas.Load(GlPainter::FontPath(false))) << GlPainter::FontPath(false); }
    // Gives one character per code point, with '#' for anything outside ASCII, so that lines
    // compare as plain strings.
    static std::string Text(const TextLayout::Line& line) {
        std::string s;
        for (uint32_t c : line.codePoints) s += c < 128 ? char(c) : '#';
        return s;
    }
    // Static because SetUpTestSuite runs before any fixture object exists.
    static inline GlyphAtlas atlas;
};

TEST_F(TextLines, BreakAtSpacesSoThatEveryLineFits) {
    // The limit is measured from the text itself, so the test does not depend on the font's exact
    // metrics. The extra 1 leaves room for rounding but not for another word.
    float wide = TextLayout::Width(atlas, DecodeUtf8("the corners stay"), 40);
    auto lines = TextLayout::Lines(atlas, "the corners stay crisp while the middle stretches", 40, wide + 1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Text(lines[0]), "the corners stay");
    for (auto& l : lines) {
        EXPECT_LE(l.width, wide + 1) << Text(l);
        // The space at a break is dropped and must not trail on the line before it.
        EXPECT_NE(Text(l).back(), ' ');
    }
}

TEST_F(TextLines, KeepLineFeedsAndEmptyLines) {
    // A width of 0 sets no limit, so only the line feeds split the text. The two in a row must
    // leave an empty middle line of width 0.
    auto lines = TextLayout::Lines(atlas, "Fuel\n\nTime", 40, 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Text(lines[0]), "Fuel");
    EXPECT_EQ(lines[1].width, 0);
    EXPECT_EQ(Text(lines[2]), "Time");
}

TEST_F(TextLines, BreakAWordLongerThanALine) {
    // Room for four letters and a sliver, so ten without a space must split into 4, 4 and 2.
    float width = TextLayout::Width(atlas, DecodeUtf8("WWWW"), 40);
    auto lines = TextLayout::Lines(atlas, "WWWWWWWWWW", 40, width + 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Text(lines[0]), "WWWW");
    EXPECT_EQ(Text(lines[2]), "WW");
}

TEST_F(TextLines, WidthGrowsWithTheSizeAndUnknownGlyphsStillTakeRoom) {
    float small = TextLayout::Width(atlas, DecodeUtf8("Garage"), 20);
    float large = TextLayout::Width(atlas, DecodeUtf8("Garage"), 40);
    // Width scales linearly with the size; the tolerance is one percent of the larger width.
    EXPECT_NEAR(large, 2 * small, 0.01f * large);
    EXPECT_GT(TextLayout::Width(atlas, {0x4E2D}, 40), 0) << "drawn as '?'";
    // The euro sign and the em dash must have glyphs of their own, not the fallback.
    EXPECT_NE(atlas.Find(0x20AC), nullptr);
    EXPECT_NE(atlas.Find(0x2014), nullptr);
}

TEST(GlyphAtlasFonts, AMissingFontIsRefused) {
    GlyphAtlas atlas;
    // After a failed load the atlas must still answer queries: it reports itself as not loaded and
    // finds no glyph, even for a plain letter.
    EXPECT_FALSE(atlas.Load("/no/such/font.ttf"));
    EXPECT_FALSE(atlas.loaded());
    EXPECT_EQ(atlas.Find('A'), nullptr);
}

}  // namespace
}  // namespace mr
