/*
 * Joins the level screen's pause menu and token texts to the run, the event bus and the window's
 * focus. Pausing and continuing go through the level manager's status, which other code can
 * follow; token changes arrive over the bus and are redrawn here.
 */
#include "play/GameManager.h"

#include <string>

#include "core/EventManager.h"
#include "engine/data/Json.h"
#include "play/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/PlayerWallet.h"

namespace mr {

void GameManager::Awake() {
    Application::FocusChanged.Subscribe(this, &GameManager::OnFocusChanged);
}

// The focus event is static and can outlive this object, so the handler has to be removed before
// the object is gone.
GameManager::~GameManager() { Application::FocusChanged.Unsubscribe(this, &GameManager::OnFocusChanged); }

void GameManager::OnFocusChanged(bool focused) {
    // Only a run in play is paused; the player continues from the pause menu.
    if (!focused && levelManager->statusCurrentLevel == StatusCurrentLevel::process)
        PauseGame();
}

void GameManager::StartGame() {
    EventManager& bus = *eventManager;
    // Subscribed before the call below, so that this first announcement already fills the token
    // and price texts.
    bus.CheckCountTokensEvent.Subscribe(this, &GameManager::ChangingCountTokens);
    bus.CheckCountTokens(wallet->tokensCount, customizationPrice());
    wallet->ChangeLives(' ', 0);
}

void GameManager::ChangingCountTokens(int tokens, int price) {
    if (countTokensText) countTokensText->text = std::to_string(tokens);
    if (countBuyItemsText) countBuyItemsText->text = std::to_string(price);
    Trace::Emit("tokens", Json{{"value", tokens}});
}

void GameManager::PauseGame() {
    if (pauseMenu) pauseMenu->SetTrigger("Open");
    levelManager->ChangeStatus(StatusCurrentLevel::pause);
}

void GameManager::ContinueGame() {
    if (!pauseMenu) return;
    // The run resumes only from a menu whose state is "Open"; in another state the status stays as
    // it is and the menu's image merely stops catching pointer hits.
    if (pauseMenu->GetCurrentStateName() == "Open") {
        levelManager->ChangeStatus(StatusCurrentLevel::process);
        pauseMenu->SetTrigger("Close");
        return;
    }
    if (auto* image = pauseMenu->gameObject->GetComponent<UIImage>()) image->raycastTarget = false;
}

}  // namespace mr
