#pragma once
// What the builders of the main scene hand each other: the scene, the content,
// the art, and every object and manager that another builder links to.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/ContentFolder.h"

namespace mr {

class GameContent;
class GameSession;
class LevelShelf;
class SettingsMenu;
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

    GameSession* session = nullptr;              // every manager, on the scene's "Session" object
    SettingsMenu* settingsMenu = nullptr;        // the settings screen

    UIText* tokensText = nullptr;                // the token balance display
    UIText* priceText = nullptr;                 // the price beside the balance
    std::shared_ptr<LevelShelf> levelShelf;      // builds level objects on first use
};

}  // namespace mr
