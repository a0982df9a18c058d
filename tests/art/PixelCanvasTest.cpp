/*
 * Draws small shapes on canvases of a few pixels and reads single pixels back to check coverage,
 * blending, shadows, outlines, gradients, erasing and turning. Each test makes its own canvas,
 * draws, then looks at the result through Pixels() or takes it with Release(), so no state passes
 * between tests. Sample points are chosen well inside or outside a shape unless the edge itself is
 * tested, and tolerances leave room for rounding to 8 bits.
 */
#include "art/PixelCanvas.h"

#include <gtest/gtest.h>

#include "ArtTestImages.h"

namespace mr {
namespace {

using arttest::AlphaAt;

TEST(PixelCanvas, CircleHasSolidInsideClearOutsideAndPartialRim) {
    PixelCanvas c(40, 40);
    const float r = 12.3f;
    c.Circle({20, 20}, r, Color::White());
    const Image& img = c.Pixels();
    EXPECT_EQ(AlphaAt(img, 20, 20), 255);
    EXPECT_EQ(AlphaAt(img, 2, 2), 0);
    int partial = 0;
    // Alpha summed as a fraction of 255 measures the drawn area in pixels. For r = 12.3 the true
    // area is about 475.3, and the sum may differ by 2 percent, about 9.5 pixels.
    double coverage = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            int a = AlphaAt(img, x, y);
            partial += a > 0 && a < 255;
            coverage += a / 255.0;
        }
    EXPECT_GT(partial, 40) << "the rim should be anti-aliased all round";
    EXPECT_NEAR(coverage, 3.14159265 * r * r, 0.02 * 3.14159265 * r * r);
}

struct BlendCase {
    const char* name;
    Color under;       // background pixel
    Color over;        // colour drawn on top with full coverage
    Color expected;    // resulting straight-alpha colour
};

class CanvasBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CanvasBlend, CompositesStraightAlpha) {
    const BlendCase& k = GetParam();
    PixelCanvas c(1, 1);
    c.Clear(k.under);
    c.Blend(0, 0, k.over, 1);
    const uint8_t* p = c.Pixels().At(0, 0);
    EXPECT_NEAR(p[0], k.expected.r * 255, 1.5);
    EXPECT_NEAR(p[1], k.expected.g * 255, 1.5);
    EXPECT_NEAR(p[2], k.expected.b * 255, 1.5);
    EXPECT_NEAR(p[3], k.expected.a * 255, 1.5);
}

