// Cost of one level start on a 60 x 30 maze with 6 enemy cars, full item pools
// and a chapter of road props (goal: under 1 ms, no visible hitch).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "level/PoolManager.h"
#include "engine/contacts/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/data/Storage.h"
#include "engine/draw/Tilemap.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/CameraController.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelEnd.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"

namespace {

using namespace mr;

// Every call makes a new Tile with only its name filled in. The constructor below calls it once
// for road and once for wall and hands the same two pointers to all 1,800 cells, so filling the
// maze allocates two tiles, not one per cell.
TilePtr NamedTile(const std::string& name) {
    auto t = std::make_shared<Tile>();
    t->name = name;
    return t;
}

// Builds one item object under `parent` and returns a pointer to its ItemCollect component. The
// object hangs in the parent's tree, so the caller borrows the pointer and must not delete it. The
// sprite is added before the item because the item's spriteRenderer is wired to it by hand.
ItemCollect* ItemTemplate(GameObject& parent, const std::string& tag) {
    GameObject& o = parent.AddChild(tag);
    o.tag = tag;
    o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    auto& sprite = o.AddComponent<SpriteRenderer>();
    auto& item = o.AddComponent<ItemCollect>();
    item.spriteRenderer = &sprite;
    return &item;
}

// The main scene's level managers and one maze level, ready for level starts.
struct BenchLevel {
    // `level` and `camera` point at components created inside this scene, so they are usable only
    // as long as it lives.
    Scene scene{"Main"};
    LevelManager* level = nullptr;
    CameraController* camera = nullptr;

    // Wires by hand what the level start needs: managers and session first, then texts, maze,
    // enemies and pools. Objects are created before the pointers that refer to them, and Connect
    // and Begin stay at the end.
    explicit BenchLevel(int roadProps) {
        // Clock and random seed are shared by the whole process. Resetting both here lets the run
        // with 6 props and the run with 40 begin from the same state.
        Time::Reset();
        Random::Seed(1);
        Storage::SetDataDirectory((std::filesystem::temp_directory_path() / "mazerally-level-bench").string());
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        GameObject& managers = scene.CreateObject("Managers");
        session.events = &managers.AddComponent<EventManager>();
        level = &managers.AddComponent<LevelManager>();
        session.level = level;
        session.sounds = &managers.AddComponent<SoundManager>();
        auto& game = managers.AddComponent<GameManager>();
        game.currentChapter = 0;
        session.game = &game;
        session.joystick = &managers.AddComponent<JoystickHelper>();
        level->levelEnd = &managers.AddComponent<LevelEnd>();
        session.outcome = level->levelEnd;
        camera = &scene.CreateObject("Camera").AddComponent<CameraController>();
        session.camera = camera;
        GameObject& keepers = scene.CreateObject("Keepers");
        keepers.SetActive(false);
        auto& wallet = keepers.AddComponent<PlayerWallet>();
        wallet.livesCount = 3;
        auto& records = keepers.AddComponent<CarRecords>();
        // The first car starts with 30 of at most 40 units of fuel, so three quarters full.
        records.cars[0].fuelCount = 30;
        records.cars[0].maxCountFuel = 40;
        session.wallet = &wallet;
        session.cars = &records;

        GameObject& ui = scene.CreateObject("GameLevel");
        level->LivesText = &ui.AddChild("Lives").AddComponent<UIText>();
        level->TimeText = &ui.AddChild("Time").AddComponent<UIText>();
        level->fuelPercentText = &ui.AddChild("Fuel").AddComponent<UIText>();
        level->FlagsCountText = &ui.AddChild("Flags").AddComponent<UIText>();
        level->PointsCountText = &ui.AddChild("Points").AddComponent<UIText>();
        level->FuelSlider = &ui.AddChild("FuelBar").AddComponent<UIImage>();

        GameObject& levelObj = scene.CreateObject("Level1");
        auto& helper = levelObj.AddComponent<LevelHelper>();
        helper.barrier = &levelObj.AddChild("Parking").AddChild("Barrier");
        GameObject& grid = levelObj.AddChild("Grid");
        Tilemap& road = grid.AddChild("RoadMap").AddComponent<Tilemap>();
        Tilemap& walls = grid.AddChild("Walls").AddComponent<Tilemap>();
        helper.propsMap = &grid.AddChild("Props").AddComponent<Tilemap>();
        helper.roadMap = &road;
        helper.wallMap = &walls;
        TilePtr roadTile = NamedTile("road"), wallTile = NamedTile("wall");
        // Roads on every odd row and every fourth column; walls elsewhere.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                // The outermost ring, columns 0 and 59 and rows 0 and 29, stays wall whatever the
                // road pattern says.
                bool border = x == 0 || y == 0 || x == 59 || y == 29;
                // Row 3 is road from x = 1 to 58, while row 4 is road only at x = 1, 5, 9 and so
                // on up to 57; those columns join the long rows. That gives 14 x 58 + 14 x 15 =
                // 1,022 road cells and 778 walls.
                bool isRoad = !border && (y % 2 == 1 || x % 4 == 1);
                (isRoad ? road : walls).SetTile({x, y, 0}, isRoad ? roadTile : wallTile);
            }
        // This cell lies in the right border and is therefore wall; the cell listed next, x = 58,
        // is road because row 15 is odd. Changing the maze size or pattern means choosing both
        // again.
        helper.blockTile = {59, 15, 0};
        helper.roadBlockTiles = {{58, 15, 0}};
        for (int e = 0; e < 6; ++e) {
            GameObject& enemy = levelObj.AddChild("Enemy" + std::to_string(e));
            for (int look = 0; look < 4; ++look) enemy.AddChild("Look" + std::to_string(look));
            auto& motion = enemy.AddComponent<EnemyMotion>();
            for (int w = 0; w < 4; ++w) {
                GameObject& point = levelObj.AddChild("Waypoint");
                // Enemy e gets the points x = 1, 5, 9, 13 on row 1 + 2e, so enemy 5 uses row 11.
                // Read as cells, these are all road. The points are children of the level, not of
                // the enemy that drives between them.
                point.transform.SetPosition({float(1 + 4 * w), float(1 + 2 * e), 0});
                motion.targets.push_back(&point);
            }
            helper.enemyMotions.push_back(&motion);
        }

