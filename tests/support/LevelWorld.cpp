/*
 * Builds a small game level in memory from a text map and a set of options, then lets a caller
 * start it, step it frame by frame and steer it with a simulated pointer. The constructor makes
 * the managers, the canvas, the level and, on request, the pools. Each step leaves pointers in
 * members that later steps read, and the last one hands them to the session. Begin starts the
 * scene, StartRun puts the car on its start and sets the level going, and Step advances the clock
 * and the scene together. The clock and the current ad service outlive a world, so the destructor
 * resets both.
 */
#include "LevelWorld.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/contacts/Collider2D.h"
#include "engine/ui/PointerRouter.h"
#include "engine/platform/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Time.h"
#include "support/RuntimeReset.h"

namespace mr::test {

namespace {

// Each call makes a new tile, so two tiles of the same name are still different pointers and can
// be told apart by identity.
TilePtr MakeTile(const std::string& name) {
    auto tile = std::make_shared<Tile>();
    tile->name = name;
    return tile;
}

// An item template: tag, contact shape, a dissolving sprite and the item behaviour.
ItemCollect* MakeItemTemplate(GameObject& parent, const std::string& tag) {
    GameObject& o = parent.AddChild(tag + "Template");
    o.tag = tag;
    o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.material.shader = "dissolve";
    auto& item = o.AddComponent<ItemCollect>();
    // The behaviour keeps the address of the sprite added just before it, so the sprite has to
    // exist first.
    item.spriteRenderer = &sprite;
    return &item;
}

}  // namespace

// A roomy walled map with two enemies and the item pools. It has no 'S', so the car starts at (0,
// 0), which is the bottom left wall corner, and no 'E', so no goal object is built.
LevelWorld::Options LevelWorld::Stocked() {
    Options options;
    options.rows = {
        "######################",
        "#X...................#",
        "#....................#",
        "#....................#",
        "#...................XB",
        "#....................#",
        "#....................#",
        "#....................#",
        "#....................#",
        "######################",
    };
    options.enemies = 2;
    options.pools = true;
    return options;
}

// Shorthand for a world that needs only a map. The lambda runs before the other constructor is
// entered and fills in the rows and the steering order; every other option keeps its default.
LevelWorld::LevelWorld(const std::vector<std::string>& rows, bool steeringFirst)
    : LevelWorld([&] {
          Options options;
          options.rows = rows;
          options.steeringFirst = steeringFirst;
          return options;
      }()) {}

// The order matters: BuildCanvas sets fields of the game manager, BuildLevel copies the texts and
// the outcome object that BuildCanvas made, BuildPools adds to the managers' object, and
// ConnectSession reads what all of them left behind.
LevelWorld::LevelWorld(const Options& options) {
    ResetRuntime(data.path);
    // Seeded before anything is built, so that whatever is drawn from Random repeats between
    // worlds with equal options.
    Random::Seed(options.seed);
    AdService::SetCurrent(&adService);
    BuildManagers();
    BuildCanvas();
    BuildLevel(options);
    if (options.pools) BuildPools(options);
    ConnectSession();
}

// Every field is filled before Connect is called, and the level is equipped only after that. Until
// this method runs, session->level is not set, which AddEnemy uses to tell construction from later
// calls.
void LevelWorld::ConnectSession() {
    session->events = bus;
    session->sounds = sound;
    session->settings = settings;
    session->wallet = wallet;
    session->cars = records;
    session->progress = progress;
    session->pools = pools;
    session->level = level;
    session->game = game;
    session->outcome = comply;
    session->ads = ads;
    session->camera = camera;
    session->joystick = joystick;
    session->Connect();
    session->EquipLevel(*levelObject);
}

// The current ad service is a process-wide pointer to this world's own object and must not outlive
// it. The clock, which Step moves on, goes back so that the next world does not start with this
// one's time.
LevelWorld::~LevelWorld() {
    AdService::SetCurrent(nullptr);
    Time::Reset();
}

// Gives the player a modest state with room to change either way: 3 of 3 lives, 100 tokens, and
// car 0 owned with 30 of 40 units of fuel. CarRecords must already hold at least one car when it
// is added, as cars[0] is written directly.
void LevelWorld::BuildManagers() {
    session = &scene.CreateObject("Session").AddComponent<GameSession>();
    GameObject& managers = scene.CreateObject("Managers");
    bus = &managers.AddComponent<EventManager>();
    level = &managers.AddComponent<LevelManager>();
    game = &managers.AddComponent<GameManager>();
    game->currentChapter = 0;
    wallet = &managers.AddComponent<PlayerWallet>();
    wallet->livesCount = 3;
    wallet->maxLivesCount = 3;
    wallet->tokensCount = 100;
    records = &managers.AddComponent<CarRecords>();
    records->cars[0].statusCar = true;
    records->cars[0].fuelCount = 30;
    records->cars[0].maxCountFuel = 40;
    records->currentCar = 0;
    progress = &managers.AddComponent<LevelProgress>();
    progress->statusLevelComply = std::vector<bool>(3, false);
    ads = &managers.AddComponent<AdManager>();
    settings = &managers.AddComponent<PlayerSettings>();

    GameObject& sounds = scene.CreateObject("Sounds");
    sound = &sounds.AddComponent<SoundManager>();
    // The order counts: clip 0 is the car's sound, the one set to loop below, and clip 1 is the
    // menu music.
    sound->clips = {&sounds.AddChild("CarSound").AddComponent<AudioSource>(),
                    &sounds.AddChild("MenuMusic").AddComponent<AudioSource>()};
    sound->notEnoughTime = &sounds.AddChild("ClockWarning").AddComponent<AudioSource>();
    for (AudioSource* source : {sound->clips[0], sound->clips[1], sound->notEnoughTime}) {
        auto clip = std::make_shared<AudioClip>();
        clip->samples.assign(44100, 0);   // one second
        source->clip = clip;
    }
    sound->clips[0]->loop = true;

    view = &scene.CreateObject("View");
    camera = &view->AddComponent<CameraController>();
    camera->enabled = false;   // off outside a level run
}

// Needs BuildManagers and BuildCanvas to have run, since the level manager is given their objects
// at the end. The map is read before the car is built because it decides where the car starts.
void LevelWorld::BuildLevel(const Options& options) {
    levelObject = &scene.CreateObject("Level1");
    helper = &levelObject->AddComponent<LevelHelper>();
    // Parking has to be the first child and the grid the second: BuildMaps finds the parking
    // object as child 0 when it places the goal.
    GameObject& parking = levelObject->AddChild("Parking");
    helper->barrier = &parking.AddChild("Barrier");
    roadTile = MakeTile("road");
    wallTile = MakeTile("wall");
    closingTile = MakeTile("parking_closed");
    const Vec2 start = BuildMaps(options.rows, options.roadName);
    BuildCar(start, options.steeringFirst);
    // Each enemy gets a column of its own: enemy 0 goes between (2, 1) and (2, 4), enemy 1 between
    // (3, 1) and (3, 4).
    for (int e = 0; e < options.enemies; ++e)
        AddEnemy({{float(2 + e), 1}, {float(2 + e), 4}}, 2, 3);

    level->levelsObj = {levelObject};
    level->activeLevel = levelObject;
    level->levelHelper = helper;
    level->player = car;
    level->wallBlockTile = closingTile;
    level->levelEnd = comply;
    level->LivesText = livesText;
    level->TimeText = timeText;
    level->fuelPercentText = fuelText;
    level->FlagsCountText = flagsText;
    level->PointsCountText = levelPointsText;
    level->FuelSlider = fuelBar;
}

// The three tilemaps under child 1 from the text map; the car's start.
Vec2 LevelWorld::BuildMaps(const std::vector<std::string>& rows, const std::string& roadName) {
    GameObject& grid = levelObject->AddChild("Grid");
    roadMap = &grid.AddChild(roadName).AddComponent<Tilemap>();
    walls = &grid.AddChild("Walls").AddComponent<Tilemap>();
    props = &grid.AddChild("Props").AddComponent<Tilemap>();
    helper->roadMap = roadMap;
    helper->wallMap = walls;
    helper->propsMap = props;
    Vec2 start{0, 0};   // off the road, where no item lies under the car
    const int height = int(rows.size());
    for (int r = height - 1; r >= 0; --r) {
        // The last row of text is y = 0, so the map looks in the source as it does in the world.
        // In a map of 10 rows, an 'X' at row 1, column 1 becomes cell (1, 8).
        const int y = height - 1 - r;
        const std::string& row = rows[size_t(r)];
        for (int x = 0; x < int(row.size()); ++x) {
            const Vec3Int cell{x, y, 0};
            const Vec3 at{float(x), float(y), 0};
            const char c = row[size_t(x)];
            // 'B' is a wall tile that is also remembered as the block cell; if a map has several,
            // the last one read wins. Neither wall character becomes a road cell.
            if (c == '#' || c == 'B') {
                walls->SetTile(cell, wallTile);
                if (c == 'B') {
                    blockCell = cell;
                    helper->blockTile = at;
                }
                continue;
            }
            // Every other character is road, including 'S', 'X', 'E' and unknown ones. Cells are
            // listed from the bottom row up and from left to right.
            roadMap->SetTile(cell, roadTile);
            roadCells.push_back(at);
            if (c == 'S') start = at.xy();
            if (c == 'X') helper->roadBlockTiles.push_back(at);
            if (c == 'E') {
                goal = &levelObject->GetChild(0)->AddChild("EndLevel");
                goal->transform.SetPosition(at);
                goal->AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
            }
        }
    }
    return start;
}

void LevelWorld::BuildCar(Vec2 start, bool steeringFirst) {
    car = &levelObject->AddChild("Car");
    car->tag = "Player";
    car->transform.SetPosition(start);
    car->AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    // The scene steps behaviours in the order they were added.
    if (steeringFirst) steering = &car->AddComponent<MovementCar>();
    mover = &car->AddComponent<MazeMover>();
    if (!steeringFirst) steering = &car->AddComponent<MovementCar>();
    player = &car->AddComponent<Player>();
    helper->carPlayer = car;
    helper->mazeMover = mover;
    helper->movementCar = steering;
    helper->playerStartPos = {start.x, start.y, 0};
}

// Six item templates and one chapter with two road-prop templates.
void LevelWorld::BuildPools(const Options& options) {
    chapterWalls = {MakeTile("wall_a"), MakeTile("wall_b")};
    chapterDecor = {MakeTile("decor_a"), MakeTile("decor_b"), MakeTile("decor_c")};
    // The pools sit on the same object as the other managers, reached through the event manager.
    pools = &bus->gameObject->AddComponent<PoolManager>();
    GameObject& templates = scene.CreateObject("Templates");
    // The parent is switched off before the templates are hung under it, so that they serve as
    // patterns and not as things in play.
    templates.SetActive(false);
    pools->countItems = options.countItems;
    pools->itemParent = &ItemRoot();
    pools->countRoadProps = options.countRoadProps;
    pools->flagPrefab = MakeItemTemplate(templates, "Flag");
    pools->clockPrefab = MakeItemTemplate(templates, "Clock");
    pools->fuelPrefab = MakeItemTemplate(templates, "Fuel");
    pools->rudderPrefab = MakeItemTemplate(templates, "Rudder");
    pools->carburetorPrefab = MakeItemTemplate(templates, "Carburetor");
    pools->rearViewMirrorPrefab = MakeItemTemplate(templates, "RearViewMirror");
    PoolManager::ChapterProps chapter;
    chapter.generateChapter = options.generateChapter;
    chapter.randomCount = options.randomCount;
    chapter.wallTiles = chapterWalls;
    chapter.propsTiles = chapterDecor;
    chapter.roadPropsParent = &scene.CreateObject("RoadProps");
    chapter.roadItemsPrefabs = {&templates.AddChild("Cone"), &templates.AddChild("Tyre")};
    // The vector takes a copy, so the chapter must be complete by this point; later changes to the
    // local would be lost.
    pools->chapterProps.push_back(chapter);
}

void LevelWorld::BuildCanvas() {
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();

    GameObject& stick = canvas->AddChild("Joystick");
    joystickRect = &stick.AddComponent<RectTransform>();
    joystickRect->Set({0, 0}, {300, 300}, {300, 300});
    joystick = &stick.AddComponent<JoystickHelper>();
    joystick->joystickBG = &stick.AddComponent<UIImage>();
    GameObject& handle = stick.AddChild("Handle");
    handleRect = &handle.AddComponent<RectTransform>();
    handleRect->Set({0.5f, 0.5f}, {0, 0}, {100, 100});
    joystick->joystick = &handle.AddComponent<UIImage>();

    GameObject& counters = canvas->AddChild("GameLevel");
    livesText = AddText(counters, "Lives");
    timeText = AddText(counters, "Time");
    fuelText = AddText(counters, "Fuel");
    flagsText = AddText(counters, "Flags");
    levelPointsText = AddText(counters, "Points");
    fuelBar = &counters.AddChild("FuelBar").AddComponent<UIImage>();

    winPanel = AddPanel(*canvas, "WinPanel");
    GameObject& winObject = *winPanel->gameObject;
    pointsDisplay = &winObject.AddChild("Points");
    pointsText = &pointsDisplay->AddComponent<UIText>();
    tokensDisplay = &winObject.AddChild("Tokens");
    tokensText = &tokensDisplay->AddComponent<UIText>();
    summaryText = &winObject.AddChild("Summary").AddComponent<UIText>();
    nextButton = AddPanel(winObject, "NextLevelButton");
    menuButton = AddPanel(winObject, "WinMenuButton");

    GameObject& outcome = canvas->AddChild("Outcome");
    // BuildLevel passes this object on as the level's end, one reason the canvas is built before
    // the level.
    comply = &outcome.AddComponent<LevelEnd>();
    comply->pointsCount = pointsText;
    comply->tokensCount = tokensText;
    comply->summary = summaryText;
    comply->animator = winPanel;
    comply->buttons = {nextButton, menuButton};
    comply->points = pointsDisplay;
    comply->tokens = tokensDisplay;

    gameOverPanel = AddPanel(*canvas, "GameOverPanel");
    game->gameOverPanel = gameOverPanel;
    game->ButtonsMoreNullLives = &gameOverPanel->gameObject->AddChild("ButtonsMoreNullLives");
    game->ButtonsNullLives = &gameOverPanel->gameObject->AddChild("ButtonsNullLives");
    game->ButtonsNullFuelCount = &gameOverPanel->gameObject->AddChild("ButtonsNullFuelCount");
    pauseMenu = AddPanel(*canvas, "PauseMenu");
    auto& pauseRect = pauseMenu->gameObject->AddComponent<RectTransform>();
    pauseRect.Set({1, 1}, {-200, -200}, {100, 100});
    pauseMenu->gameObject->AddComponent<UIImage>();
    game->pauseMenu = pauseMenu;
    countTokensText = AddText(*canvas, "Tokens");
    countBuyItemsText = AddText(*canvas, "Price");
    game->countTokensText = countTokensText;
    game->countBuyItemsText = countBuyItemsText;

    Animator* hint = AddPanel(*canvas, "TutorialPanel");
    tutorial = &hint->gameObject->AddComponent<Tutorial>();
    tutorial->animator = hint;
    tutorial->descriptionTutorialText = AddText(*hint->gameObject, "Description");
    countDownText = AddText(*hint->gameObject, "CountDown");
    tutorial->countDownText = countDownText;
    clickToContinue = AddPanel(*hint->gameObject, "ClickToContinue");
    tutorial->clickToContinue = clickToContinue;
    game->tutorial = tutorial;
}

Animator* LevelWorld::AddPanel(GameObject& parent, const std::string& name) {
    Animator& animator = parent.AddChild(name).AddComponent<Animator>();
    animator.controller = PanelController();
    return &animator;
}

UIText* LevelWorld::AddText(GameObject& parent, const std::string& name) {
    return &parent.AddChild(name).AddComponent<UIText>();
}

// Built on the first call and then shared by every panel of every world in the process, so a
// change to it would show in all of them. Triggers and states differ in one name: the trigger
// "Close" leads to the state "Closed".
AnimatorControllerPtr LevelWorld::PanelController() {
    static AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->states = {{"Closed", nullptr, 1}, {"Open", nullptr, 1}, {"NoNextLevel", nullptr, 1}};
        c->defaultState = "Closed";
        c->transitions = {{"", "Open", {{AnimatorCondition::Trigger, "Open"}}, false, 1},
                          {"", "Closed", {{AnimatorCondition::Trigger, "Close"}}, false, 1},
                          {"", "NoNextLevel", {{AnimatorCondition::Trigger, "NoNextLevel"}}, false, 1}};
        return AnimatorControllerPtr(c);
    }();
    return shared;
}

