// Road props, wall repaint and decoration, the parking, and reproducible runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "support/LevelWorld.h"

namespace mr::test {
namespace {

// Checks how a start dresses the level: props turned and set on free road cells, walls repainted
// and decorated, the parking closed until the last flag. The block cell, where the parking is
// shut, runs through most of these tests, as it must hold the closing tile after each start and is
// passed over by repaint and decoration. Several tests start one world repeatedly, because the
// tilemaps keep what earlier starts did to them. The last compares whole runs by seed.
bool Contains(const std::vector<Vec3>& list, Vec3 v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The props tilemap's cells and tile names.
std::map<Vec3Int, std::string> Decorations(const Tilemap& map) {
    // Names are copied into a map of their own, so the result stays as it was when a later start
    // changes the tilemap.
    std::map<Vec3Int, std::string> out;
    for (const auto& [cell, tile] : map.Cells()) out[cell] = tile->name;
    return out;
}

TEST(Props, RoadPropsTurnWholeDegreesOnFreeRoadCells) {
    LevelWorld::Options options = LevelWorld::Stocked();
    // Forty props over five starts give 200 angles, enough to expect more than 100 different ones
    // out of the 270 possible.
    options.countRoadProps = 40;
    LevelWorld world(options);
    world.Begin();
    std::set<int> angles;
    for (int run = 0; run < 5; ++run) {
        world.level->StartLevel();
        std::vector<Vec3> items = world.ItemCells();
        // All pooled props are placed, in the order of the pool.
        ASSERT_EQ(world.level->roadPropsInScene, world.pools->chapterProps[0].roadProps);
        for (GameObject* prop : world.level->roadPropsInScene) {
            EXPECT_TRUE(prop->activeSelf());
            float z = prop->transform.eulerAngles().z;
            // Equal to its own floor means a whole number of degrees, and the range allowed is 0
            // to 269.
            EXPECT_EQ(z, std::floor(z));
            EXPECT_GE(z, 0);
            EXPECT_LE(z, 269);
            angles.insert(int(z));
            Vec3 at = prop->transform.position();
            EXPECT_TRUE(Contains(world.roadCells, at));
            EXPECT_FALSE(Contains(items, at));
            EXPECT_FALSE(Contains(world.helper->roadBlockTiles, at));
        }
    }
    EXPECT_GT(angles.size(), 100u);   // spread over the whole range
    EXPECT_GT(*angles.rbegin(), 240);
}

TEST(Props, EveryRoadPropTemplateAndEveryDecorationTileIsUsed) {
    LevelWorld::Options options = LevelWorld::Stocked();
    options.countRoadProps = 40;
    options.randomCount = 1000;   // nearly every wall cell
    LevelWorld world(options);
    world.Begin();
    world.level->StartLevel();
    // Sets of names, so each template and tile has to turn up at least once, and a name outside
    // the chapter's own would fail too.
    std::set<std::string> props, decorations;
    for (GameObject* prop : world.level->roadPropsInScene) props.insert(prop->name);
    for (const auto& [cell, name] : Decorations(*world.props)) decorations.insert(name);
    EXPECT_EQ(props, (std::set<std::string>{"Cone", "Tyre"}));
    EXPECT_EQ(decorations, (std::set<std::string>{"decor_a", "decor_b", "decor_c"}));
}

TEST(Props, LastFlagOpensTheParkingAndEveryStartClosesIt) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    for (int run = 0; run < 3; ++run) {
        world.level->StartLevel();
        EXPECT_TRUE(world.helper->barrier->activeSelf());
        EXPECT_EQ(world.walls->GetTile(world.blockCell), world.closingTile);
        int flags = world.level->maxCountFlagInLevel;
        // Collects all flags but one: with 8 in the level the parking must still be shut after 7.
        for (int f = 1; f < flags; ++f) world.level->CollectFlags(1);
        EXPECT_TRUE(world.helper->barrier->activeSelf());
        EXPECT_TRUE(world.walls->HasTile(world.blockCell));
        world.level->CollectFlags(1);
        EXPECT_FALSE(world.helper->barrier->activeSelf());
        EXPECT_FALSE(world.walls->HasTile(world.blockCell));
        EXPECT_EQ(world.flagsText->text, std::to_string(flags) + "/" + std::to_string(flags));
        // Adds no flag, yet the count is still full, so the parking is asked to open a second
        // time.
        world.level->CollectFlags(0);   // opening an open parking changes nothing
        EXPECT_FALSE(world.helper->barrier->activeSelf());
        EXPECT_FALSE(world.walls->HasTile(world.blockCell));
    }
}

TEST(Props, RepaintUsesTheChapterSetAndTheBlockCellEndsClosed) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    std::set<std::string> used;
    for (const auto& [cell, tile] : world.walls->Cells()) {
        // The closing tile is not one of the chapter's wall tiles, so this cell is checked apart
        // from the repaint.
        if (cell == world.blockCell) {
            EXPECT_EQ(tile, world.closingTile);
            continue;
        }
        EXPECT_TRUE(tile == world.chapterWalls[0] || tile == world.chapterWalls[1]) << tile->name;
        used.insert(tile->name);
    }
    // Both wall tiles of the set must be in use, which a repaint stuck on one of them would fail.
    EXPECT_EQ(used.size(), 2u);
}

TEST(Props, DecorationOnlyOnWallsNeverOnTheBlockCellAndOnlyGrows) {
    LevelWorld::Options options = LevelWorld::Stocked();
    options.randomCount = 1000;   // nearly every wall cell
    LevelWorld world(options);
    world.Begin();
    std::map<Vec3Int, std::string> before;
    for (int run = 0; run < 4; ++run) {
        world.level->StartLevel();
        // Leaves the block cell without its wall for this round, and the next start has to close
        // it again with no decoration on it.
        if (run == 1) {   // a run that ends with the parking open
            for (int f = 0; f < world.level->maxCountFlagInLevel; ++f) world.level->CollectFlags(1);
        }
        std::map<Vec3Int, std::string> now = Decorations(*world.props);
        EXPECT_FALSE(now.count(world.blockCell));
        for (const auto& [cell, name] : now) EXPECT_TRUE(world.walls->HasTile(cell) || cell == world.blockCell);
        // Cells decorated after the previous start must still be so. Only the cell is looked up,
        // not which tile it holds.
        for (const auto& [cell, name] : before) EXPECT_TRUE(now.count(cell)) << cell.x << "," << cell.y;
        EXPECT_GT(now.size(), 0u);
        before = now;
    }
}

TEST(Props, DecorationOddsFollowRandomCount) {
    struct Case { int randomCount; double low, high; };
    // The bands fit a share of 1 - 1/n: none at 1 and three quarters at 4, with room for chance. A
    // count of 0 stands apart and decorates nothing.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {4, 0.6, 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.randomCount);
        LevelWorld::Options options = LevelWorld::Stocked();
        options.randomCount = c.randomCount;
        LevelWorld world(options);
        world.Begin();
        // The block cell is left out because it is not decorated, and counting it would lower the
        // share.
        size_t wallCells = world.walls->TileCount() - 1;   // less the block cell
        world.level->StartLevel();
        double share = double(world.props->TileCount()) / double(wallCells);
        EXPECT_GE(share, c.low);
        EXPECT_LE(share, c.high);
    }
}

