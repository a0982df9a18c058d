#pragma once
// A small main scene for driving tests: the managers, one level built from a
// text maze (its road, walls and props tilemaps under child 1), the car with
// its mover, steering and contacts, the camera, and a canvas with the joystick
// and the level screen's panels.
#include <filesystem>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "level/LevelManager.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Tilemap.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "play/CameraController.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelComply.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/Player.h"
#include "play/Tutorial.h"
#include "save/DataManager.h"
#include "save/LevelStatusManager.h"
#include "save/SavedData.h"
#include "RecordingAdService.h"
#include "support/TempDir.h"

namespace mr {

class PlayWorld {
public:
    // Maze rows from top to bottom: '#' wall, '.' road, 'S' the car's start,
    // 'B' the parking's block cell, 'E' the goal "EndLevel" on the road.
    // The car gets its mover before its steering unless `steeringFirst`.
    explicit PlayWorld(const std::vector<std::string>& maze, bool steeringFirst = false);
    ~PlayWorld();

    test::TempDir data;                      // a fresh persistent data directory
    Scene scene{"Main"};
    RecordingAdService adService;            // the advertising service the managers see

    EventManager* bus = nullptr;             // the event bus
    LevelManager* level = nullptr;           // the level run
    SoundManager* sound = nullptr;           // car sound and clock warning
    GameManager* game = nullptr;             // panels, pause, tokens
    SavedData* wallet = nullptr;             // tokens, lives, first-time flags
    DataManager* records = nullptr;          // car records
    LevelStatusManager* progress = nullptr;  // completed levels
    AdManager* ads = nullptr;                // the interstitial after a crash

    GameObject* levelObject = nullptr;       // the level
    LevelHelper* helper = nullptr;           // its description
    Tilemap* roadMap = nullptr;              // its road tilemap
    Tilemap* walls = nullptr;                // its wall tilemap
    TilePtr wallTile;                        // the tile of every '#'
    TilePtr blockTile;                       // the tile that closes the parking
    GameObject* goal = nullptr;              // "EndLevel", when the maze has one

    GameObject* car = nullptr;               // the player's car
    MazeMover* mover = nullptr;              // its mover
    MovementCar* steering = nullptr;         // its steering
    Player* player = nullptr;                // its contacts

    GameObject* view = nullptr;              // the object that carries the level's view
    CameraController* camera = nullptr;      // its follower

    JoystickHelper* joystick = nullptr;      // the joystick on the canvas
    RectTransform* joystickRect = nullptr;   // its background's rectangle
    RectTransform* handleRect = nullptr;     // the handle's rectangle

    LevelComply* comply = nullptr;           // the level outcome
    Animator* winPanel = nullptr;            // win panel
    Animator* nextButton = nullptr;          // next-level button
    Animator* menuButton = nullptr;          // menu button of the win panel
    GameObject* pointsDisplay = nullptr;     // points display of the win panel
    GameObject* tokensDisplay = nullptr;     // tokens display of the win panel
    UIText* pointsText = nullptr;            // points line
    UIText* tokensText = nullptr;            // tokens line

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
    // An enemy car patrolling the given waypoints (listed in the level's enemies).
    EnemyMotion& AddEnemy(const std::vector<Vec2>& waypoints, float speed = 2);
    // An object with a trigger shape at a point (not an item).
    GameObject& AddTouchable(const std::string& name, const std::string& tag, Vec2 at);

    // The car's position in the plane.
    Vec2 CarAt() const { return car->transform.position().xy(); }
    // The level's controller with the states "Closed", "Open" and "NoNextLevel".
    static AnimatorControllerPtr PanelController();

private:
    Vec2 pointer;                            // where the pointer is now
    GameObject* canvas = nullptr;            // the level screen's canvas
    GameObject* itemRoot = nullptr;          // parent of items and enemies

    void BuildManagers();
    void BuildLevel(const std::vector<std::string>& maze, bool steeringFirst);
    void BuildCar(Vec2 start, bool steeringFirst);
    void BuildCanvas();
    Animator* AddPanel(GameObject& parent, const std::string& name);
    UIText* AddText(GameObject& parent, const std::string& name);
    GameObject& ItemRoot();                  // parent of items and enemies, made on first use
};

}  // namespace mr
