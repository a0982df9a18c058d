#pragma once
// The hint panel of the first level: freezes the game, counts five real
// seconds down, then lets the player continue.
#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;
class EventManager;
class LevelManager;
class UIText;

class Tutorial : public Cloneable<Tutorial, Behaviour> {
public:
    Animator* animator = nullptr;                // the panel ("Open", "Close")
    Animator* clickToContinue = nullptr;         // the continue prompt, shown after the countdown
    UIText* descriptionTutorialText = nullptr;   // the hint text
    UIText* countDownText = nullptr;             // the countdown number
    LevelManager* levelManager = nullptr;        // the run a hint interrupts
    EventManager* eventManager = nullptr;        // the bus

private:
    float timeCountDown = 5;                     // length of the countdown, seconds
    float tempTime = 0;                          // seconds left; 0 when no countdown runs

public:
    void StartTime();                            // freezes time and starts the countdown
    Routine StartCountDown(float time);          // the countdown in real seconds
    void ContinueGame();                         // ends the hint once the countdown has run out
};

}  // namespace mr
