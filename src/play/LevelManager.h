#pragma once
// The level run: builds a run at every level start (enemies, tile world, items,
// props, parking, counters), counts time and fuel down while the level is in play.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/StatusCurrentLevel.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "level/PoolManager.h"
#include "level/RoadTiles.h"
#include "level/WorldTile.h"
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/draw/Tile.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

class CameraController;
class CarRecords;
class EventManager;
class GameManager;
class PlayerWallet;
class SoundManager;
class EnemyMotion;
class JoystickHelper;
class LevelEnd;

class LevelManager : public Cloneable<LevelManager, Behaviour> {
public:
    EventManager* eventManager = nullptr;               // the bus the run announces its changes on
    SoundManager* soundManager = nullptr;               // plays the clock warning
    GameManager* gameManager = nullptr;                 // the chapter and the game-over panel
    PlayerWallet* wallet = nullptr;                        // the lives shown
    CarRecords* carRecords = nullptr;                  // the driven car's fuel

    std::vector<GameObject*> levelsObj;                 // every level object; level n on screen is entry n - 1
    bool timeLess10Seconds = false;                     // the time warning was given in this run
    LevelEnd* levelEnd = nullptr;                 // the level outcome controller
    CameraController* cameraController = nullptr;       // the view that follows the car
    JoystickHelper* joystickHelper = nullptr;           // the joystick, whose flag lets the car move
    PoolManager* poolManager = nullptr;                 // the item and road-prop pools
    TilePtr wallBlockTile;                              // the tile that closes the parking
    int32_t currentLevel = 0;                           // index of the level being played
    GameObject* activeLevel = nullptr;                  // the active level object
    LevelHelper* levelHelper = nullptr;                 // its description
    StatusCurrentLevel statusCurrentLevel = StatusCurrentLevel::menu;   // the level status
    int32_t currentPlayer = 0;                          // active car model among the children of `player`
    GameObject* player = nullptr;                       // the level's player car
    std::vector<EnemyMotion*> enemyMotions;             // not used by any rule
    std::vector<GameObject*> wayPoints;                 // not used by any rule
    UIText* LivesText = nullptr;                        // lives counter
    UIText* TimeText = nullptr;                         // seconds left
    UIText* fuelPercentText = nullptr;                  // fuel left in percent
    UIText* FlagsCountText = nullptr;                   // flags collected / flags placed
    UIText* PointsCountText = nullptr;                  // points of the run
    UIImage* FuelSlider = nullptr;                      // fuel bar (fill fraction)
    int32_t maxCountFlagInLevel = 0;                    // flags placed in this run
    int32_t countClockInScene = 0;                      // clocks placed
    int32_t countFuelInScene = 0;                       // jerry cans placed
    int32_t countRudderInScene = 0;                     // rudders placed
    int32_t countRearViewMirror = 0;                    // rear-view mirrors placed
    int32_t countCarburetorInScene = 0;                 // carburetors placed
    int32_t countCollectFlags = 0;                      // flags collected in this run
    int32_t countPoints = 0;                            // points of this run
    RoadTiles roadTiles;                                // the free road cells
    std::unordered_map<Vec3, WorldTile, Vec3Hash> tiles;   // records of the tilemap read last
    std::vector<Vec3> wallTiles;                        // every wall cell read
    std::vector<ItemCollect*> itemInScene;              // items placed in this run
    std::vector<GameObject*> roadPropsInScene;          // road props placed in this run
    std::vector<GameObject*> targetInstanceBonus;       // not used by any rule
    Tilemap* wallMap = nullptr;                        // the current level's wall tilemap
    float timeCount = 0;                                // seconds of play left
    float secondsDriven = 0;                            // seconds of play this run has lasted, continues included
    float fuelCount = 0;                                // fuel left, in seconds of play
    float maxFuelCount = 0;                             // the current car's tank size
    Tilemap* roadMap = nullptr;                         // the current level's road tilemap
    Tilemap* propsMap = nullptr;                        // the current level's props tilemap

    // Sets the level status, then tells the handlers.
    void ChangeStatus(StatusCurrentLevel status);
    // Adds flags to the run's count, opens the parking when all are in, then tells the handlers.
    void CollectFlags(int flags);
    // Adds points to the run's count, then tells the handlers.
    void AddPoints(int points);
    // Tells the handlers first, then records the time warning and plays the clock sound when it starts.
    void WarnTime(bool start);
    // Builds a level run from scratch on the active level.
    void StartLevel();
    // Detaches the three counter handlers from the bus.
    void EndLevel();
    // A run that goes on after its end (a continue): the counter handlers attached once and redrawn.
    void ResumeCounters();
    // Empties the wall list and the road list; touches no tilemap.
    void ClearWallPropsInScene();
    // Hides the last run's items and road props.
    void ClearItems();
    // Hides the road props of this run.
    void ClearRoadProps();
    // Removes the barrier and the block cell's tile.
    void OpenParking();
    // Shows the barrier and puts the closing tile into the block cell.
    void ClosedParking();

protected:
    void Update() override;   // the countdown of time and fuel

private:
    // Reads a tilemap into the tile world, then places items (0) or road props (1).
    void GetWorldTiles(Tilemap* _tilemap, int _statusGenerate);
    // Camera bounds from the road cells and the road-block cells.
    void CheckMinAndMaxPosRoadForCameraController();
    // Draws the item counts and places every kind on free road cells.
    void GenerateItems();
    // Puts the first `_count` items of a pool on free road cells, one per cell.
    void InstanceInScenePoolItems(int _count, std::vector<ItemCollect*>& _items);
    // Places the chapter's road props on road cells.
    void GenerateProps();
    // Repaints every wall cell with the chapter's wall tiles.
    void ChangeWallTileMap(Tilemap* tilemap);
    // Sprinkles the chapter's decoration tiles over the walls.
    void GenerateWallProps();
    // Subscribes the three counter handlers to the bus.
    void AttachCounters();
    // Redraws the lives counter.
    void CheckCountLives(char _char, int _newCount);
    // Redraws the points counter from the run's total.
    void CurrentPointsLevel(int _newPoints);
    // Redraws the flag counter from the run's counts.
    void ShowFlagCount(int _newCollectFlags);

    // The chapter entry in use, or nullptr when none is configured.
    const PoolManager::ChapterProps* CurrentChapter() const;
};

}  // namespace mr
