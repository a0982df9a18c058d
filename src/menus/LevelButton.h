#pragma once
// A level button: on a press plays its "Click" animation and starts its level when the gate passes.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class Animator;
class EmptyTankQuestion;
class GameManager;
class LevelManager;
class LevelProgress;
class PlayerWallet;
class NoticeText;
class ScreenManager;
class SoundManager;
class UIText;

// On every level button of the level selection.
class LevelButton : public Cloneable<LevelButton, Behaviour>, public IPointerDownHandler {
    Animator* animatorClick = nullptr;         // the button's own animator

public:
    int currentClickLevel = 0;                 // level number (1-based) of the last press
    UIText* number = nullptr;                  // the button's level number, as shown
    const PlayerWallet* wallet = nullptr;         // a life is needed to start
    const LevelProgress* progress = nullptr;   // and the level before complete
    LevelManager* levelManager = nullptr;      // takes the level pressed
    GameManager* gameManager = nullptr;        // takes its chapter
    ScreenManager* screenManager = nullptr;    // shows the level screen
    NoticeText* notice = nullptr;              // says why a press was refused (none: silent)
    SoundManager* soundManager = nullptr;      // the refused buzz (none: silent)
    EmptyTankQuestion* tankQuestion = nullptr; // asks first when the tank is empty (none: starts)

    // Why level `number` cannot start now ("" when it can): no life left, or the level before not finished.
    static std::string Refusal(int number, const PlayerWallet& wallet, const LevelProgress& progress);

    // The press handler: animation, gate, level and chapter, then the level start.
    void OnPointerDown(PointerEventData& e) override;

protected:
    void OnEnable() override;                  // looks up the button's own animator

private:
    // Takes the pressed level and its chapter and starts it behind the loading cover.
    void Begin();
    // Requests the level screen and activates the pressed level.
    void StartGameLevel();
};

}  // namespace mr
