// A level frame as the engine's drawing list holds it: level 41 reached as a
// player reaches it, drawn back to front (road, walls, props, items, road
// props, enemies, the car, then the level screen), with only what the camera
// and the screen show, and the taps going to what is drawn on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/MainSceneWorld.h"
#include "engine/ui/CanvasStack.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/ui/PointerRouter.h"
#include "engine/platform/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "menus/LevelButton.h"
#include "play/EnemyMotion.h"
#include "save/LevelProgress.h"

namespace mr {
namespace {

// The fixture marks the earlier levels complete, presses the level's button, waits until play
// begins and builds one drawing list from the scene. The tests then only read: a command's index
// is its place in the drawing order, and its source leads back to the object that made it. No test
// advances a frame, so the list and the live scene describe the same moment. Anything that moves
// the scene on needs a new Build before the two are compared.
constexpr int kLevel = 41;

// Whether `o` is `ancestor` or lies under it.
bool Under(const GameObject* o, const GameObject* ancestor) {
    // The walk starts at the object itself, so an object counts as under itself; a null one gives
    // false.
    for (; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

class LevelFrame : public test::MainSceneWorld {
protected:
    // Kept for the whole test, since list holds the address of what Build returns.
    DrawListBuilder builder;
    const DrawList* list = nullptr;

    void SetUp() override {
        // Set before the base SetUp so the scene starts at the same size that Build is given
        // below.
        Screen::width = 2160;
        Screen::height = 1080;
        MainSceneWorld::SetUp();
        auto& complete = session().progress->statusLevelComply;
        // Fills indexes 0 to 39, which are levels 1 to 40, so the vector must hold at least 40
        // entries.
        std::fill(complete.begin(), complete.begin() + (kLevel - 1), true);
        PointerEventData press;
        scene.Find("Level" + std::to_string(kLevel))->GetComponent<LevelButton>()->OnPointerDown(press);
        // Waits at most 600 frames; if the level is still not in play, the assertion after the
        // loop ends the setup and the test body is not run.
        for (int i = 0; i < 600 && session().level->statusCurrentLevel != StatusCurrentLevel::process; ++i)
            Frames(1);
        ASSERT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::process);
        Frames(30);
        list = &builder.Build(scene, 2160, 1080);
    }
    // Position in drawing order of the first command made from `o` itself.
    size_t OwnCommand(const GameObject* o) const {
        for (size_t i = 0; i < list->commands.size(); ++i)
            if (list->commands[i].source == o) return i;
        // With no command of its own the object gets the list's size, one past every real
        // position.
        return list->commands.size();
    }
    // Positions in drawing order of the commands whose object lies under `root`.
    std::vector<size_t> From(const GameObject* root) const {
        // Filled in list order, so front() is the first command drawn and back() the last.
        std::vector<size_t> found;
        for (size_t i = 0; i < list->commands.size(); ++i)
            if (Under(list->commands[i].source, root)) found.push_back(i);
        return found;
    }
};

TEST_F(LevelFrame, DrawsTheWorldBackToFrontThenTheLevelScreen) {
    LevelHelper& level = *session().level->levelHelper;
    ASSERT_TRUE(list->hasCamera);
    ASSERT_GE(list->commands.size(), 3u);
    std::vector<std::string> maps;
    size_t lastMap = 0;
    for (size_t i = 0; i < list->commands.size(); ++i)
        if (list->commands[i].kind == DrawCommand::Kind::Tilemap) {
            maps.push_back(list->commands[i].source->name);
            lastMap = i;
        }
    EXPECT_EQ(maps, (std::vector<std::string>{"RoadMap", "Walls", "Props"}));

    std::vector<size_t> items = From(scene.Find("Items")), car = From(level.carPlayer), enemies;
    for (EnemyMotion* e : level.enemyMotions)
        for (size_t i : From(e->gameObject)) enemies.push_back(i);
    // Gathered enemy by enemy, not in drawing order; sorting makes front() and back() the earliest
    // and latest of them all.
    std::sort(enemies.begin(), enemies.end());
    // front() and back() below must not be called on an empty vector.
    ASSERT_FALSE(items.empty());
    ASSERT_FALSE(enemies.empty());
    ASSERT_FALSE(car.empty());
    EXPECT_GT(items.front(), lastMap);
    EXPECT_LT(items.back(), enemies.front());
    EXPECT_LT(enemies.back(), car.front());

    // The level screen comes after the whole world: counters, the joystick under its handle, the pause button.
    size_t firstInterface = list->commands.size();
    // Starting at the list's size lets every world command pass until the first interface one is
    // met. If that is at 50, a world command at 51 fails.
    for (size_t i = 0; i < list->commands.size(); ++i)
        if (!list->commands[i].InWorld()) firstInterface = std::min(firstInterface, i);
        else EXPECT_LT(i, firstInterface) << "world command after the interface: " << list->commands[i].source->name;
    std::vector<size_t> screen = From(scene.Find("GameLevel"));
    // Everything from firstInterface on belongs to the interface, so equal counts mean that all of
    // it lies under this one screen.
    EXPECT_EQ(screen.size(), list->commands.size() - firstInterface) << "interface commands from off screens";
    for (const char* name : {"Counters", "Joystick", "PauseButton", "TimeText", "FlagsCountText"})
        EXPECT_FALSE(From(scene.Find(name)).empty()) << name;
    GameObject* joystick = scene.Find("Joystick");
    ASSERT_NE(joystick->Find("Handle"), nullptr);
    EXPECT_LT(OwnCommand(joystick), OwnCommand(joystick->Find("Handle")));
}

TEST_F(LevelFrame, HoldsOnlyWhatTheCameraShows) {
    DrawList::View v = list->view;
    int shown = 0, placed = 0;
    for (const DrawCommand& c : list->commands) {
        if (c.kind != DrawCommand::Kind::Sprite) continue;
        ++shown;
        float right = std::max({c.corners[0].x, c.corners[1].x, c.corners[2].x}), left = std::min({c.corners[0].x, c.corners[1].x, c.corners[2].x});
        // Only the horizontal span is compared, and a sprite partly in view passes: with the view
        // from 2 to 18, one from 17 to 19 belongs in the list.
        EXPECT_GT(right, v.centre.x - v.unitsAcross / 2) << c.source->name;
        EXPECT_LT(left, v.centre.x + v.unitsAcross / 2) << c.source->name;
    }
    // Adds 1 for each active item, wherever it lies in the maze.
    for (ItemCollect* item : session().level->itemInScene) placed += item->gameObject->activeInHierarchy();
    EXPECT_GT(shown, 5);
    // The shown count also includes sprites that are not items, so staying below the number of
    // active items proves that some items were left out.
    EXPECT_LT(shown, placed) << "level 41 is wider than the camera: some items lie off screen";
}

TEST_F(LevelFrame, TheTopmostInterfaceUnderATapIsWhatTheRouterHits) {
    std::vector<CanvasStack::Layer> stack = CanvasStack::Of(scene);
    for (const char* name : {"Joystick", "PauseButton"}) {
        Vec2 p = scene.Find(name)->GetComponent<RectTransform>()->ScreenCentre();
        const DrawCommand* top = nullptr;
        for (const DrawCommand& c : list->commands) {
            auto* image = c.source->GetComponent<UIImage>();
            bool under = c.kind == DrawCommand::Kind::Quad && p.x >= c.corners[0].x && p.x <= c.corners[2].x &&
                         p.y >= c.corners[0].y && p.y <= c.corners[2].y;
            // No break here: each later match replaces the earlier one, leaving the last drawn.
            // Images that take no taps are passed over even when drawn above.
            if (under && image && image->raycastTarget) top = &c;
        }
        ASSERT_NE(top, nullptr) << name;
        GameObject* hit = PointerRouter::HitTest(scene, p);
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_EQ(hit, top->source) << name << ": drawn on top " << top->source->name << ", tapped " << hit->name;
        // Hit object and drawn object must also agree on their rank in the canvas stack.
        EXPECT_EQ(CanvasStack::RankOf(stack, *hit), CanvasStack::RankOf(stack, *top->source)) << name;
    }
}

}  // namespace
}  // namespace mr
