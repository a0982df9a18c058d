/*
 * Opens and closes the pause menu, sends out the matching level status, and shows the token count
 * and price. StartGame subscribes ChangingCountTokens before it fires the token event, so the
 * first values can reach the texts through that handler. Losing the window's focus during a run
 * ends in the same PauseGame as the button.
 */
#include "play/GameManager.h"

#include <string>

#include "core/EventManager.h"
#include "engine/Json.h"
#include "garage/CustomizationManager.h"
#include "level/LevelManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Instance.h"
#include "engine/Trace.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "save/SavedData.h"

namespace mr {

void GameManager::Awake() {
    RegisterInstance(instance, this);
    Application::FocusChanged.Subscribe(this, &GameManager::OnFocusChanged);
}

// FocusChanged belongs to no instance and can outlive this object, so the handler must not stay
// subscribed.
GameManager::~GameManager() { Application::FocusChanged.Unsubscribe(this, &GameManager::OnFocusChanged); }

void GameManager::OnFocusChanged(bool focused) {
    // Only a run in play is paused; the player continues from the pause menu.
    if (!focused && instance == this && LevelManager::instance &&
        LevelManager::instance->statusCurrentLevel == StatusCurrentLevel::process)
        PauseGame();
}

void GameManager::RegisterOperations() {
    Register("StartGame", &GameManager::StartGame);
    Register("PauseGame", &GameManager::PauseGame);
    Register("ContinueGame", &GameManager::ContinueGame);
}

// EventManager and SavedData must both exist by now, as neither instance is checked.
void GameManager::StartGame() {
    EventManager& bus = *EventManager::instance;
    bus.CheckCountTokensEvent.Subscribe(this, &GameManager::ChangingCountTokens);
    const int price = CustomizationManager::instance ? CustomizationManager::instance->countBuyItems : 0;
    bus.CheckCountTokens(SavedData::instance->tokensCount, price);
    bus.CheckCountLives(' ', SavedData::instance->livesCount);
}

void GameManager::ChangingCountTokens(int tokens, int price) {
    if (countTokensText) countTokensText->text = std::to_string(tokens);
    if (countBuyItemsText) countBuyItemsText->text = std::to_string(price);
    Trace::Emit("tokens", Json{{"value", tokens}});
}

void GameManager::PauseGame() {
    if (pauseMenu) pauseMenu->SetTrigger("Open");
    EventManager::instance->StatusLevel(StatusCurrentLevel::pause);
}

void GameManager::ContinueGame() {
    if (!pauseMenu) return;
    // Play resumes only from a menu already in state "Open". In another state no status is sent,
    // and the menu's image merely stops taking raycasts.
    if (pauseMenu->GetCurrentStateName() == "Open") {
        EventManager::instance->StatusLevel(StatusCurrentLevel::process);
        pauseMenu->SetTrigger("Close");
        return;
    }
    if (auto* image = pauseMenu->gameObject->GetComponent<UIImage>()) image->raycastTarget = false;
}

}  // namespace mr