        auto& pools = managers.AddComponent<PoolManager>();
        session.pools = &pools;
        GameObject& templates = scene.CreateObject("Templates");
        templates.SetActive(false);
        pools.countItems = 12;
        pools.itemParent = &scene.CreateObject("Items");
        // The one figure that differs between the two registered runs; it comes from the
        // benchmark's argument.
        pools.countRoadProps = roadProps;
        pools.flagPrefab = ItemTemplate(templates, "Flag");
        pools.clockPrefab = ItemTemplate(templates, "Clock");
        pools.fuelPrefab = ItemTemplate(templates, "Fuel");
        pools.rudderPrefab = ItemTemplate(templates, "Rudder");
        pools.carburetorPrefab = ItemTemplate(templates, "Carburetor");
        pools.rearViewMirrorPrefab = ItemTemplate(templates, "RearViewMirror");
        PoolManager::ChapterProps chapter;
        chapter.generateChapter = true;
        chapter.randomCount = 4;
        chapter.wallTiles = {NamedTile("wall_a"), NamedTile("wall_b"), NamedTile("wall_c")};
        chapter.propsTiles = {NamedTile("decor_a"), NamedTile("decor_b")};
        chapter.roadPropsParent = &scene.CreateObject("RoadProps");
        chapter.roadItemsPrefabs = {&templates.AddChild("Cone"), &templates.AddChild("Tyre")};
        // The chapter is copied into the list here, so its fields have to be filled in before this
        // line.
        pools.chapterProps.push_back(chapter);

        // The list, the active level and the helper must all refer to the same level object.
        level->levelsObj = {&levelObj};
        level->activeLevel = &levelObj;
        level->levelHelper = &helper;
        level->player = &levelObj.AddChild("Car");
        level->wallBlockTile = NamedTile("parking_closed");
        // Connect comes after the last session pointer, `pools`, has been set, and the scene
        // begins only once everything is in place.
        session.Connect();
        scene.Begin();
    }
};

// A level start as from the menu: the camera bounds are taken again, then the run is left.
void RunStarts(benchmark::State& state) {
    // Built once, outside the timed loop, so the figure leaves out scene construction and each
    // iteration starts the level again in the same scene.
    BenchLevel bench(int(state.range(0)));
    for (auto _ : state) {
        bench.camera->SetEnabled(false);
        bench.level->StartLevel();
        bench.level->EndLevel();   // as a lost run or the menu does, so handlers do not pile up
        benchmark::DoNotOptimize(bench.level->itemInScene.data());
    }
}

// A level start, with the wallet saved to its file as every level start does.
void BM_StartLevelWithWalletSave(benchmark::State& state) { RunStarts(state); }
// The arguments 6 and 40 are road prop counts, so comparing the two results shows what extra props
// cost. Results are in microseconds: the 1 ms goal reads as 1,000, and the time includes EndLevel
// as well as the start.
BENCHMARK(BM_StartLevelWithWalletSave)->Arg(6)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