// HalfRedOverHalfBlue shows the full sum: alpha is 0.5 + 0.5 * 0.5 = 0.75, red is 0.5 / 0.75 = 2/3
// and blue is 0.25 / 0.75 = 1/3. Without the division by the resulting alpha, colours over a
// transparent background would darken.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasBlend,
    ::testing::Values(
        BlendCase{"HalfRedOverBlue", {0, 0, 1, 1}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
        BlendCase{"HalfRedOverNothingStaysRed", {0, 0, 0, 0}, {1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}},
        BlendCase{"HalfRedOverHalfBlue", {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {2 / 3.f, 0, 1 / 3.f, 0.75f}},
        BlendCase{"OpaqueReplaces", {0.2f, 0.9f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 1}},
        BlendCase{"ClearLeavesPixel", {0.2f, 0.4f, 0.6f, 0.8f}, {1, 1, 1, 0}, {0.2f, 0.4f, 0.6f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCanvas, PartialCoverageScalesAlpha) {
    PixelCanvas c(1, 1);
    c.Blend(0, 0, Color{0, 1, 0, 1}, 0.25f);
    // A quarter of 255 is 63.75. The green channel stays at 255 because coverage changes alpha and
    // not the colour.
    EXPECT_NEAR(AlphaAt(c.Pixels(), 0, 0), 64, 1);
    EXPECT_EQ(c.Pixels().At(0, 0)[1], 255);
}

TEST(PixelCanvas, DropShadowFallsDownRightSoftAndFaint) {
    PixelCanvas c(48, 48);
    c.RoundRect({14, 14, 30, 30}, 0, Color::White());
    // The shadow is cast from what is already drawn, so the shape comes first. The square from 14
    // to 30 moves to 18 to 34, which puts (32, 32) in the shadow but outside the shape, and (12,
    // 12) outside both. Strength 0.25 limits alpha to about 64.
    c.DropShadow({4, 4}, 4, 0.25f);
    const Image& img = c.Pixels();
    int belowRight = AlphaAt(img, 32, 32), aboveLeft = AlphaAt(img, 12, 12);
    EXPECT_GT(belowRight, 10);
    EXPECT_LE(belowRight, 65);
    EXPECT_LT(aboveLeft, belowRight);
    EXPECT_LT(img.At(32, 32)[0], 10) << "the shadow is black";
    EXPECT_EQ(AlphaAt(img, 22, 22), 255) << "the shape stays on top";
    EXPECT_EQ(img.At(22, 22)[0], 255);
}

TEST(PixelCanvas, RoundedCornerIsCutAndOutlineIsDarker) {
    PixelCanvas c(40, 40);
    c.RoundRect({4, 4, 36, 36}, 10, Color::White(), Outline{Color::Black(), 2});
    const Image& img = c.Pixels();
    // The centre of this pixel is about 13.4 from the corner's arc centre at (14, 14), beyond the
    // radius of 10.
    EXPECT_EQ(AlphaAt(img, 4, 4), 0) << "the corner is rounded away";
    EXPECT_EQ(AlphaAt(img, 20, 4), 255);
    EXPECT_LT(img.At(20, 4)[0], 60) << "the edge carries the outline";
    EXPECT_EQ(img.At(20, 20)[0], 255) << "the inside keeps the fill";
}

TEST(PixelCanvas, GradientRunsBetweenItsPoints) {
    PixelCanvas c(32, 4);
    c.RoundRect({0, 0, 32, 4}, 0, Paint::Linear({0, 0}, Color::Black(), {32, 0}, Color::White()));
    const Image& img = c.Pixels();
    EXPECT_LT(img.At(0, 2)[0], 12);
    EXPECT_GT(img.At(31, 2)[0], 243);
    // Colour is taken at the pixel centre: 16.5 / 32 * 255 is about 131.
    EXPECT_NEAR(img.At(16, 2)[0], 131, 6);
}

TEST(PixelCanvas, EraseRemovesWhereTheMaskIsOpaque) {
    PixelCanvas c(8, 1), mask(8, 1);
    c.Clear(Color::White());
    mask.RoundRect({0, 0, 4, 1}, 0, Color::White());
    c.Erase(mask.Pixels());
    EXPECT_EQ(AlphaAt(c.Pixels(), 1, 0), 0);
    EXPECT_EQ(AlphaAt(c.Pixels(), 6, 0), 255);
}

TEST(PixelCanvas, DrawTurnedQuarterTurnMovesTheTopToTheRight) {
    PixelCanvas src(9, 9), dst(9, 9);
    src.RoundRect({3, 0, 6, 3}, 0, Color::White());
    // With y pointing down, a positive quarter turn is clockwise. The square's centre (4.5, 1.5)
    // lies 3 above the pivot and lands 3 to its right at (7.5, 4.5), inside pixel (7, 4).
    dst.DrawTurned(src.Pixels(), {4.5f, 4.5f}, 1, 3.14159265f / 2);
    EXPECT_GT(AlphaAt(dst.Pixels(), 7, 4), 200);
    EXPECT_EQ(AlphaAt(dst.Pixels(), 4, 1), 0);
}

TEST(PixelCanvas, ReleaseHandsOverAScaledSprite) {
    PixelCanvas c(5, 3);
    ImagePtr img = c.Release(128);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 5);
    EXPECT_EQ(img->height, 3);
    EXPECT_EQ(img->rgba.size(), 5u * 3 * 4);
    EXPECT_FLOAT_EQ(img->pixelsPerUnit, 128);
}

}  // namespace
}  // namespace mr
