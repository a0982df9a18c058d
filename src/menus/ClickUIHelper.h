#pragma once
// A level button: on a press plays its "Click" animation and starts its level when the gate passes.
#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"

namespace mr {

class Animator;
class GameManager;
class LevelManager;
class LevelStatusManager;
class SavedData;
class ScreenManager;

// On every level button of the level selection.
class ClickUIHelper : public Cloneable<ClickUIHelper, Behaviour>, public IPointerDownHandler {
    Animator* animatorClick = nullptr;         // the button's own animator

public:
    int currentClickLevel = 0;                 // level number (1-based) of the last press
    const SavedData* wallet = nullptr;         // a life is needed to start
    const LevelStatusManager* progress = nullptr;   // and the level before complete
    LevelManager* levelManager = nullptr;      // takes the level pressed
    GameManager* gameManager = nullptr;        // takes its chapter
    ScreenManager* screenManager = nullptr;    // shows the level screen

    // The press handler: animation, gate, level and chapter, then the level start.
    void OnPointerDown(PointerEventData& e) override;

protected:
    void OnEnable() override;                  // looks up the button's own animator

private:
    // Requests the level screen and activates the pressed level.
    void StartGameLevel();
};

}  // namespace mr
