#pragma once
// What the builders of the main scene hand each other: the scene, the content,
// the art, and every object and manager that another builder links to.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/ContentFolder.h"

namespace mr {

class AdManager;
class CameraController;
class DataManager;
class EventManager;
class GameContent;
class GameManager;
class GarageManager;
class LevelManager;
class LevelShelf;
class LevelStatusManager;
class PlayerSettings;
class PoolManager;
class SavedData;
class ScreenManager;
class SelectedLevelManager;
class SettingsMenu;
class SoundManager;
class SpriteLibrary;
class UIText;

struct MainSceneParts {
    Scene* scene = nullptr;                      // the scene being built
    ContentFolder folder;                        // where the hints and the level maps are read
    const GameContent* content = nullptr;        // game.json
    const SpriteLibrary* art = nullptr;          // every picture

    GameObject* managers = nullptr;              // root of the managers (always on)
    GameObject* world = nullptr;                 // root of the level world
    GameObject* camera = nullptr;                // the world camera and its follower
    GameObject* screensRoot = nullptr;           // the canvas of the screens
    std::vector<GameObject*> screens;            // by screen number

    EventManager* eventManager = nullptr;        // the bus
    SoundManager* soundManager = nullptr;        // the sound sources
    PlayerSettings* playerSettings = nullptr;    // the player's settings
    SavedData* savedData = nullptr;              // the wallet
    DataManager* dataManager = nullptr;          // the car records
    LevelStatusManager* levelStatusManager = nullptr;   // the level progress
    PoolManager* poolManager = nullptr;          // the item and road-prop pools
    LevelManager* levelManager = nullptr;        // the level run
    GameManager* gameManager = nullptr;          // the level screen's panels
    AdManager* adManager = nullptr;              // advertisements
    ScreenManager* screenManager = nullptr;      // screen navigation
    SelectedLevelManager* selectedLevelManager = nullptr;   // the level selection
    CameraController* cameraController = nullptr;   // the camera follower
    GarageManager* garageManager = nullptr;      // the garage, when built
    SettingsMenu* settingsMenu = nullptr;        // the settings screen

    UIText* tokensText = nullptr;                // the token balance display
    UIText* priceText = nullptr;                 // the price beside the balance
    std::shared_ptr<LevelShelf> levelShelf;      // builds level objects on first use
};

}  // namespace mr
