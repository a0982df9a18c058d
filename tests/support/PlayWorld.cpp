/*
 * Builds a small playable scene in memory for driving tests and advances it frame by frame. The
 * constructor resets the shared runtime state, then adds managers, canvas and level in that order,
 * because each later step stores pointers into objects the earlier ones made. StartRun puts the
 * car at its start and raises the process status, after which Step moves the clock and the scene
 * together. Pointer input goes through the scene's router, and items, enemies and the goal hang
 * under one root created on demand. The public pointers refer to objects created through the
 * scene, so they are valid only while the world lives.
 */
#include "PlayWorld.h"

#include "support/RuntimeReset.h"

#include <cstdlib>
#include <memory>

#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/PointerRouter.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace mr {

namespace {
// Each call makes a separate tile object, so two tiles are told apart by pointer as well as by
// name.
TilePtr MakeTile(const std::string& name) {
    auto tile = std::make_shared<Tile>();
    tile->name = name;
    return tile;
}
}  // namespace

PlayWorld::PlayWorld(const std::vector<std::string>& maze, bool steeringFirst) {
    // Comes before any component exists, so the managers are created on the fresh data directory
    // and not on what an earlier world left.
    test::ResetRuntime(data.path);
    // A static counter outlives a single world, so points from a previous test would carry over
    // without this.
    GameManager::newPoints = 0;
    // Registered before BuildManagers adds the AdManager, so the recording service is already
    // current when that component is created.
    AdService::SetCurrent(&adService);
    BuildManagers();
    BuildCanvas();
    BuildLevel(maze, steeringFirst);
}

// The service pointer refers to a member that is destroyed after this body, so it is cleared here
// to keep the static from dangling. The clock is static too and would otherwise leak into the next
// test.
PlayWorld::~PlayWorld() {
    AdService::SetCurrent(nullptr);
    Time::Reset();
}

void PlayWorld::BuildManagers() {
    GameObject& managers = scene.CreateObject("Managers");
    bus = &managers.AddComponent<EventManager>();
    level = &managers.AddComponent<LevelManager>();
    game = &managers.AddComponent<GameManager>();
    wallet = &managers.AddComponent<SavedData>();
    wallet->livesCount = 3;
    wallet->maxLivesCount = 3;
    wallet->tokensCount = 100;
    records = &managers.AddComponent<DataManager>();
    // Entry 0 is written with no size check, so the DataManager must already hold at least one car
    // right after it is added.
    records->cars[0].statusCar = true;
    records->cars[0].fuelCount = 30;
    records->cars[0].maxCountFuel = 40;
    records->currentCar = 0;
    progress = &managers.AddComponent<LevelStatusManager>();
    progress->statusLevelComply = std::vector<bool>(3, false);
    ads = &managers.AddComponent<AdManager>();

    GameObject& sounds = scene.CreateObject("Sounds");
    sound = &sounds.AddComponent<SoundManager>();
    // Position matters: index 0 is the car sound, which is set to loop below, and index 1 is the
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

// Needs BuildManagers and BuildCanvas to have run, since it fills the level manager and hands it
// the outcome component.
void PlayWorld::BuildLevel(const std::vector<std::string>& maze, bool steeringFirst) {
    levelObject = &scene.CreateObject("Level1");
    helper = &levelObject->AddComponent<LevelHelper>();
    // Takes child slot 0 so that the maps object lands in slot 1. Under the maps the order is
    // road, walls, props; adding a child earlier in either list shifts these indices.
    levelObject->AddChild("Decor");
    GameObject& maps = levelObject->AddChild("Maps");
    roadMap = &maps.AddChild("RoadMap").AddComponent<Tilemap>();
    walls = &maps.AddChild("Walls").AddComponent<Tilemap>();
    maps.AddChild("Props").AddComponent<Tilemap>();
    helper->barrier = &levelObject->AddChild("Barrier");
    wallTile = MakeTile("wall");
    blockTile = MakeTile("block");
    TilePtr roadTile = MakeTile("road");

    // Used when the maze has no 'S'. With several, the last one read wins.
    Vec2 start{1, 1};
    const int rows = int(maze.size());
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < int(maze[size_t(r)].size()); ++x) {
            const char c = maze[size_t(r)][size_t(x)];
            // The text runs top to bottom while y grows upwards, so rows are flipped: in a maze of
            // 3 rows, r = 0 gives y = 2 and r = 2 gives y = 0.
            const int y = rows - 1 - r;
            const Vec3Int cell{x, y, 0};
            if (c == '#') {
                walls->SetTile(cell, wallTile);
                continue;
            }
            // Every character except '#' gets road, so 'S', 'B' and 'E' cells are drivable as well
            // as marked.
            roadMap->SetTile(cell, roadTile);
            if (c == 'S') start = {float(x), float(y)};
            if (c == 'B') helper->blockTile = {float(x), float(y), 0};
            // The goal goes under the items root, not under the level object, and carries an empty
            // tag, so it is recognisable by its name.
            if (c == 'E') goal = &AddTouchable("EndLevel", "", {float(x), float(y)});
        }
    BuildCar(start, steeringFirst);

    level->levelsObj = {levelObject};
    level->activeLevel = levelObject;
    level->levelHelper = helper;
    level->wallBlockTile = blockTile;
    level->levelComply = comply;
}

