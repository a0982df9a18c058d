/*
 * Takes a press through stages: MayStart gates it, a refusal is shown and sounded, an empty tank
 * raises a question, and Begin passes the 0-based level to the managers. Begin and StartGameLevel
 * both read currentClickLevel, so it must hold the right number before they run. The wallet,
 * progress and the level, game and screen managers must be set.
 */
#include "menus/LevelButton.h"

#include <charconv>
#include <string>

#include "core/LevelChapter.h"
#include "core/SoundManager.h"
#include "menus/EmptyTankQuestion.h"
#include "menus/NoticeText.h"
#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "play/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UIText.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {
// The whole number a text shows, or 0 when it shows none.
int NumberOf(const std::string& text) {
    int n = 0;
    // Text that does not start with a number leaves n at 0, which MayStart refuses.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The gate of a press: a life left, and the level before complete (level 1 needs only the life).
bool MayStart(int number, const PlayerWallet& wallet, const LevelProgress& progress) {
    if (wallet.livesCount <= 0) return false;
    if (number == 1) return true;
    if (number < 1) return false;
    const std::vector<bool>& complete = progress.statusLevelComply;
    // Level 5 needs entry 3, which stands for level 4; an index past the end counts as not
    // complete.
    return size_t(number - 2) < complete.size() && complete[size_t(number - 2)];
}
}  // namespace

void LevelButton::OnEnable() { animatorClick = gameObject->GetComponent<Animator>(); }

void LevelButton::OnPointerDown(PointerEventData&) {
    if (animatorClick) animatorClick->SetTrigger("Click");
    currentClickLevel = number ? NumberOf(number->text) : 0;
    if (!MayStart(currentClickLevel, *wallet, *progress)) {
        if (notice) notice->Show(Refusal(currentClickLevel, *wallet, *progress));
        if (soundManager) soundManager->PlayCue(SoundManager::Cue::Refused);
        return;
    }
    if (tankQuestion && tankQuestion->TankEmpty()) {
        // Copied because another press on this button could change currentClickLevel before the
        // answer comes; the callback puts it back.
        const int number = currentClickLevel;
        // The callback holds this, so the button must still exist when the question is answered.
        tankQuestion->Ask([this, number] {
            currentClickLevel = number;
            Begin();
        });
        // The start now belongs to the callback, and going on would begin the level unasked.
        return;
    }
    Begin();
}

void LevelButton::Begin() {
    levelManager->currentLevel = currentClickLevel - 1;
    gameManager->currentChapter = LevelChapter::Of(currentClickLevel - 1);
    StartGameLevel();
    if (screenManager->screenLoad) screenManager->screenLoad->SetTrigger("Load");
}

std::string LevelButton::Refusal(int number, const PlayerWallet& wallet, const LevelProgress& progress) {
    if (MayStart(number, wallet, progress)) return "";
    // Lives are tested first, so a player missing both a life and the level before reads about the
    // lives.
    if (wallet.livesCount <= 0) return "No lives left: the +1 life video gives you one";
    return "Finish level " + std::to_string(number - 1) + " first";
}

void LevelButton::StartGameLevel() {
    screenManager->ActiveNewScreen(kGameLevelScreen);
    screenManager->ActiveGameLevel(currentClickLevel - 1);
}

}  // namespace mr
