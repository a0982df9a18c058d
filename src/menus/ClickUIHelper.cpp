/*
 * Turns a press on a level button into a level start. The number is read from the first child's
 * text, checked against the saved lives and completed levels, and handed to the managers as a
 * 0-based index. The managers are reached through their static instances, each tested for null
 * first.
 */
#include "menus/ClickUIHelper.h"

#include <charconv>
#include <string>

#include "core/LevelChapter.h"
#include "level/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "play/GameManager.h"
#include "engine/Animator.h"
#include "engine/UIText.h"
#include "save/LevelStatusManager.h"
#include "save/SavedData.h"

namespace mr {

namespace {
// The whole number a text shows, or 0 when it shows none.
int NumberOf(const std::string& text) {
    int n = 0;
    // A failed parse leaves n as it was, so text that does not begin with a number gives 0.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The gate of a press: a life left, and the level before complete (level 1 needs only the life).
bool MayStart(int number) {
    if (!SavedData::instance || SavedData::instance->livesCount <= 0) return false;
    if (number == 1) return true;
    if (number < 1 || !LevelStatusManager::instance) return false;
    const std::vector<bool>& complete = LevelStatusManager::instance->statusLevelComply;
    // The list is 0-based, so level 5 looks at entry 3, the one for level 4. A level beyond the
    // list is refused.
    return size_t(number - 2) < complete.size() && complete[size_t(number - 2)];
}
}  // namespace

void ClickUIHelper::OnEnable() { animatorClick = gameObject->GetComponent<Animator>(); }

void ClickUIHelper::OnPointerDown(PointerEventData&) {
    if (animatorClick) animatorClick->SetTrigger("Click");
    GameObject* numberObject = gameObject->GetChild(0);
    UIText* number = numberObject ? numberObject->GetComponent<UIText>() : nullptr;
    currentClickLevel = number ? NumberOf(number->text) : 0;
    if (!MayStart(currentClickLevel)) return;
    if (LevelManager::instance) LevelManager::instance->currentLevel = currentClickLevel - 1;
    if (GameManager::instance) GameManager::instance->currentChapter = LevelChapter::Of(currentClickLevel - 1);
    StartGameLevel();
    if (ScreenManager::instance && ScreenManager::instance->screenLoad)
        ScreenManager::instance->screenLoad->SetTrigger("Load");
}

// Reads currentClickLevel, so the press must have stored its number first.
void ClickUIHelper::StartGameLevel() {
    if (!ScreenManager::instance) return;
    ScreenManager::instance->ActiveNewScreen(kGameLevelScreen);
    ScreenManager::instance->ActiveGameLevel(currentClickLevel - 1);
}

}  // namespace mr
