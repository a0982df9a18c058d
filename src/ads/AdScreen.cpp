#include "ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace mr {

AdScreen::~AdScreen() {
    if (AdService::current() == this) AdService::SetCurrent(nullptr);
}

void AdScreen::Awake() {
    if (overlay) overlay->SetActive(false);
    if (skipButton) skipButton->AddSceneAction([this] { SkipPressed(); });
    if (!AdService::current()) AdService::SetCurrent(this);
}

void AdScreen::Initialize(const std::string& gameId, bool test) {
    identifier = gameId;
    testMode = test;
    isInitialized = true;
    Load(kInterstitial);
    Load(kRewarded);
}

void AdScreen::AddListener(AdListener* l) {
    if (l && std::find(listeners.begin(), listeners.end(), l) == listeners.end()) listeners.push_back(l);
}

void AdScreen::RemoveListener(AdListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void AdScreen::Load(const std::string& placementId) {
    if (!isInitialized) return;
    readyAt[placementId] = Time::realtimeSinceStartup + (forcedResult ? 0.0 : readyDelay);
    announced[placementId] = false;
}

bool AdScreen::IsReady(const std::string& placementId) const {
    auto it = readyAt.find(placementId);
    return isInitialized && shown.empty() && it != readyAt.end() && Time::realtimeSinceStartup >= it->second;
}

void AdScreen::Show(const std::string& placementId) {
    if (!shown.empty()) return;
    if (!IsReady(placementId)) {
        pendingFinish.push_back({placementId, ShowResult::Failed});
        Tell([](AdListener& l) { l.OnAdError("advertisement not ready"); });
        return;
    }
    readyAt.erase(placementId);   // a shown placement must be loaded again
    Tell([&](AdListener& l) { l.OnAdStart(placementId); });
    if (forcedResult) {
        pendingFinish.push_back({placementId, *forcedResult});
        return;
    }
    shown = placementId;
    shownAt = Time::realtimeSinceStartup;
    timeScaleBefore = Time::timeScale;
    Time::timeScale = 0;   // the game holds still under the advertisement
    if (titleText) titleText->text = testMode ? "Advertisement - Test" : "Advertisement";
    if (bodyText) bodyText->text = Rewarded() ? "Watch to the end for your reward" : "A word from our sponsors";
    if (skipLabel) skipLabel->text = Rewarded() ? "Skip (no reward)" : "Skip";
    if (overlay) overlay->SetActive(true);
    Redraw(Rewarded() ? rewardedSeconds : interstitialSeconds, Rewarded() ? rewardedSeconds : interstitialSeconds);
}

void AdScreen::SkipPressed() {
    if (shown.empty()) return;
    double elapsed = Time::realtimeSinceStartup - shownAt;
    if (!Rewarded() && elapsed < skipAfterSeconds) return;
    Finish(ShowResult::Skipped);
}

void AdScreen::Finish(ShowResult result) {
    std::string placement = shown;
    shown.clear();
    if (overlay) overlay->SetActive(false);
    Time::timeScale = timeScaleBefore;
    Tell([&](AdListener& l) { l.OnAdFinish(placement, result); });
}

void AdScreen::Tell(const std::function<void(AdListener&)>& call) {
    std::vector<AdListener*> snapshot = listeners;
    for (AdListener* l : snapshot) call(*l);
}

void AdScreen::Redraw(double left, double length) {
    if (countdownText) countdownText->text = std::to_string(int(std::ceil(std::max(0.0, left))));
    if (progressBar) progressBar->fillAmount = length > 0 ? float(std::clamp(1 - left / length, 0.0, 1.0)) : 1;
    if (skipButton && !Rewarded()) skipButton->interactable = length - left >= skipAfterSeconds;
}

void AdScreen::Update() {
    auto finished = std::move(pendingFinish);
    pendingFinish.clear();
    for (auto& [placement, result] : finished) {
        std::string p = placement;
        ShowResult r = result;
        Tell([&](AdListener& l) { l.OnAdFinish(p, r); });
    }
    std::vector<std::string> nowReady;
    for (auto& [placement, at] : readyAt)
        if (!announced[placement] && Time::realtimeSinceStartup >= at) {
            announced[placement] = true;
            nowReady.push_back(placement);
        }
    for (const std::string& p : nowReady) Tell([&](AdListener& l) { l.OnAdReady(p); });
    if (shown.empty()) return;
    double length = Rewarded() ? rewardedSeconds : interstitialSeconds;
    double left = length - (Time::realtimeSinceStartup - shownAt);
    Redraw(left, length);
    if (left <= 0) Finish(ShowResult::Finished);
}

}  // namespace mr
