#pragma once
// Screen 3, the level selection: one button per level (Level1 … Level60) on one
// page per chapter that a vertical swipe turns, the hearts, and the way back.
#include "scenes/MainSceneParts.h"

namespace mr {

class UiFactory;

class LevelSelectScreen {
public:
    // Fills screen object `screen` (number 3) and makes its SelectedLevelManager.
    static void Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);

    // Canvas units from the top kept for the header.
    static constexpr float kHeader = 170;
    // Height of one page: the page step of the swipe.
    static constexpr float kPageStep = 1080 - kHeader;

private:
    // The question a level press asks first when the driven car's tank is empty.
    static void BuildEmptyTankQuestion(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);
    // One chapter's page of buttons; returns the buttons in level order.
    static std::vector<GameObject*> BuildPage(MainSceneParts& parts, const UiFactory& ui, GameObject& content,
                                              int page, int firstLevel, int lastLevel, int pages);
    // One level button: its tinted image with the locked look, the number text as child 0, the lock.
    static GameObject& BuildLevelButton(MainSceneParts& parts, const UiFactory& ui, GameObject& page, int number,
                                        Vec2 position);
    // The row of three stars on a level button, lit by the level's best.
    static void BuildButtonStars(MainSceneParts& parts, const UiFactory& ui, GameObject& button, int level);
    // A chapter page's stars earned out of its total, beside its title.
    static void BuildChapterStars(MainSceneParts& parts, const UiFactory& ui, GameObject& page, int firstLevel,
                                  int levelCount);
};

}  // namespace mr
