#pragma once
// The level screen's panels and button groups, pause and continue, the token
// display, the points still to be counted and the current chapter.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;
class EventManager;
class LevelManager;
class PlayerWallet;
class SelectedLevelManager;
class Tutorial;
class UIText;

class GameManager : public Cloneable<GameManager, Behaviour> {
public:
    EventManager* eventManager = nullptr;                // the bus
    LevelManager* levelManager = nullptr;                // the run, paused when the window loses the focus
    PlayerWallet* wallet = nullptr;                         // the balance and the lives shown at start
    std::function<int()> customizationPrice = [] { return 0; };   // the garage's running total, shown beside
    Tutorial* tutorial = nullptr;                        // the hint panel
    GameObject* ButtonsMoreNullLives = nullptr;          // game-over group after a time-out
    GameObject* ButtonsNullLives = nullptr;              // game-over group after a crash without lives
    GameObject* ButtonsNullFuelCount = nullptr;          // game-over group after an empty tank
    SelectedLevelManager* selectedLevelManager = nullptr;   // the level selection
    int newPoints = 0;                                   // collected points not yet counted in
    Animator* gameOverPanel = nullptr;                   // the game-over panel ("Open", "Close")
    Animator* pauseMenu = nullptr;                       // the pause menu; state "Open" when shown
    UIText* countTokensText = nullptr;                   // token count display
    UIText* countBuyItemsText = nullptr;                 // price display beside the tokens
    int currentChapter = 0;                              // chapter of the current level

    void StartGame();                                    // start-up after the wallet has loaded
    void ChangingCountTokens(int tokens, int price);     // redraws the token and price texts
    void PauseGame();                                    // the pause button
    void ContinueGame();                                 // the continue button (and restarts)
    void OnFocusChanged(bool focused);                   // a window that loses the focus pauses the run
    ~GameManager() override;                             // stops listening to the window

protected:
    void Awake() override;                               // listens to the window's focus
};

}  // namespace mr
