// The item pools, their placement on free road cells, clearing and the dissolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/LevelWorld.h"
#include "engine/platform/Time.h"

namespace mr::test {
namespace {

// Plays level starts on a stocked LevelWorld and follows the pooled items through them: made
// hidden, shown on free road cells, cleared, and faded out when collected. The pools own a fixed
// set of objects that each start reuses, so much of what is checked is that nothing from an
// earlier start shows through. Begin has to run before the pools are read, and StartLevel before
// the level's lists hold anything. The Dissolve tests drive the fade frame by frame, with the
// routine run by another behaviour than the item itself.
bool Contains(const std::vector<Vec3>& list, Vec3 v) { return std::find(list.begin(), list.end(), v) != list.end(); }

TEST(Items, PoolsAreMadeOnceHiddenUnderTheItemParentWithTheirOwnRenderers) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    PoolManager& pools = *world.pools;
    const std::pair<const std::vector<ItemCollect*>*, const char*> kinds[] = {
        {&pools.flagsPool, "Flag"}, {&pools.clocksPool, "Clock"}, {&pools.fuelsPool, "Fuel"},
        {&pools.carburetorPool, "Carburetor"}, {&pools.rudderPool, "Rudder"}, {&pools.rearViewMirrorPool, "RearViewMirror"},
    };
    for (auto [pool, tag] : kinds) {
        SCOPED_TRACE(tag);
        // Eleven is also the highest count a start draws for a kind, so a stocked pool can meet
        // the largest draw.
        ASSERT_EQ(pool->size(), 11u);
        for (ItemCollect* item : *pool) {
            EXPECT_EQ(item->gameObject->tag, tag);
            EXPECT_EQ(item->gameObject->parent, pools.itemParent);
            EXPECT_FALSE(item->gameObject->activeSelf());
            EXPECT_EQ(item->spriteRenderer, item->gameObject->GetComponent<SpriteRenderer>());
        }
    }
    // Six pools of 11 make 66, listed in the order they were made, which is not the order of
    // placement: flags come first there.
    ASSERT_EQ(pools.items.size(), 66u);
    EXPECT_EQ(pools.items.front(), pools.fuelsPool.front());   // jerry cans are made first
    EXPECT_EQ(pools.items.back(), pools.rearViewMirrorPool.back());
    ASSERT_EQ(pools.chapterProps[0].roadProps.size(), 5u);
    for (GameObject* prop : pools.chapterProps[0].roadProps) {
        EXPECT_EQ(prop->parent, pools.chapterProps[0].roadPropsParent);
        EXPECT_FALSE(prop->activeSelf());
    }
}

TEST(Items, CountsInRangeOnDistinctFreeRoadCellsInKindOrder) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    std::map<std::string, std::set<int>> counts;   // the counts each kind was given
    // Forty starts give each count in a range ample chance to turn up, which the comparison after
    // the loop demands.
    for (int run = 0; run < 40; ++run) {
        world.level->StartLevel();
        LevelManager& l = *world.level;
        const std::pair<int, const char*> kinds[] = {
            {l.maxCountFlagInLevel, "Flag"}, {l.countClockInScene, "Clock"}, {l.countFuelInScene, "Fuel"},
            {l.countCarburetorInScene, "Carburetor"}, {l.countRudderInScene, "Rudder"}, {l.countRearViewMirror, "RearViewMirror"},
        };
        // Walks the level's list once across all kinds: with 9 flags and 7 clocks, places 0 to 8
        // must be flags and 9 to 15 clocks.
        size_t at = 0;
        for (auto [count, tag] : kinds) {
            counts[tag].insert(count);
            for (int i = 0; i < count; ++i, ++at) {
                ASSERT_LT(at, l.itemInScene.size());
                EXPECT_EQ(l.itemInScene[at]->gameObject->tag, tag);
            }
        }
        // Nothing may follow the last kind.
        EXPECT_EQ(l.itemInScene.size(), at);
        std::vector<Vec3> cells = world.ItemCells();
        std::set<std::pair<float, float>> distinct;
        for (Vec3 cell : cells) {
            distinct.insert({cell.x, cell.y});
            EXPECT_TRUE(Contains(world.roadCells, cell));
            EXPECT_FALSE(Contains(world.helper->roadBlockTiles, cell));
            // A cell given to an item has to be gone from the list of free road cells, or
            // something placed later could land on it.
            EXPECT_FALSE(Contains(l.roadTiles.vector, cell));
        }
        // The set drops repeats, so equal sizes mean that no two items share a cell.
        EXPECT_EQ(distinct.size(), cells.size());
    }
    // Whole sets are compared, so both ends of a range must be reached and nothing outside it
    // drawn.
    const std::set<int> flagRange{8, 9, 10, 11}, otherRange{7, 8, 9, 10, 11};
    for (const auto& [tag, seen] : counts) EXPECT_EQ(seen, tag == "Flag" ? flagRange : otherRange) << tag;
    EXPECT_EQ(counts.size(), 6u);
}

