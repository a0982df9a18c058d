#pragma once
// The level's outcome: the win with its count-up of points into tokens, the
// losses with their game-over groups, and the way on to the next level or the menu.
#include <vector>

#include "core/StatusCurrentLevel.h"
#include "engine/Behaviour.h"

namespace mr {

class Animator;
class SoundManager;
class UIText;

class LevelComply : public Cloneable<LevelComply, Behaviour> {
public:
    UIText* pointsCount = nullptr;        // points line of the win panel
    UIText* tokensCount = nullptr;        // tokens line of the win panel
    Animator* animator = nullptr;         // the win panel ("Open", "Close")
    std::vector<Animator*> buttons;       // [0] next level ("Open", "NoNextLevel", "Close"), [1] menu
    GameObject* points = nullptr;         // points display, shown during the count-up
    GameObject* tokens = nullptr;         // tokens display, shown during the count-up
    SoundManager* sounds = nullptr;       // plays the win and loss cues (none: silent)

private:
    float rewardTokens = 0;               // tokens won in this win (points / 2.2); 0 otherwise
    bool loadMenu = false;                // set by MainMenu, lets LoadScreenMenuLevels act once

public:
    void StartLevel();                               // resets the clock warning, attaches the handlers
    void LevelStatus(StatusCurrentLevel status);     // win and loss handling
    void CheckStartClockSound(bool start);           // plays the clock warning when asked
    Routine EndLevel();                              // the count-up of points into tokens
    void StartNextLevel();                           // next-level button
    void MainMenu();                                 // menu button of the win panel
    void LoadScreenMenuLevels();                     // goes to the level selection after MainMenu
    void OpenButtons();                              // opens the win panel's buttons
    void PassiveTexts();                             // hides the count-up displays
    void LossCue();                                  // the falling phrase of a lost run
    static void SaveCarFuel();                       // the run's fuel into the current car's record, saved

protected:
    void RegisterOperations() override;   // names for buttons, animations and delayed calls

private:
    void Win();                           // pays, saves and starts the count-up
    void NullTime();                      // time out: its game-over group
    void CollisionEnemy();                // crash: restart while lives remain
    void NullFuel();                      // empty tank: its game-over group
    // Shows one game-over group, hides the other two and opens the panel.
    void OpenGameOver(GameObject* shown);
};

}  // namespace mr
