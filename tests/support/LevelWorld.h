#pragma once
// A small main scene for level tests: the managers, one level object with road,
// wall and props tilemaps, a parking, road-block cells, enemies, item and prop pools.
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/LevelHelper.h"
#include "level/LevelManager.h"
#include "level/PoolManager.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Tilemap.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "play/CameraController.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "save/DataManager.h"
#include "save/SavedData.h"
#include "support/TempDir.h"

namespace mr::test {

class LevelWorld {
public:
    // How the world is built.
    struct Options {
        // The map, top row first: '#' wall, '.' road, 'X' road-block road cell, 'B' the parking's block cell (wall).
        std::vector<std::string> rows = {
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
        std::string roadName = "RoadMap";   // name of the road tilemap's object
        int enemies = 2;                     // enemy cars, each with three looks and two waypoints
        int countItems = 11;                 // pool size per kind
        int countRoadProps = 5;              // road props per chapter
        bool generateChapter = true;         // chapter 0 repaints and decorates its walls
        int randomCount = 4;                 // chapter 0's decoration odds
        uint64_t seed = 7;                   // seeds the generator before the pools are built
        float carFuel = 30;                  // the current car's saved fuel
        float carTank = 40;                  // the current car's tank size
        int lives = 3;                       // the wallet's lives
    };

    TempDir data;          // the level's data directory
    Scene scene{"Main"};
    EventManager* bus = nullptr;          // the event bus
    LevelManager* level = nullptr;        // the level run
    PoolManager* pools = nullptr;         // the pools
    SoundManager* sound = nullptr;        // the sound holder
    GameManager* game = nullptr;          // chapter and game-over panel
    CameraController* camera = nullptr;   // starts switched off
    JoystickHelper* joystick = nullptr;   // the movement flag
    SavedData* wallet = nullptr;          // lives (on a switched-off object, registered by hand)
    DataManager* records = nullptr;       // the car records (likewise)
    GameObject* levelObj = nullptr;       // the level object
    GameObject* car = nullptr;            // the level's player car
    LevelHelper* helper = nullptr;        // its description
    Tilemap* road = nullptr;              // child 1 / 0
    Tilemap* walls = nullptr;             // child 1 / 1
    Tilemap* props = nullptr;             // child 1 / 2
    UIText* livesText = nullptr;          // the level screen's counters
    UIText* timeText = nullptr;
    UIText* fuelText = nullptr;
    UIText* flagsText = nullptr;
    UIText* pointsText = nullptr;
    UIImage* fuelBar = nullptr;
    Animator* gameOver = nullptr;         // goes to state "Open" on its trigger
    TilePtr roadTile, wallTile, closingTile;   // the painted tiles and the parking's closing tile
    std::vector<TilePtr> chapterWalls, chapterDecor;   // chapter 0's repaint and decoration sets
    std::vector<EnemyMotion*> enemies;    // the level's enemy cars
    Vec3Int blockCell;                    // the 'B' cell
    std::vector<Vec3> roadCells;          // every road cell, in visiting order

    explicit LevelWorld(const Options& options);
    LevelWorld() : LevelWorld(Options{}) {}

    // One frame of `dt` seconds.
    void Step(float dt);
    // Every placed item's cell, in placement order.
    std::vector<Vec3> ItemCells() const;
};

}  // namespace mr::test
