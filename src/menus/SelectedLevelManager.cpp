/*
 * Shows which levels are open and how many lives are left. CheckLastFinishLevel finds the highest
 * complete level, and StatusButtons, given that index, has Paint colour the buttons. Painting only
 * ever opens buttons; the locked look comes back through Relock alone. The hearts are independent
 * of this and follow the lives event, to which StartGame subscribes, so eventManager must be set
 * before it.
 */
#include "menus/SelectedLevelManager.h"

#include <string>

#include "core/EventManager.h"
#include "engine/ui/ButtonRole.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/LevelButton.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr int kHandledHeartSlots = 6;

// The number text of a level button, or nullptr.
UIText* NumberText(GameObject* button) {
    LevelButton* press = button ? button->GetComponent<LevelButton>() : nullptr;
    return press ? press->number : nullptr;
}
}  // namespace

void SelectedLevelManager::StartGame() {
    for (size_t k = 0; k < currentNumberTextLevels.size(); ++k)
        if (UIText* number = NumberText(currentNumberTextLevels[k])) number->text = std::to_string(k + 1);
    eventManager->CheckCountLivesEvent.Subscribe(this, &SelectedLevelManager::CheckNewCountLives);
}

void SelectedLevelManager::CheckLastFinishLevel() {
    const std::vector<bool>& complete = progress->statusLevelComply;
    // The last hit wins, gaps included: complete, open, complete gives 2. With no complete level
    // lastFinishLevel keeps its old value.
    for (size_t i = 0; i < complete.size(); ++i)
        if (complete[i]) lastFinishLevel = int(i);
}

void SelectedLevelManager::StatusButtons(int _currentLevel) {
    // Index 0 can mean that nothing is complete or that only the first level is, so the progress
    // itself decides whether button 0 or button 1 is the next to play.
    if (_currentLevel < 1) {
        const std::vector<bool>& complete = progress->statusLevelComply;
        bool firstComplete = !complete.empty() && complete[0];
        Paint(0, true, firstComplete);
        if (firstComplete) Paint(1, true, false);
        return;
    }
    // For _currentLevel 2, buttons 0 to 2 become finished, button 3 becomes the next one, and
    // those from 4 on are not touched.
    for (int i = 0; i < int(currentNumberTextLevels.size()); ++i) {
        if (i <= _currentLevel) Paint(i, true, true);
        else if (i == _currentLevel + 1) Paint(i, true, false);
    }
}

void SelectedLevelManager::Relock() {
    lastFinishLevel = 0;
    for (GameObject* button : currentNumberTextLevels) {
        if (!button) continue;
        if (auto* image = button->GetComponent<UIImage>()) image->color = lockedImage;
        if (UIText* number = NumberText(button)) number->color = lockedNumber;
        if (auto* role = button->GetComponent<ButtonRole>()) role->main = false;
    }
    // Reads the progress again, so the progress must have been reset before Relock is called.
    StatusButtons(0);
}

void SelectedLevelManager::Paint(int index, bool imageWhite, bool numberWhite) {
    if (index < 0 || index >= int(currentNumberTextLevels.size())) return;
    GameObject* button = currentNumberTextLevels[size_t(index)];
    if (!button) return;
    if (auto* image = button->GetComponent<UIImage>(); image && imageWhite) image->color = kWhite;
    if (UIText* number = NumberText(button)) number->color = numberWhite ? kWhite : nextNumber;
    // The open level still to finish is the list's main button: Enter or A starts it, the key focus begins on it.
    auto* role = button->GetComponent<ButtonRole>();
    if (!role) role = &button->AddComponent<ButtonRole>();
    // Written on every painting, so a level that has been finished gives up the main role when the
    // next one takes it.
    role->main = imageWhite && !numberWhite;
}

void SelectedLevelManager::CheckNewCountLives(char, int _newCount) {
    if (countLives) countLives->SetActive(true);
    int maxLives = wallet->maxLivesCount;
    for (int i = 0; i < kHandledHeartSlots && i < int(hearts.size()); ++i)
        if (GameObject* heart = hearts[size_t(i)].heart) heart->SetActive(i < maxLives);
    // With maxLives 3 and _newCount 2, slots 0 to 2 are shown and the empty marks start at slot 2,
    // leaving two full hearts.
    for (int j = 0; j < int(hearts.size()); ++j)
        if (GameObject* empty = hearts[size_t(j)].empty) empty->SetActive(j >= _newCount);
}

}  // namespace mr
