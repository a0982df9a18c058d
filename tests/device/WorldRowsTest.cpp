// The rows where a frame's world can show: opaque plain bands of the interface
// the full width across at the top or the bottom take their rows from the
// world (only rows whose middles they cover, so the world is never missing
// where a band leaves a row partly open); translucent, textured, narrower or
// turned quads, bands in the middle and the world's own commands take none.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "device/gl/WorldRows.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

constexpr int kWidth = 200, kHeight = 100;

// An interface quad over the pixel rectangle [x0, x1] x [y0, y1].
DrawCommand Quad(float x0, float y0, float x1, float y1, float alpha = 1) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    c.color.a = alpha;
    return c;
}

struct RowsCase {
    const char* label;
    std::vector<DrawCommand> commands;
    int bottom, top;   // the rows expected: [bottom, top)
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.label; }

DrawCommand Textured() {
    DrawCommand c = Quad(0, 80, kWidth, kHeight);
    c.image = std::make_shared<Image>(4, 4);
    return c;
}
// A top band with one corner moved off its rectangle.
DrawCommand Skewed(int corner, Vec2 by) {
    DrawCommand c = Quad(0, 80, kWidth, kHeight);
    c.corners[size_t(corner)] = c.corners[size_t(corner)] + by;
    return c;
}
DrawCommand InTheWorld() {
    DrawCommand c = Quad(0, 80, kWidth, kHeight);
    c.kind = DrawCommand::Kind::Sprite;
    return c;
}

class WorldRowsOf : public ::testing::TestWithParam<RowsCase> {};

TEST_P(WorldRowsOf, LeaveTheWorldTheRowsNoOpaqueBandCovers) {
    const RowsCase& c = GetParam();
    DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    list.commands = c.commands;
    WorldRows rows = WorldRows::Of(list);
    EXPECT_EQ(rows.bottom, c.bottom);
    EXPECT_EQ(rows.top, c.top);
    EXPECT_EQ(rows.Whole(kHeight), c.bottom == 0 && c.top == kHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldRowsOf,
    ::testing::Values(
        RowsCase{"nothing over the world", {}, 0, kHeight},
        RowsCase{"a band at the top", {Quad(0, 88, kWidth, kHeight)}, 0, 88},
        RowsCase{"a band at the bottom, corners listed the other way", {Quad(kWidth, 12, 0, 0)}, 12, kHeight},
        RowsCase{"both, wider than the screen", {Quad(-5, 90, kWidth + 5, kHeight + 5), Quad(-1, -1, kWidth, 10)}, 10, 90},
        RowsCase{"the lower of two top bands", {Quad(0, 95, kWidth, kHeight), Quad(0, 80, kWidth, kHeight)}, 0, 80},
        RowsCase{"edges between rows keep the rows they leave partly open",
                 {Quad(0, 87.3f, kWidth, kHeight), Quad(0, 0, kWidth, 9.7f)}, 9, 88},
        RowsCase{"a band over the whole screen", {Quad(0, 0, kWidth, kHeight)}, kHeight, 0},
        RowsCase{"translucent", {Quad(0, 80, kWidth, kHeight, 0.99f)}, 0, kHeight},
        RowsCase{"with a picture", {Textured()}, 0, kHeight},
        RowsCase{"a corner moved across or up, each corner in turn",
                 {Skewed(0, {3, 0}), Skewed(0, {0, 3}), Skewed(1, {-3, 0}), Skewed(1, {0, 3}), Skewed(2, {5, 0}),
                  Skewed(2, {0, -3}), Skewed(3, {3, 0}), Skewed(3, {0, -3})},
                 0, kHeight},
        RowsCase{"narrower than the screen", {Quad(1, 80, kWidth, kHeight), Quad(0, 80, kWidth - 1, kHeight)}, 0, kHeight},
        RowsCase{"across the middle", {Quad(0, 40, kWidth, 60)}, 0, kHeight},
        RowsCase{"a pixel short of either edge", {Quad(0, 1, kWidth, 10), Quad(0, 90, kWidth, kHeight - 1)}, 0, kHeight},
        RowsCase{"a world command", {InTheWorld()}, 0, kHeight}),
    test::ReadableCaseName());

}  // namespace
}  // namespace mr