TEST(Items, EveryStartUsesTheFirstItemsOfEachPoolAndHidesTheRest) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    for (int run = 0; run < 6; ++run) {
        world.level->StartLevel();
        LevelManager& l = *world.level;
        const std::pair<const std::vector<ItemCollect*>*, int> kinds[] = {
            {&world.pools->flagsPool, l.maxCountFlagInLevel}, {&world.pools->clocksPool, l.countClockInScene},
            {&world.pools->fuelsPool, l.countFuelInScene}, {&world.pools->carburetorPool, l.countCarburetorInScene},
            {&world.pools->rudderPool, l.countRudderInScene}, {&world.pools->rearViewMirrorPool, l.countRearViewMirror},
        };
        for (auto [pool, count] : kinds)
            for (int i = 0; i < int(pool->size()); ++i) {
                ItemCollect* item = (*pool)[size_t(i)];
                // With a count of 8, items 0 to 7 are shown and 8 to 10 hidden. Over several
                // starts this also catches an item left shown by an earlier, larger count.
                EXPECT_EQ(item->gameObject->activeSelf(), i < count) << "item " << i << " of " << count;
                bool listed = std::find(l.itemInScene.begin(), l.itemInScene.end(), item) != l.itemInScene.end();
                EXPECT_EQ(listed, i < count);
            }
    }
}

TEST(Items, APoolSmallerThanTheCountPlacesWhatItHas) {
    LevelWorld::Options options = LevelWorld::Stocked();
    options.countItems = 5;   // fewer than any count drawn
    LevelWorld world(options);
    world.Begin();
    world.level->StartLevel();
    // Counts start at 7, so each of the six kinds runs out at 5 and the level goes on with 30
    // items.
    EXPECT_EQ(world.level->itemInScene.size(), 6u * 5);
}

TEST(Items, ClearingHidesItemsAndPropsAndDropsTheirFlags) {
    LevelWorld world(LevelWorld::Stocked());
    world.Begin();
    world.level->StartLevel();
    // Copies are kept because clearing empties the level's own lists, while the pooled objects
    // live on and can still be inspected.
    std::vector<ItemCollect*> placed = world.level->itemInScene;
    std::vector<GameObject*> propsPlaced = world.level->roadPropsInScene;
    // Set by hand, so that clearing has a raised flag to drop.
    placed[0]->collisionPlayerCar = true;
    world.level->ClearItems();
    EXPECT_TRUE(world.level->itemInScene.empty());
    EXPECT_TRUE(world.level->roadPropsInScene.empty());
    for (ItemCollect* item : placed) {
        EXPECT_FALSE(item->gameObject->activeSelf());
        EXPECT_FALSE(item->collisionPlayerCar);
    }
    for (GameObject* prop : propsPlaced) EXPECT_FALSE(prop->activeSelf());
}

// Starts each test with the first flag placed and its fade already begun. The flag is taken from
// the pool's front, which every start uses, so a new level start is bound to reuse the very item
// that is fading.
class Dissolve : public ::testing::Test {
protected:
    LevelWorld world{LevelWorld::Stocked()};
    ItemCollect* item = nullptr;
    Vec3 cell;

    void SetUp() override {
        world.Begin();
        world.level->StartLevel();
        item = world.pools->flagsPool[0];
        cell = item->gameObject->transform.position();
        // Collected: the routine runs on another behaviour, as on the car's.
        world.helper->StartCoroutine(item->DissolveSprite(true));
    }
    // Reads the amount the material was given, so a test can tell it apart from the item's own
    // dissolveAmount.
    float Shown() const { return item->spriteRenderer->material.GetFloat("_DissolveAmount"); }
};

TEST_F(Dissolve, FadesOverOneSecondThenHides) {
    EXPECT_TRUE(item->collisionPlayerCar);
    const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1};
    // The first frame shows 0, as no time has been added yet, and the fifth reaches 1 with the
    // item still active. It takes a sixth frame to hide it.
    for (float amount : expected) {
        world.Frame(0.25f);
        EXPECT_FLOAT_EQ(item->dissolveAmount, amount);
        EXPECT_FLOAT_EQ(Shown(), amount);
        EXPECT_TRUE(item->collisionPlayerCar);
        EXPECT_TRUE(item->gameObject->activeSelf());
        EXPECT_EQ(item->gameObject->transform.position(), cell);
    }
    world.Frame(0.25f);
    EXPECT_FALSE(item->collisionPlayerCar);
    EXPECT_FALSE(item->gameObject->activeSelf());
    EXPECT_EQ(world.scene.RunningRoutines(world.helper), 0);
}

TEST_F(Dissolve, HeldWhileTimeStandsStill) {
    world.Frame(0.25f);
    world.Frame(0.25f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.25f);
    // Frames still run here but carry no time. The fade stays at 0.25, then goes on to 0.5 from
    // where it was held.
    Time::timeScale = 0;
    for (int i = 0; i < 5; ++i) world.Frame(0.25f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.25f);
    EXPECT_TRUE(item->gameObject->activeSelf());
    Time::timeScale = 1;
    world.Frame(0.25f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.5f);
}

TEST_F(Dissolve, ALevelStartDuringTheFadeEndsItAfterOneMoreStep) {
    world.Frame(0.25f);
    world.Frame(0.25f);
    world.Frame(0.25f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.5f);
    // The start does not stop the running routine; it resets the item under it.
    world.level->StartLevel();
    // The first flag is placed again at once, fresh.
    EXPECT_TRUE(item->gameObject->activeSelf());
    EXPECT_FALSE(item->collisionPlayerCar);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0);
    EXPECT_FLOAT_EQ(Shown(), 0) << "the material drawn fresh too";
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.1f);   // the one step left over
    EXPECT_EQ(world.scene.RunningRoutines(world.helper), 0);
    // The routine is over, so the amount stays at 0.1 and the flag placed anew is not hidden by
    // the old fade.
    world.Frame(0.25f);
    EXPECT_FLOAT_EQ(item->dissolveAmount, 0.1f);
    EXPECT_TRUE(item->gameObject->activeSelf());
}

}  // namespace
}  // namespace mr::test