void LevelWorld::Begin() {
    scene.Begin();
    Step();
}

// Can be called again after a run: the car returns to its start, and the mover's target and the
// steering's direction point are set to that same cell, so no earlier move carries over. The
// status becomes process only after the level has started and the game has been continued.
void LevelWorld::StartRun() {
    level->player = car;
    // Taken before the car is moved back, so on a repeated run the view starts where the car last
    // stood.
    view->transform.SetPosition(car->transform.position());
    car->transform.SetPosition(helper->playerStartPos);
    joystick->movementCar = helper->movementCar;
    const Vec2 start = helper->playerStartPos.xy();
    mover->targetPos = start;
    steering->newDir = start;
    level->StartLevel();
    game->ContinueGame();
    level->ChangeStatus(StatusCurrentLevel::process);
}

// The clock moves before the scene's frame, so behaviours see the new time in that frame. A count
// of zero or less does nothing.
void LevelWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Time::Advance(dt);
        scene.Frame();
    }
}

// Offsets are measured from the centre of the joystick on screen. The position is kept so that
// Release lifts the pointer where it was last pressed or dragged.
void LevelWorld::Press(Vec2 offset) {
    pointer = joystickRect->ScreenCentre() + offset;
    scene.pointers().Press(0, pointer);
}

void LevelWorld::Drag(Vec2 offset) {
    pointer = joystickRect->ScreenCentre() + offset;
    scene.pointers().Move(0, pointer);
}

