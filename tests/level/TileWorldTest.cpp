// Reading the road and wall tilemaps into the tile world, and the camera bounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/LevelWorld.h"
#include "level/InitializeGridManager.h"

namespace mr::test {
namespace {

bool Contains(const std::vector<Vec3>& list, Vec3 v) { return std::find(list.begin(), list.end(), v) != list.end(); }

TEST(TileWorld, RoadListKeepsVisitingOrderLessItemAndBlockCells) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    std::vector<Vec3> taken = world.ItemCells();
    std::vector<Vec3> expected;
    for (Vec3 cell : world.roadCells)
        if (!Contains(taken, cell) && !Contains(world.helper->roadBlockTiles, cell)) expected.push_back(cell);
    EXPECT_EQ(world.level->roadTiles.vector, expected);
    EXPECT_EQ(world.level->roadTiles.name.size(), expected.size());
    EXPECT_TRUE(std::all_of(world.level->roadTiles.name.begin(), world.level->roadTiles.name.end(),
                            [](const std::string& n) { return n == "road"; }));
}

TEST(TileWorld, ARoadNotNamedRoadMapIsReadAsWalls) {
    LevelWorld::Options options = LevelWorld::Stocked();
    options.roadName = "Road";
    LevelWorld world(options);
    world.Begin();
    world.level->StartLevel();
    EXPECT_TRUE(world.level->roadTiles.vector.empty());
    EXPECT_TRUE(world.level->itemInScene.empty());
    EXPECT_TRUE(world.level->roadPropsInScene.empty());
    for (Vec3 cell : world.roadCells) EXPECT_TRUE(Contains(world.level->wallTiles, cell));
}

TEST(TileWorld, TilesHoldTheWallRecordsOfTheLastPass) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.walls->SetTile({-2, 0, 0}, world.wallTile);
    size_t wallCount = world.walls->TileCount();
    world.level->StartLevel();
    const auto& tiles = world.level->tiles;
    EXPECT_EQ(tiles.size(), wallCount);
    for (const auto& [where, record] : tiles) {
        EXPECT_TRUE(world.walls->HasTile(record.LocalPlace));
        EXPECT_EQ(record.TilemapMember, world.walls);
        EXPECT_EQ(record.Cost, 1);
        EXPECT_EQ(where, (Vec3{float(record.LocalPlace.x), float(record.LocalPlace.y), 0}));
    }
    ASSERT_TRUE(tiles.count({-2, 0, 0}));
    EXPECT_EQ(tiles.at({-2, 0, 0}).Name, "-2,0");
    ASSERT_TRUE(tiles.count({21, 3, 0}));
    EXPECT_EQ(tiles.at({21, 3, 0}).Name, "21,3");
    EXPECT_EQ(tiles.at({21, 3, 0}).TileBase, world.wallTile);   // read before the repaint
    // Every wall cell with a tile is listed once; the block cell is taken out when the chapter decorates.
    EXPECT_EQ(world.level->wallTiles.size(), wallCount - 1);
    EXPECT_FALSE(Contains(world.level->wallTiles, world.helper->blockTile));
}

TEST(TileWorld, ClearWallPropsEmptiesTheListsOnly) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    size_t decorations = world.props->TileCount();
    world.level->ClearWallPropsInScene();
    EXPECT_TRUE(world.level->wallTiles.empty());
    EXPECT_TRUE(world.level->roadTiles.vector.empty());
    EXPECT_TRUE(world.level->roadTiles.name.empty());
    EXPECT_EQ(world.props->TileCount(), decorations);
    EXPECT_FALSE(world.level->roadPropsInScene.empty());
}

TEST(TileWorld, CameraBoundsFromRoadNarrowedByRoadBlocks) {
    // The road spans x 1..20 and y 1..8: bounds 8, 13, 2, 7 before the road blocks.
    struct Case {
        std::vector<Vec3> blocks;
        float minX, maxX, minY, maxY;
        std::vector<std::string> rows = {};   // a map of its own, its 'X' cells the blocks
    };
    // Road x 1..20 and y 1..8, and two block cells alone at x 21: the bounds include them.
    const std::vector<std::string> blocksOutermost = {
        "#######################",
        "#....................##",
        "#....................##",
        "#....................##",
        "#....................##",
        "#....................X#",
        "#....................XB",
        "#....................##",
        "##...................##",   // the first road cell is not the leftmost
        "#######################",
    };
    const Case cases[] = {
        {{}, 8, 13, 2, 7},
        {{{8, 5, 0}}, 9, 13, 2, 7},
        {{{13, 5, 0}}, 8, 12, 2, 7},
        {{{3, 2, 0}}, 8, 13, 4, 7},
        {{{3, 7, 0}}, 8, 13, 2, 5},
        {{{8, 2, 0}}, 9, 13, 2, 7},              // the first rule that applies, only
        {{{8, 5, 0}, {9, 6, 0}}, 10, 13, 2, 7},  // compared with the bound as it stands
        {{{1, 8, 0}, {20, 5, 0}}, 8, 13, 2, 7},  // at the road's edge, but on no bound
        {{}, 8, 14, 2, 7, blocksOutermost},       // taken before the blocks leave the road list
    };
    for (const Case& c : cases) {
        LevelWorld::Options options = LevelWorld::Stocked();
        if (!c.rows.empty()) options.rows = c.rows;
        LevelWorld world(options);
        world.Begin();
        if (c.rows.empty()) world.helper->roadBlockTiles = c.blocks;
        world.level->StartLevel();
        EXPECT_EQ(world.camera->MinX, c.minX);
        EXPECT_EQ(world.camera->MaxX, c.maxX);
        EXPECT_EQ(world.camera->MinY, c.minY);
        EXPECT_EQ(world.camera->MaxY, c.maxY);
        EXPECT_TRUE(world.camera->enabled);
        EXPECT_EQ(world.camera->currentPlayer, world.car);
    }
}

TEST(TileWorld, AnEnabledCameraKeepsItsBoundsAndCar) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.camera->SetEnabled(true);
    world.camera->MinX = 99;
    world.camera->currentPlayer = nullptr;
    world.level->StartLevel();
    EXPECT_EQ(world.camera->MinX, 99);
    EXPECT_EQ(world.camera->currentPlayer, nullptr);
}

TEST(TileWorld, GridsAreAllZeroOfTheirSize) {
    InitializeGridManager holder;
    EXPECT_EQ(holder.gridManager.width, 20);
    EXPECT_EQ(holder.gridManager.height, 20);
    GridManager grid(3, 5);
    ASSERT_EQ(grid.gridArray.size(), 3u);
    for (const auto& column : grid.gridArray) EXPECT_EQ(column, std::vector<int32_t>(5, 0));
}

}  // namespace
}  // namespace mr::test
