// Tilemaps: cells centred on whole world points, rounding halves upward, bounds that never shrink, flags,
// the walk over the occupied cells in order.
#include <memory>
#include <string>

#include "SceneTest.h"
#include "engine/draw/Tilemap.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

// Drives one tile map through its own calls and reads back what it holds. Points become cells and
// cells become points, tiles are put in and taken out, and the flags, the bounds and the walk are
// compared after each series of SetTile calls. Tiles are shared by pointer, so one tile can fill
// many cells, while flags are kept per cell and outlast a replaced tile. The map hangs on an
// object in the base fixture's scene, and that object's position shifts the conversions both ways.
TilePtr MakeTile(const std::string& name, int flags = 0) {
    auto t = std::make_shared<Tile>();
    t->name = name;
    t->flags = flags;
    return t;
}

class TilemapTest : public SceneTest {
protected:
    // The order of these two members matters: `grid` is made in the base's scene and `map` is then
    // added to it, so swapping them would use `grid` before it is bound.
    GameObject& grid = scene.CreateObject("RoadMap");
    Tilemap& map = grid.AddComponent<Tilemap>();
};

struct CellCase {
    Vec3 world;
    Vec3Int cell;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.world.x << "," << c.world.y; }

class WorldToCellTest : public TilemapTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(WorldToCellTest, AWorldPointFallsInTheCellOfTheNearestWholeNumbersHalvesGoingUp) {
    EXPECT_EQ(map.WorldToCell(GetParam().world), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Points, WorldToCellTest,
                         ::testing::Values(CellCase{{0, 0}, {0, 0, 0}}, CellCase{{0.49f, 0.49f}, {0, 0, 0}},
                                           CellCase{{0.5f, 0}, {1, 0, 0}}, CellCase{{-0.5f, 0}, {0, 0, 0}},
                                           CellCase{{-0.51f, 0}, {-1, 0, 0}}, CellCase{{1.5f, -1.5f}, {2, -1, 0}},
                                           CellCase{{-2.5f, 3.5f}, {-2, 4, 0}}, CellCase{{7, -12}, {7, -12, 0}}), ::mr::test::ReadableCaseName());

TEST_F(TilemapTest, CellToWorldGivesTheCellsWholePointOffsetByTheMapsObject) {
    EXPECT_EQ(map.CellToWorld({3, -4, 0}), (Vec3{3, -4, 0}));
    grid.transform.localPosition = {10, 20};
    EXPECT_EQ(map.CellToWorld({3, -4, 0}), (Vec3{13, 16, 0}));
    // The object's position comes off before the rounding: 13.4 - 10 = 3.4 gives 3, and 15.6 - 20
    // = -4.4 gives -4.
    EXPECT_EQ(map.WorldToCell({13.4f, 15.6f}), (Vec3Int{3, -4, 0}));
}

TEST_F(TilemapTest, TilesAreSetReadAndClearedByCell) {
    TilePtr road = MakeTile("road_town");
    map.SetTile({1, 2, 0}, road);
    EXPECT_TRUE(map.HasTile({1, 2, 0}));
    EXPECT_EQ(map.GetTile({1, 2, 0}), road);
    EXPECT_EQ(map.GetTile({1, 2, 0})->name, "road_town");
    EXPECT_FALSE(map.HasTile({2, 1, 0}));
    EXPECT_EQ(map.GetTile({2, 1, 0}), nullptr);
    map.SetTile({1, 2, 0}, nullptr);
    EXPECT_FALSE(map.HasTile({1, 2, 0}));
    EXPECT_EQ(map.TileCount(), 0u);
}

TEST_F(TilemapTest, BoundsHoldEveryTileEverSetWithTheUpperEndsExcludedAndDoNotShrink) {
    EXPECT_EQ(map.cellBounds().size, (Vec3Int{0, 0, 0}));
    TilePtr road = MakeTile("road");
    map.SetTile({0, 2, 0}, road);    // neither end first
    map.SetTile({3, 4, 0}, road);
    map.SetTile({-2, 1, 0}, road);
    BoundsInt b = map.cellBounds();
    EXPECT_EQ(b.position, (Vec3Int{-2, 1, 0}));
    // Columns -2 to 3 make 6, rows 1 to 4 make 4, and the single layer counts as 1; the empty map
    // above has 0 there too.
    EXPECT_EQ(b.size, (Vec3Int{6, 4, 1}));
    EXPECT_EQ(b.max(), (Vec3Int{4, 5, 1})) << "one past the last cell";
    map.SetTile({3, 4, 0}, nullptr);
    map.SetTile({-2, 1, 0}, nullptr);
    EXPECT_EQ(map.cellBounds().position, b.position);
    EXPECT_EQ(map.cellBounds().size, b.size);
}

TEST_F(TilemapTest, ACellTakesItsTilesFlagsAndKeepsFlagsOnlyWhileItHoldsATile) {
    map.SetTile({0, 0, 0}, MakeTile("wall", 4));
    EXPECT_EQ(map.GetTileFlags({0, 0, 0}), 4);
    map.AddTileFlags({0, 0, 0}, 1);
    // Adding 1 to the tile's 4 leaves both bits set, 5, while SetTileFlags below replaces the
    // whole value with 2.
    EXPECT_EQ(map.GetTileFlags({0, 0, 0}), 5);
    map.SetTileFlags({0, 0, 0}, 2);
    EXPECT_EQ(map.GetTileFlags({0, 0, 0}), 2);
    map.SetTileFlags({9, 9, 0}, 3);
    map.AddTileFlags({9, 9, 0}, 3);
    EXPECT_EQ(map.GetTileFlags({9, 9, 0}), 0) << "an empty cell has no flags";
    map.SetTile({0, 0, 0}, nullptr);
    EXPECT_EQ(map.GetTileFlags({0, 0, 0}), 0);
    map.SetTile({0, 0, 0}, MakeTile("road", 0));
    EXPECT_EQ(map.GetTileFlags({0, 0, 0}), 0) << "a cleared cell forgets its flags";
}

TEST_F(TilemapTest, CellsAreWalkedByLayerThenRowThenColumnWhateverOrderTheyWereSetIn) {
    TilePtr road = MakeTile("road"), wall = MakeTile("wall", 2);
    // Column 5 leads the walk because its row, -3, is the lowest; {0, 0, 1} comes last because the
    // layer is compared before the row.
    const Vec3Int cells[] = {{3, 1, 0}, {-1, 2, 0}, {0, 0, 1}, {2, 1, 0}, {5, -3, 0}, {0, 1, 0}, {4, 2, 0}};
    for (Vec3Int c : cells) map.SetTile(c, road);
    map.SetTile({2, 1, 0}, wall);      // replaced: keeps its place and the road's flags
    map.SetTile({4, 2, 0}, nullptr);   // cleared: gone from the walk
    std::string walk;
    for (const auto& [cell, tile] : map.Cells())
        walk += std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z) + ":" + tile->name + " ";
    EXPECT_EQ(walk, "5,-3,0:road 0,1,0:road 2,1,0:wall 3,1,0:road -1,2,0:road 0,0,1:road ");
    EXPECT_EQ(map.TileCount(), 6u);
    EXPECT_EQ(map.GetTileFlags({2, 1, 0}), 0) << "a replaced tile leaves the cell's flags";
}

}  // namespace
}  // namespace mr::test