TEST(Props, AChapterWithoutGenerationKeepsItsWallsButPlacesRoadProps) {
    LevelWorld::Options options = LevelWorld::Stocked();
    options.generateChapter = false;
    LevelWorld world(options);
    world.Begin();
    world.level->StartLevel();
    for (const auto& [cell, tile] : world.walls->Cells())
        EXPECT_EQ(tile, cell == world.blockCell ? world.closingTile : world.wallTile);
    EXPECT_EQ(world.props->TileCount(), 0u);
    EXPECT_TRUE(Contains(world.level->wallTiles, world.helper->blockTile));
    EXPECT_EQ(world.level->roadPropsInScene.size(), 5u);
}

// What a seeded run leaves behind: items, props, enemy looks and both tilemaps.
std::string RunRecord(uint64_t seed) {
    // Builds a whole world from the seed and writes its state into one string, so two runs can be
    // compared at once.
    LevelWorld::Options options = LevelWorld::Stocked();
    options.seed = seed;
    LevelWorld world(options);
    world.Begin();
    std::string out;
    // The second start draws on from where the first left the random numbers, so a difference that
    // appears late is recorded too.
    for (int run = 0; run < 2; ++run) {
        world.level->StartLevel();
        for (Vec3 cell : world.ItemCells()) out += std::to_string(int(cell.x)) + "," + std::to_string(int(cell.y)) + ";";
        for (GameObject* prop : world.level->roadPropsInScene) {
            Vec3 at = prop->transform.position();
            out += prop->name + "@" + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + "/" +
                   std::to_string(int(prop->transform.eulerAngles().z)) + ";";
        }
        for (EnemyMotion* enemy : world.enemies)
            for (int i = 0; i < int(enemy->looks.size()); ++i)
                if (enemy->looks[size_t(i)]->activeSelf()) out += "look" + std::to_string(i) + ";";
        // The last letter of a tile's name is enough to tell it from the others of its set, as
        // with decor_a and decor_b.
        for (const auto& [cell, tile] : world.walls->Cells()) out += tile->name.back();
        for (const auto& [cell, name] : Decorations(*world.props)) out += name.back();
        out += "|";
    }
    return out;
}

TEST(Props, ASeededRunIsReproducible) {
    // Each call makes its own world, so equal records also show that the first run left nothing
    // behind that changes the second.
    EXPECT_EQ(RunRecord(11), RunRecord(11));
    EXPECT_NE(RunRecord(11), RunRecord(12));
}

}  // namespace
}  // namespace mr::test