void PlayWorld::BuildCar(Vec2 start, bool steeringFirst) {
    car = &levelObject->AddChild("Car");
    car->tag = "Player";
    car->transform.SetPosition(start);
    car->AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    // The scene steps behaviours in the order they were added.
    if (steeringFirst) steering = &car->AddComponent<MovementCar>();
    mover = &car->AddComponent<MazeMover>();
    if (!steeringFirst) steering = &car->AddComponent<MovementCar>();
    player = &car->AddComponent<Player>();
    // StartRun reads the start position and the steering back from this helper, so a test can
    // change the start between building and running.
    helper->carPlayer = car;
    helper->mazeMover = mover;
    helper->movementCar = steering;
    helper->playerStartPos = {start.x, start.y, 0};
}

// Needs the game manager from BuildManagers, whose panel and text fields are filled here, and
// leaves the outcome component for BuildLevel to pick up.
void PlayWorld::BuildCanvas() {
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

    winPanel = AddPanel(*canvas, "WinPanel");
    GameObject& winObject = *winPanel->gameObject;
    pointsDisplay = &winObject.AddChild("Points");
    pointsText = &pointsDisplay->AddComponent<UIText>();
    tokensDisplay = &winObject.AddChild("Tokens");
    tokensText = &tokensDisplay->AddComponent<UIText>();
    // The two buttons are animated panels of their own, nested in the win panel, each with
    // separate animator state.
    nextButton = AddPanel(winObject, "NextLevelButton");
    menuButton = AddPanel(winObject, "WinMenuButton");

    GameObject& outcome = canvas->AddChild("Outcome");
    comply = &outcome.AddComponent<LevelComply>();
    comply->pointsCount = pointsText;
    comply->tokensCount = tokensText;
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

Animator* PlayWorld::AddPanel(GameObject& parent, const std::string& name) {
    Animator& animator = parent.AddChild(name).AddComponent<Animator>();
    animator.controller = PanelController();
    return &animator;
}

UIText* PlayWorld::AddText(GameObject& parent, const std::string& name) {
    return &parent.AddChild(name).AddComponent<UIText>();
}

// Built once on first call and then shared by every panel, so a change to the returned controller
// shows in all of them, across worlds too.
AnimatorControllerPtr PlayWorld::PanelController() {
    static AnimatorControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->states = {{"Closed", nullptr, 1}, {"Open", nullptr, 1}, {"NoNextLevel", nullptr, 1}};
        c->defaultState = "Closed";
        // Trigger and state names differ in one case: the trigger "Close" leads to "Closed", while
        // "Open" and "NoNextLevel" name both.
        c->transitions = {{"", "Open", {{AnimatorCondition::Trigger, "Open"}}, false, 1},
                          {"", "Closed", {{AnimatorCondition::Trigger, "Close"}}, false, 1},
                          {"", "NoNextLevel", {{AnimatorCondition::Trigger, "NoNextLevel"}}, false, 1}};
        return AnimatorControllerPtr(c);
    }();
    return shared;
}

void PlayWorld::Begin() {
    scene.Begin();
    Step();
}

void PlayWorld::StartRun() {
    level->player = car;
    view->transform.SetPosition(car->transform.position());
    car->transform.SetPosition(helper->playerStartPos);
    // The joystick has no steering until this line, because the canvas is built before the car
    // exists.
    joystick->movementCar = helper->movementCar;
    const Vec2 start = helper->playerStartPos.xy();
    // Target and steering direction both get the start cell, so values from an earlier run cannot
    // pull the car away from it.
    mover->targetPos = start;
    steering->newDir = start;
    level->StartLevel();
    game->ContinueGame();
    // Raised last, so listeners find the car placed and the level already started.
    bus->StatusLevel(StatusCurrentLevel::process);
}

void PlayWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so behaviours run in this frame with the new time.
        Time::Advance(dt);
        scene.Frame();
    }
}

void PlayWorld::Press(Vec2 offset) {
    pointer = joystickRect->ScreenCentre() + offset;
    scene.pointers().Press(0, pointer);
}

void PlayWorld::Drag(Vec2 offset) {
    pointer = joystickRect->ScreenCentre() + offset;
    scene.pointers().Move(0, pointer);
}

// Releases at the point of the last Press or Drag, since both store it in the pointer field.
void PlayWorld::Release() { scene.pointers().Release(0, pointer); }

GameObject& PlayWorld::AddItem(const std::string& tag, Vec2 cell) {
    GameObject& item = AddTouchable(tag, tag, cell);
    auto& renderer = item.AddComponent<SpriteRenderer>();
    item.AddComponent<ItemCollect>().spriteRenderer = &renderer;
    return item;
}

EnemyMotion& PlayWorld::AddEnemy(const std::vector<Vec2>& waypoints, float speed) {
    // The car starts on its first waypoint, or at a default position when the list is empty.
    GameObject& enemy = AddTouchable("Enemy", "Enemy", waypoints.empty() ? Vec2{} : waypoints[0]);
    enemy.AddChild("Look");
    EnemyMotion& motion = enemy.AddComponent<EnemyMotion>();
    motion.speed = speed;
    for (Vec2 w : waypoints) {
        // Waypoints are siblings of the enemy, not its children, so they stay put while it drives.
        GameObject& point = ItemRoot().AddChild("Waypoint");
        point.transform.SetPosition(w);
        motion.targets.push_back(&point);
    }
    helper->enemyMotions.push_back(&motion);
    return motion;
}

GameObject& PlayWorld::AddTouchable(const std::string& name, const std::string& tag, Vec2 at) {
    GameObject& o = ItemRoot().AddChild(name);
    o.tag = tag;
    o.transform.SetPosition(at);
    o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
    return o;
}

// Shared by items, touchables, enemies and waypoints. A maze with an 'E' already creates it during
// construction; otherwise the first added object does.
GameObject& PlayWorld::ItemRoot() {
    if (!itemRoot) itemRoot = &scene.CreateObject("Items");
    return *itemRoot;
}

}  // namespace mr
