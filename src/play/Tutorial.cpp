#include "play/Tutorial.h"

#include <sstream>

#include "core/EventManager.h"
#include "play/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIText.h"

namespace mr {

namespace {
// A number of seconds as the countdown shows it (5 shows as 5).
std::string SecondsText(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}
// Whether the run has been lost (time, crash or fuel).
bool RunLost(StatusCurrentLevel s) {
    return s == StatusCurrentLevel::nullTime || s == StatusCurrentLevel::collisionEnemy ||
           s == StatusCurrentLevel::nullFuel;
}
}  // namespace

void Tutorial::StartTime() {
    if (clickToContinue) clickToContinue->gameObject->SetActive(false);
    if (countDownText) {
        countDownText->gameObject->SetActive(true);
        countDownText->text = SecondsText(timeCountDown);
    }
    Time::timeScale = 0;
    tempTime = timeCountDown;
    StartCoroutine(StartCountDown(timeCountDown));
    if (RunLost(levelManager->statusCurrentLevel))
        levelManager->ChangeStatus(StatusCurrentLevel::tutorialStatus);
}

Routine Tutorial::StartCountDown(float time) {
    while (time > 0) {
        co_await WaitRealSeconds(1);
        time -= 1;
        tempTime = time;
        if (countDownText) countDownText->text = SecondsText(time);
        if (time == 0) {
            if (countDownText) countDownText->gameObject->SetActive(false);
            if (clickToContinue) clickToContinue->gameObject->SetActive(true);
        }
    }
}

void Tutorial::ContinueGame() {
    if (tempTime != 0) return;
    // Gone at once: the next hint's panel opens before its countdown starts, and must not offer this button.
    if (clickToContinue) clickToContinue->gameObject->SetActive(false);
    if (animator) animator->SetTrigger("Close");
    Time::timeScale = 1;
    if (levelManager->statusCurrentLevel == StatusCurrentLevel::nullTime)
        levelManager->ChangeStatus(StatusCurrentLevel::process);
}

}  // namespace mr
