/*
 * Polls the background build once a frame from a coroutine; taps only set a flag, which the next
 * poll turns into leave to switch scenes.
 */
#include "menus/AsyncLoad.h"

#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIImage.h"

namespace mr {

void AsyncLoad::Start() {
    if (clickToStartTheGame) clickToStartTheGame->SetActive(false);
    StartCoroutine(LoadRoutine());
}

Routine AsyncLoad::LoadRoutine() {
    co_await WaitSeconds(3);
    asyncOperation = SceneManager::LoadSceneAsync(nextScene);
    asyncOperation->allowSceneActivation = false;
    while (!asyncOperation->isDone()) {
        // A progress of 0.45 fills half the bar, 0.9 all of it.
        progressLoad = asyncOperation->progress() / 0.9f;
        if (loadBar) loadBar->fillAmount = progressLoad;
        if (progressLoad > 0.9f) {
            if (clickToStartTheGame) clickToStartTheGame->SetActive(true);
            if (preLoadScene) asyncOperation->allowSceneActivation = true;
        }
        if (loadStatus) asyncOperation->allowSceneActivation = true;
        co_await WaitFrame();
    }
}

void AsyncLoad::OnPointerClick(PointerEventData&) {
    if (!(progressLoad > 0.9f)) return;
    countClick += 1;
    StartCoroutine(CheckDoubleTap());
}

Routine AsyncLoad::CheckDoubleTap() {
    // Each counted tap starts its own check: a second tap 0.3 seconds later is seen by the first
    // check, while a lone tap is cleared.
    co_await WaitSeconds(0.5f);
    if (countClick >= 2) loadStatus = true;
    else countClick = 0;
}

}  // namespace mr
