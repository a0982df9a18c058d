#pragma once
// The one level world of the tests: a small main scene with the managers, a level
// built from a text map (the parking, its road, wall and props tilemaps handed to its description,
// as the level loader builds it), the player's car with its mover, steering and contacts,
// the camera, and a canvas with the joystick, the level screen's counters and panels.
// Stocked() adds two enemy cars and the item and road-prop pools of one chapter.
#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "level/PoolManager.h"
#include "play/CameraController.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelEnd.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/Player.h"
#include "play/Tutorial.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerSettings.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/RecordingAdService.h"
#include "support/TempDir.h"

namespace mr::test {

class LevelWorld {
public:
    // How the world is built.
    struct Options {
        // The map, top row first: '#' wall, 'B' the parking's block cell (a wall cell), and on the
        // road 'S' the car's start, 'E' the goal "EndLevel", 'X' a road-block cell; any other
        // character is road too. Without an 'S' the car stands at (1, 1).
        std::vector<std::string> rows;
        std::string roadName = "RoadMap";   // name of the road tilemap's object
        bool steeringFirst = false;          // the car gets its steering before its mover
        int enemies = 0;                     // enemy cars, each with three looks and two waypoints
        bool pools = false;                  // item and road-prop pools: a level start places them
        int countItems = 11;                 // pool size per kind
        int countRoadProps = 5;              // road props of the chapter
        bool generateChapter = true;         // the chapter repaints and decorates its walls
        int randomCount = 4;                 // the chapter's decoration odds
        uint64_t seed = 7;                   // seeds the generator before the world is built
    };
    // A 22 x 10 room with road blocks and the parking's block cell on the right, two enemies
    // and the pools: what the level start fills.
    static Options Stocked();

    explicit LevelWorld(const Options& options);
    explicit LevelWorld(const std::vector<std::string>& rows, bool steeringFirst = false);
    ~LevelWorld();

    TempDir data;                            // a fresh persistent data directory
    Scene scene{"Main"};
    RecordingAdService adService;            // the advertising service the managers see

    GameSession* session = nullptr;          // the managers, handed to each part
    EventManager* bus = nullptr;             // the event bus
    LevelManager* level = nullptr;           // the level run
    PoolManager* pools = nullptr;            // the pools (Stocked worlds)
    SoundManager* sound = nullptr;           // car sound and clock warning
    GameManager* game = nullptr;             // panels, pause, tokens
    PlayerWallet* wallet = nullptr;             // tokens, lives, first-time flags
    CarRecords* records = nullptr;          // car records
    LevelProgress* progress = nullptr;  // completed levels
    AdManager* ads = nullptr;                // the interstitial after a crash
    PlayerSettings* settings = nullptr;      // vibration and the rest of the player's choices

    GameObject* levelObject = nullptr;       // the level
    LevelHelper* helper = nullptr;           // its description
    Tilemap* roadMap = nullptr;              // the road
    Tilemap* walls = nullptr;                // the walls
    Tilemap* props = nullptr;                // the wall decorations
    TilePtr roadTile, wallTile;              // the tiles of the road and of every '#' and 'B'
    TilePtr closingTile;                     // the tile that closes the parking
    std::vector<TilePtr> chapterWalls, chapterDecor;   // the chapter's repaint and decoration sets
    Vec3Int blockCell;                       // the 'B' cell
    std::vector<Vec3> roadCells;             // every road cell, in visiting order
    GameObject* goal = nullptr;              // "EndLevel", when the map has one
    std::vector<EnemyMotion*> enemies;       // the level's enemy cars

    GameObject* car = nullptr;               // the player's car
    MazeMover* mover = nullptr;              // its mover
    MovementCar* steering = nullptr;         // its steering
    Player* player = nullptr;                // its contacts

    GameObject* view = nullptr;              // the object that carries the level's view
    CameraController* camera = nullptr;      // its follower, off outside a level run

