#pragma once
// The main scene: the managers, the screens (0 main menu, 1 how to play,
// 2 garage, 3 level selection, 4 "GameLevel"), the panels over the level
// screen, the loading transition, the level world and one object per level.
#include <vector>

#include "engine/scene/SceneBuild.h"
#include "scenes/ContentFolder.h"

namespace mr {

class GameObject;
struct MainSceneParts;

class MainScene {
public:
    static constexpr const char* kName = "Main";   // the scene's name

    // The steps that build the scene, one per frame of a background load; its hints and levels from `content`.
    static std::vector<SceneBuild::Step> Steps(const ContentFolder& content = ContentFolder::Shipped());

private:
    // "ScreenLoad": the loading transition's cover, its animator and the screen navigation.
    static void BuildScreenLoad(MainSceneParts& parts);
    // "Screens": the canvas with one object per screen number.
    static void BuildScreens(MainSceneParts& parts);
    // The garage screen, by the garage's own builder.
    static void BuildGarage(MainSceneParts& parts);
    // "WalletBar": the token balance over the level selection and the garage.
    static void BuildWalletBar(MainSceneParts& parts);
    // A screen title left out while the wallet bar, a price or the hearts stand where it would be drawn.
    static void KeepTitleClear(GameObject* title, std::vector<GameObject*> neighbours);
    // The banner that says, once, that progress cannot be saved.
    static void BuildSaveNotice(MainSceneParts& parts);
    // Links the managers to each other, starts the scene and shows screen 0 alone.
    static void Finish(MainSceneParts& parts);
};

}  // namespace mr
