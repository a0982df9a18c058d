// Trimming a quad to the part of its picture that shows: the picture lands on
// the same place as before (each trimmed corner carries the picture
// coordinate the whole quad had there), the trimmed quad lies inside the
// whole one and holds all of the part that shows; a picture that shows
// nothing there draws nothing. The shown part comes from the picture's alpha
// with one texel around it for the linear filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "device/gl/PictureQuad.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

// The picture coordinate a whole quad puts at a point (the quad a parallelogram).
Vec2 PictureAt(const PictureQuad& q, Vec2 p) {
    Vec2 across = q.corners[1] - q.corners[0], up = q.corners[3] - q.corners[0], d = p - q.corners[0];
    float det = across.x * up.y - across.y * up.x;
    float s = (d.x * up.y - d.y * up.x) / det, t = (across.x * d.y - across.y * d.x) / det;
    return {q.u0 + (q.u1 - q.u0) * s, q.v1 + (q.v0 - q.v1) * t};
}

struct TrimCase {
    const char* label;
    PictureQuad quad;
    PictureCoverage shown;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.label; }

class TrimmedQuad : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedQuad, KeepsThePictureWhereItWasOverLessArea) {
    const TrimCase& c = GetParam();
    PictureQuad trimmed = c.quad;
    ASSERT_TRUE(trimmed.Trim(c.shown));
    const float uv[4][2] = {
        {trimmed.u0, trimmed.v1}, {trimmed.u1, trimmed.v1}, {trimmed.u1, trimmed.v0}, {trimmed.u0, trimmed.v0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 was = PictureAt(c.quad, trimmed.corners[i]);
        EXPECT_NEAR(was.x, uv[i][0], 1e-5f) << "corner " << i;
        EXPECT_NEAR(was.y, uv[i][1], 1e-5f) << "corner " << i;
        // Inside the whole quad: its picture coordinate lies within the whole quad's.
        EXPECT_GE(was.x, std::min(c.quad.u0, c.quad.u1) - 1e-5f);
        EXPECT_LE(was.x, std::max(c.quad.u0, c.quad.u1) + 1e-5f);
        EXPECT_GE(was.y, std::min(c.quad.v0, c.quad.v1) - 1e-5f);
        EXPECT_LE(was.y, std::max(c.quad.v0, c.quad.v1) + 1e-5f);
    }
    // Holds the shown part of what the whole quad showed.
    float lo = std::max(c.shown.u0, std::min(c.quad.u0, c.quad.u1));
    float hi = std::min(c.shown.u1, std::max(c.quad.u0, c.quad.u1));
    EXPECT_NEAR(std::min(trimmed.u0, trimmed.u1), lo, 1e-5f);
    EXPECT_NEAR(std::max(trimmed.u0, trimmed.u1), hi, 1e-5f);
    lo = std::max(c.shown.v0, std::min(c.quad.v0, c.quad.v1));
    hi = std::min(c.shown.v1, std::max(c.quad.v0, c.quad.v1));
    EXPECT_NEAR(std::min(trimmed.v0, trimmed.v1), lo, 1e-5f);
    EXPECT_NEAR(std::max(trimmed.v0, trimmed.v1), hi, 1e-5f);
}

PictureQuad Square(float x, float y, float side) {
    return {{Vec2{x, y}, Vec2{x + side, y}, Vec2{x + side, y + side}, Vec2{x, y + side}}};
}
PictureQuad Turned() {   // a unit square turned by 30 degrees around (5, 5)
    float c = 0.8660254f, s = 0.5f;
    auto p = [&](float x, float y) { return Vec2{5 + x * c - y * s, 5 + x * s + y * c}; };
    return {{p(-0.5f, -0.5f), p(0.5f, -0.5f), p(0.5f, 0.5f), p(-0.5f, 0.5f)}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrimmedQuad,
    ::testing::Values(
        TrimCase{"item in the middle of its picture", Square(100, 200, 144), {false, 0.25f, 0.125f, 0.75f, 0.5f}},
        TrimCase{"turned sprite", Turned(), {false, 0.1f, 0.3f, 0.6f, 0.9f}},
        TrimCase{"mirrored picture", [] { PictureQuad q = Square(0, 0, 10); std::swap(q.u0, q.u1); return q; }(),
                 {false, 0.2f, 0, 0.5f, 1}},
        TrimCase{"slice showing part of the picture",
                 [] {
                     PictureQuad q = Square(50, 50, 40);
                     q.u0 = 0.5f;
                     q.u1 = 0.75f;
                     q.v0 = 0;
                     q.v1 = 0.25f;
                     return q;
                 }(),
                 {false, 0.6f, 0.1f, 1, 1}},
        TrimCase{"filled bar cut at six tenths",
                 [] { PictureQuad q{{Vec2{0, 0}, Vec2{60, 0}, Vec2{60, 10}, Vec2{0, 10}}}; q.u1 = 0.6f; return q; }(),
                 {false, 0, 0, 1, 1}}),
    ::mr::test::ReadableCaseName());

TEST(TrimmedQuadNothing, ShowsWhereThePictureHasNoAlphaThere) {
    PictureQuad corner = Square(0, 0, 8);
    corner.u1 = 0.25f;
    corner.v1 = 0.25f;
    EXPECT_FALSE(corner.Trim({false, 0.4f, 0.4f, 0.6f, 0.6f})) << "a slice outside the shown part";
    PictureQuad whole = Square(0, 0, 8);
    EXPECT_FALSE(whole.Trim({false, 0, 0, 0, 0})) << "a picture without alpha anywhere";
}

TEST(TrimmedQuadWhole, StaysWholeWhenItIsNoParallelogramOrAllShows) {
    PictureQuad skewed{{Vec2{0, 0}, Vec2{10, 0}, Vec2{12, 9}, Vec2{0, 10}}};
    PictureQuad before = skewed;
    EXPECT_TRUE(skewed.Trim({false, 0.4f, 0.4f, 0.6f, 0.6f}));
    EXPECT_EQ(skewed.corners, before.corners);
    PictureQuad full = Square(3, 4, 5);
    EXPECT_TRUE(full.Trim({true, 0, 0, 1, 1}));
    EXPECT_EQ(full.corners, Square(3, 4, 5).corners);
}

// A picture of w x h with alpha only in the given pixels.
Image WithAlphaAt(int w, int h, std::initializer_list<std::pair<int, int>> pixels, uint8_t alpha = 255) {
    Image image(w, h);
    for (auto [x, y] : pixels) image.At(x, y)[3] = alpha;
    return image;
}

TEST(PictureCoverageOf, IsThePixelsWithAlphaAndOneTexelAround) {
    PictureCoverage c = PictureCoverage::Of(WithAlphaAt(10, 20, {{3, 5}, {6, 12}}, 1));
    EXPECT_FALSE(c.opaque);
    EXPECT_FLOAT_EQ(c.u0, 2 / 10.f);
    EXPECT_FLOAT_EQ(c.u1, 8 / 10.f);
    EXPECT_FLOAT_EQ(c.v0, 4 / 20.f);
    EXPECT_FLOAT_EQ(c.v1, 14 / 20.f);
    PictureCoverage edge = PictureCoverage::Of(WithAlphaAt(4, 4, {{0, 0}, {3, 3}}));
    EXPECT_EQ((std::array{edge.u0, edge.v0, edge.u1, edge.v1}), (std::array{0.f, 0.f, 1.f, 1.f}))
        << "the margin stops at the picture's edges";
    EXPECT_TRUE(PictureCoverage::Of(Image(4, 4)).empty());
    Image solid(3, 2);
    for (size_t i = 3; i < solid.rgba.size(); i += 4) solid.rgba[i] = 255;
    PictureCoverage full = PictureCoverage::Of(solid);
    EXPECT_TRUE(full.opaque);
    EXPECT_FALSE(full.empty());
    EXPECT_FALSE(PictureCoverage::Of(WithAlphaAt(2, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 254)).opaque);
}

}  // namespace
}  // namespace mr