    JoystickHelper* joystick = nullptr;      // the joystick on the canvas
    RectTransform* joystickRect = nullptr;   // its background's rectangle
    RectTransform* handleRect = nullptr;     // the handle's rectangle

    UIText* livesText = nullptr;             // the level screen's counters
    UIText* timeText = nullptr;
    UIText* fuelText = nullptr;
    UIText* flagsText = nullptr;
    UIText* levelPointsText = nullptr;
    UIImage* fuelBar = nullptr;

    LevelEnd* comply = nullptr;           // the level outcome
    Animator* winPanel = nullptr;            // win panel
    Animator* nextButton = nullptr;          // next-level button
    Animator* menuButton = nullptr;          // menu button of the win panel
    GameObject* pointsDisplay = nullptr;     // points display of the win panel
    GameObject* tokensDisplay = nullptr;     // tokens display of the win panel
    UIText* pointsText = nullptr;            // points line of the win panel
    UIText* tokensText = nullptr;            // tokens line of the win panel
    UIText* summaryText = nullptr;           // time left and flags line of the win panel

    Animator* gameOverPanel = nullptr;       // game-over panel
    Animator* pauseMenu = nullptr;           // pause menu
    UIText* countTokensText = nullptr;       // token count display
    UIText* countBuyItemsText = nullptr;     // price display

    Tutorial* tutorial = nullptr;            // the hint panel
    Animator* clickToContinue = nullptr;     // its continue prompt
    UIText* countDownText = nullptr;         // its countdown number

    // Runs the creation handlers and the first frame (the start handlers).
    void Begin();
    // Starts a run as the screen navigation does and raises `process`.
    void StartRun();
    // Steps `frames` frames of `dt` real seconds each.
    void Step(int frames = 1, float dt = 1.f / 60);
    void Step(float) = delete;   // one frame of a given length is Frame(dt)
    // One frame of `dt` seconds.
    void Frame(float dt) { Step(1, dt); }
    // Steps until `done` holds or `maxFrames` have run; true when it held.
    template <class F>
    bool StepUntil(F done, int maxFrames = 2000, float dt = 1.f / 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step(1, dt);
        }
        return done();
    }

    // Pointer input on the joystick, as screen offsets from its centre (delivered at the next frame).
    void Press(Vec2 offset);
    void Drag(Vec2 offset);
    void Release();

    // A collectible on a road cell, tagged as its kind.
    GameObject& AddItem(const std::string& tag, Vec2 cell);
    // An enemy car patrolling the given waypoints (listed in the level's enemies), with `looks` looks.
    EnemyMotion& AddEnemy(const std::vector<Vec2>& waypoints, float speed = 2, int looks = 1);
    // An object with a trigger shape at a point (not an item).
    GameObject& AddTouchable(const std::string& name, const std::string& tag, Vec2 at);

    // The car's position in the plane.
    Vec2 CarAt() const { return car->transform.position().xy(); }
    // Every placed item's cell, in placement order.
    std::vector<Vec3> ItemCells() const;
    // The level's controller with the states "Closed", "Open" and "NoNextLevel".
    static AnimatorControllerPtr PanelController();

private:
    Vec2 pointer;                            // where the pointer is now
    GameObject* canvas = nullptr;            // the level screen's canvas
    GameObject* itemRoot = nullptr;          // parent of items, touchables and waypoints

    void BuildManagers();
    void ConnectSession();                   // fills the session and hands the parts their managers
    void BuildCanvas();
    void BuildLevel(const Options& options);
    Vec2 BuildMaps(const std::vector<std::string>& rows, const std::string& roadName);
    void BuildCar(Vec2 start, bool steeringFirst);
    void BuildPools(const Options& options);
    Animator* AddPanel(GameObject& parent, const std::string& name);
    UIText* AddText(GameObject& parent, const std::string& name);
    GameObject& ItemRoot();                  // parent of items, made on first use
};

}  // namespace mr::test
