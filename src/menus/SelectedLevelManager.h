#pragma once
// The level selection: numbers and colours the level buttons and shows the hearts.
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "menus/HeartSlot.h"

namespace mr {

class EventManager;
class LevelProgress;
class PlayerWallet;

// One per game, handed to the game manager and the screen navigation.
class SelectedLevelManager : public Cloneable<SelectedLevelManager, Behaviour> {
public:
    std::vector<GameObject*> currentNumberTextLevels;   // level buttons in level order, each with its LevelButton
    GameObject* countLives = nullptr;                   // the hearts display
    int lastFinishLevel = 0;                            // highest complete level index found by CheckLastFinishLevel
    Color lockedImage = Color::White();                 // a locked button's image colour (scene set-up)
    Color lockedNumber = Color::White();                // a locked button's number colour (scene set-up)
    Color nextNumber{0.5f, 0.5f, 0.5f, 1};              // the next level's number colour (scene set-up)
    EventManager* eventManager = nullptr;               // the bus, whose lives the hearts show
    const LevelProgress* progress = nullptr;       // the completed levels
    const PlayerWallet* wallet = nullptr;                  // the heart slots to show

    // Numbers the buttons and subscribes the hearts to the lives event (wallet start step).
    void StartGame();
    // Sets lastFinishLevel to the highest complete level index.
    void CheckLastFinishLevel();
    // Colours the buttons up to `_currentLevel` and the one after it.
    void StatusButtons(int _currentLevel);
    // After the progress was reset: every button locked again but the first.
    void Relock();

    // Scene set-up: the heart slots (at least six; child 0 of each is its empty mark).
    void SetHearts(std::vector<HeartSlot> slots) { hearts = std::move(slots); }
    // The heart slots, for the scene and its checks.
    const std::vector<HeartSlot>& heartSlots() const { return hearts; }

private:
    // Lives event handler: redraws the hearts; `_char` is not used.
    void CheckNewCountLives(char _char, int _newCount);
    // Colours a button's image and its number text.
    void Paint(int index, bool imageWhite, bool numberWhite);

    std::vector<HeartSlot> hearts;                      // the heart slots
};

}  // namespace mr
