#include "LevelWorld.h"

#include "support/RuntimeReset.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/Collider2D.h"
#include "engine/Instance.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace mr::test {

namespace {

TilePtr MakeTile(const std::string& name) {
    auto t = std::make_shared<Tile>();
    t->name = name;
    return t;
}

// An item template: tag, contact shape, a dissolving sprite and the item behaviour.
ItemCollect* MakeItemTemplate(GameObject& parent, const std::string& tag) {
    GameObject& o = parent.AddChild(tag + "Template");
    o.tag = tag;
    o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.material.shader = "dissolve";
    auto& item = o.AddComponent<ItemCollect>();
    item.spriteRenderer = &sprite;
    return &item;
}

}  // namespace

LevelWorld::LevelWorld(const Options& opt) {
    ResetRuntime(data.path);
    Random::Seed(opt.seed);
    roadTile = MakeTile("road");
    wallTile = MakeTile("wall");
    closingTile = MakeTile("parking_closed");
    chapterWalls = {MakeTile("wall_a"), MakeTile("wall_b")};
    chapterDecor = {MakeTile("decor_a"), MakeTile("decor_b"), MakeTile("decor_c")};

    GameObject& managers = scene.CreateObject("Managers");
    bus = &managers.AddComponent<EventManager>();
    level = &managers.AddComponent<LevelManager>();
    sound = &managers.AddComponent<SoundManager>();
    game = &managers.AddComponent<GameManager>();
    joystick = &managers.AddComponent<JoystickHelper>();
    GameObject& clock = scene.CreateObject("ClockSound");
    sound->notEnoughTime = &clock.AddComponent<AudioSource>();
    sound->notEnoughTime->clip = std::make_shared<AudioClip>(AudioClip{"clock", 44100, std::vector<int16_t>(4410, 0)});

    GameObject& view = scene.CreateObject("Camera");
    camera = &view.AddComponent<CameraController>();
    camera->enabled = false;

    GameObject& keepers = scene.CreateObject("Keepers");
    keepers.SetActive(false);
    wallet = &keepers.AddComponent<SavedData>();
    wallet->livesCount = opt.lives;
    records = &keepers.AddComponent<DataManager>();
    records->currentCar = 0;
    records->cars[0].fuelCount = opt.carFuel;
    records->cars[0].maxCountFuel = opt.carTank;

    GameObject& ui = scene.CreateObject("GameLevel");
    livesText = &ui.AddChild("Lives").AddComponent<UIText>();
    timeText = &ui.AddChild("Time").AddComponent<UIText>();
    fuelText = &ui.AddChild("Fuel").AddComponent<UIText>();
    flagsText = &ui.AddChild("Flags").AddComponent<UIText>();
    pointsText = &ui.AddChild("Points").AddComponent<UIText>();
    fuelBar = &ui.AddChild("FuelBar").AddComponent<UIImage>();
    gameOver = &ui.AddChild("GameOver").AddComponent<Animator>();
    auto panel = std::make_shared<AnimatorController>();
    panel->states = {{"Closed", nullptr, 1}, {"Open", nullptr, 1}};
    panel->defaultState = "Closed";
    panel->transitions = {{"", "Open", {{AnimatorCondition::Trigger, "Open"}}, false, 1}};
    gameOver->controller = panel;
    game->gameOverPanel = gameOver;
    game->currentChapter = 0;

    // The level: child 0 the parking, child 1 the three tilemaps, then the car and enemies.
    levelObj = &scene.CreateObject("Level1");
    helper = &levelObj->AddComponent<LevelHelper>();
    GameObject& parking = levelObj->AddChild("Parking");
    helper->barrier = &parking.AddChild("Barrier");
    GameObject& grid = levelObj->AddChild("Grid");
    road = &grid.AddChild(opt.roadName).AddComponent<Tilemap>();
    walls = &grid.AddChild("Walls").AddComponent<Tilemap>();
    props = &grid.AddChild("Props").AddComponent<Tilemap>();
    int height = int(opt.rows.size());
    for (int r = height - 1; r >= 0; --r) {
        int y = height - 1 - r;
        const std::string& row = opt.rows[size_t(r)];
        for (int x = 0; x < int(row.size()); ++x) {
            Vec3Int cell{x, y, 0};
            char c = row[size_t(x)];
            if (c == '#' || c == 'B') walls->SetTile(cell, wallTile);
            if (c == '.' || c == 'X') {
                road->SetTile(cell, roadTile);
                roadCells.push_back({float(x), float(y), 0});
            }
            if (c == 'X') helper->roadBlockTiles.push_back({float(x), float(y), 0});
            if (c == 'B') {
                blockCell = cell;
                helper->blockTile = {float(x), float(y), 0};
            }
        }
    }
    car = &levelObj->AddChild("Car");
    car->tag = "Player";
    helper->carPlayer = car;
    for (int e = 0; e < opt.enemies; ++e) {
        GameObject& enemy = levelObj->AddChild("Enemy" + std::to_string(e));
        enemy.tag = "Enemy";
        for (int look = 0; look < 3; ++look) enemy.AddChild("Look" + std::to_string(look));
        auto& motion = enemy.AddComponent<EnemyMotion>();
        for (int w = 0; w < 2; ++w) {
            GameObject& point = levelObj->AddChild("Waypoint" + std::to_string(e) + "_" + std::to_string(w));
            point.transform.SetPosition({float(2 + e), float(1 + 3 * w), 0});
            motion.targets.push_back(&point);
        }
        enemy.transform.SetPosition({10, 5, 0});
        enemies.push_back(&motion);
        helper->enemyMotions.push_back(&motion);
    }

    // Pools: six item templates, one chapter with two road-prop templates.
    pools = &managers.AddComponent<PoolManager>();
    GameObject& templates = scene.CreateObject("Templates");
    templates.SetActive(false);
    pools->countItems = opt.countItems;
    pools->itemParent = &scene.CreateObject("Items");
    pools->countRoadProps = opt.countRoadProps;
    pools->flagPrefab = MakeItemTemplate(templates, "Flag");
    pools->clockPrefab = MakeItemTemplate(templates, "Clock");
    pools->fuelPrefab = MakeItemTemplate(templates, "Fuel");
    pools->rudderPrefab = MakeItemTemplate(templates, "Rudder");
    pools->carburetorPrefab = MakeItemTemplate(templates, "Carburetor");
    pools->rearViewMirrorPrefab = MakeItemTemplate(templates, "RearViewMirror");
    PoolManager::ChapterProps chapter;
    chapter.generateChapter = opt.generateChapter;
    chapter.randomCount = opt.randomCount;
    chapter.wallTiles = chapterWalls;
    chapter.propsTiles = chapterDecor;
    chapter.roadPropsParent = &scene.CreateObject("RoadProps");
    chapter.roadItemsPrefabs = {&templates.AddChild("Cone"), &templates.AddChild("Tyre")};
    pools->chapterProps.push_back(chapter);

    level->levelsObj = {levelObj};
    level->activeLevel = levelObj;
    level->levelHelper = helper;
    level->player = car;
    level->wallBlockTile = closingTile;
    level->LivesText = livesText;
    level->TimeText = timeText;
    level->FuelProcentText = fuelText;
    level->FlagsCountText = flagsText;
    level->PointsCountText = pointsText;
    level->FuelSlider = fuelBar;

    scene.Begin();
    RegisterInstance(SavedData::instance, wallet);
    RegisterInstance(DataManager::instance, records);
}

void LevelWorld::Step(float dt) {
    Time::Advance(dt);
    scene.Frame();
}

std::vector<Vec3> LevelWorld::ItemCells() const {
    std::vector<Vec3> cells;
    for (ItemCollect* item : level->itemInScene) cells.push_back(item->gameObject->transform.position());
    return cells;
}

}  // namespace mr::test
