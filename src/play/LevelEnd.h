#pragma once
// The level's outcome: the win with its count-up of points into tokens, the
// losses with their game-over groups, and the way on to the next level or the menu.
#include <functional>
#include <string>
#include <vector>

#include "core/StatusCurrentLevel.h"
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "play/StarRule.h"
#include "save/LevelRecords.h"

namespace mr {

class Animator;
class CameraController;
class CrashShow;
class CarRecords;
class EventManager;
class GameManager;
class LevelManager;
class LevelProgress;
class PlayerWallet;
class JoystickHelper;
class LevelManager;
class SoundManager;
class UIImage;
class UIText;

class LevelEnd : public Cloneable<LevelEnd, Behaviour> {
public:
    UIText* pointsCount = nullptr;        // points line of the win panel
    UIText* tokensCount = nullptr;        // tokens line of the win panel
    Animator* animator = nullptr;         // the win panel ("Open", "Close")
    std::vector<Animator*> buttons;       // [0] next level ("Open", "NoNextLevel", "Close"), [1] menu
    GameObject* points = nullptr;         // points display, shown during the count-up
    GameObject* tokens = nullptr;         // tokens display, shown during the count-up
    UIText* summary = nullptr;            // the run's time left and flags, beside the points and tokens
    LevelRecords* records = nullptr;      // the best result of every level
    StarRule starRule;                    // stars by the seconds left at the parking
    std::vector<UIImage*> stars;          // the win panel's stars, lit up to the stars earned
    UIText* recordLine = nullptr;         // the run's time beside the best, or what it bettered
    Color litStar = Color::White();       // an earned star (scene set-up)
    Color dimStar = Color::Clear();       // a star not earned (scene set-up)
    SoundManager* soundManager = nullptr;             // the clock warning
    CameraController* cameraController = nullptr;     // the view, stopped at a win
    JoystickHelper* joystickHelper = nullptr;         // the joystick, whose flag stops the car
    EventManager* eventManager = nullptr;             // the bus
    LevelManager* levelManager = nullptr;             // the run
    PlayerWallet* wallet = nullptr;                      // where a win's tokens go
    LevelProgress* progress = nullptr;           // the completed levels
    CarRecords* carRecords = nullptr;                // where the run's fuel goes
    GameManager* gameManager = nullptr;               // the game-over panel and its groups
    CrashShow* crashShow = nullptr;                   // shows a crash before the level goes on (none: not shown)
    std::function<void()> showInterstitial;           // the advertisement after a crash that leaves lives

    // The ways on from the end of a level, handed down by the screen navigation.
    struct Navigation {
        std::function<void()> showLoading;              // starts the loading transition
        std::function<void(int)> playLevel;             // makes level index k the one in play
        std::function<void()> openLevelSelection;       // requests the level selection screen
    };
    Navigation navigation;

private:
    float rewardTokens = 0;               // tokens won in this win (points / 2.2); 0 otherwise
    bool loadMenu = false;                // set by MainMenu, lets LoadScreenMenuLevels act once

public:
    void StartLevel();                               // resets the clock warning, attaches the handlers
    void LevelStatus(StatusCurrentLevel status);     // win and loss handling
    void CheckStartClockSound(bool start);           // plays the clock warning when asked
    Routine EndLevel();                              // the count-up of points into tokens
    void RestartAfterCrash();                        // after the crash has shown: the advertisement, the restart
    void StartNextLevel();                           // next-level button
    void MainMenu();                                 // menu button of the win panel
    void LoadScreenMenuLevels();                     // goes to the level selection after MainMenu
    void OpenButtons();                              // opens the win panel's buttons
    void PassiveTexts();                             // hides the count-up displays
    void LossCue();                                  // the falling phrase of a lost run
    void SaveCarFuel();                              // the run's fuel into the current car's record, saved

private:
    void Win();                           // pays, saves and starts the count-up
    void RecordWin(const LevelManager& level);   // the stars of the win, entered in the records and shown
    void NullTime();                      // time out: its game-over group
    void CollisionEnemy();                // crash: restart while lives remain
    void NullFuel();                      // empty tank: its game-over group
    // Shows one game-over group, hides the other two and opens the panel.
    // What the run left: its time and its flags, as the win panel's summary shows them.
    static std::string SummaryText(const LevelManager& level);
    void OpenGameOver(GameObject* shown);
};

}  // namespace mr