void LevelWorld::Release() { scene.pointers().Release(0, pointer); }

// Places a single item directly, outside the pools. Unlike the templates its sprite is not given
// the dissolve shader, and this method does not add it to the level's item list, which ItemCells
// reads.
GameObject& LevelWorld::AddItem(const std::string& tag, Vec2 cell) {
    GameObject& item = AddTouchable(tag, tag, cell);
    auto& renderer = item.AddComponent<SpriteRenderer>();
    item.AddComponent<ItemCollect>().spriteRenderer = &renderer;
    return item;
}

// The enemy stands on its first waypoint, or at (0, 0) with no targets when the list is empty.
EnemyMotion& LevelWorld::AddEnemy(const std::vector<Vec2>& waypoints, float speed, int looks) {
    GameObject& enemy = AddTouchable("Enemy", "Enemy", waypoints.empty() ? Vec2{} : waypoints[0]);
    EnemyMotion& motion = enemy.AddComponent<EnemyMotion>();
    for (int look = 0; look < looks; ++look) motion.looks.push_back(&enemy.AddChild("Look" + std::to_string(look)));
    motion.speed = speed;
    for (Vec2 w : waypoints) {
        // Waypoints hang under the item root and not under the enemy, as children of the enemy
        // would move along with it.
        GameObject& point = ItemRoot().AddChild("Waypoint");
        point.transform.SetPosition(w);
        motion.targets.push_back(&point);
    }
    helper->enemyMotions.push_back(&motion);
    enemies.push_back(&motion);
    // Skipped while the world is being built, when ConnectSession equips the level later. An enemy
    // added afterwards needs the level equipped again to be included.
    if (session->level) session->EquipLevel(*levelObject);
    return motion;
}

GameObject& LevelWorld::AddTouchable(const std::string& name, const std::string& tag, Vec2 at) {
    GameObject& o = ItemRoot().AddChild(name);
    o.tag = tag;
    o.transform.SetPosition(at);
    o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    return o;
}

// Created on first use, so enemies, loose items and the pools share one parent whichever asks
// first.
GameObject& LevelWorld::ItemRoot() {
    if (!itemRoot) itemRoot = &scene.CreateObject("Items");
    return *itemRoot;
}

// Reads the positions at the moment of the call, in the order of the level's list.
std::vector<Vec3> LevelWorld::ItemCells() const {
    std::vector<Vec3> cells;
    for (ItemCollect* item : level->itemInScene) cells.push_back(item->gameObject->transform.position());
    return cells;
}

}  // namespace mr::test
