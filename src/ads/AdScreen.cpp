/*
 * Runs an advertisement as a small state machine driven by Update on real time. Load stamps when a
 * placement becomes ready, Show uses that stamp up and raises the overlay with the game's time
 * stopped, and the end of the run or the close button leads to EndShow. Listeners hear of
 * readiness and results from Update, so a result reaches them in a later frame than the one the
 * show ended in. Nothing loads until Initialize has been called.
 */
#include "ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Json.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

namespace {
// How a result is named in the trace.
const char* ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Finished: return "finished";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Failed: return "failed";
    }
    return "failed";
}
}  // namespace

AdScreen::~AdScreen() {
    // Clears the current service only if it is this screen, so another service in use stays in
    // place.
    if (AdService::current() == this) AdService::SetCurrent(nullptr);
}

void AdScreen::Awake() {
    if (overlay) overlay->SetActive(false);
    if (closeButton) closeButton->AddSceneAction([this] { ClosePressed(); });
    // A service that is already current keeps its place; this screen steps in only when there is
    // none.
    if (!AdService::current()) AdService::SetCurrent(this);
}

void AdScreen::Initialize(const std::string& gameId, bool test) {
    identifier = gameId;
    testMode = test;
    // Must be set before the two loads, which return at once while it is false.
    isInitialized = true;
    Load(kInterstitial);
    Load(kRewarded);
}

void AdScreen::AddListener(AdListener* l) {
    // Null and repeated listeners are dropped, so one registered twice is still told once.
    if (l && std::find(listeners.begin(), listeners.end(), l) == listeners.end()) listeners.push_back(l);
}

void AdScreen::RemoveListener(AdListener* l) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
}

void AdScreen::Load(const std::string& placementId) {
    if (!isInitialized) return;
    // Loading again restarts the wait, even for a ready placement: with the default delay of 0.5,
    // a load at 10.0 s is ready at 10.5 s. A forced result removes the wait.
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
        // A refused show still yields a result, so the caller gets OnAdFinish with Failed in a
        // later frame, after the error told here.
        pendingFinish.push_back({placementId, ShowResult::Failed, Time::frameCount});
        Tell([](AdListener& l) { l.OnAdError("advertisement not ready"); });
        return;
    }
    readyAt.erase(placementId);   // used up until it is loaded again
    Trace::Emit("ad_show", Json{{"placement", placementId}});
    Tell([&](AdListener& l) { l.OnAdStart(placementId); });
    if (forcedResult) {
        // A forced show never sets the shown placement, so EndShow leaves the overlay and the time
        // scale alone.
        EndShow(placementId, *forcedResult);
        return;
    }
    shown = placementId;
    shownAt = Time::realtimeSinceStartup;
    timeScaleBefore = Time::timeScale;
    Time::timeScale = 0;   // the game holds still under the advertisement
    // Needs the shown placement set above, since the texts and the length both depend on it.
    DressOverlay();
    if (overlay) overlay->SetActive(true);
    Redraw(0, Length());
}

// What a player reads: the kind of advertisement and, for a reward video, what it pays.
void AdScreen::DressOverlay() {
    const std::string reward = rewardText ? rewardText() : "";
    if (titleText) titleText->text = Rewarded() ? "Reward video" : "Advertisement";
    if (placementText)
        placementText->text = !Rewarded() ? "The game goes on after it" : reward.empty() ? "A reward" : "Reward: " + reward;
    if (bodyText) bodyText->text = Rewarded() ? "Watch to the end to get it" : "Thanks for playing";
    if (closeLabel) closeLabel->text = Rewarded() ? "Close (no reward)" : "Close";
}

void AdScreen::ClosePressed() {
    if (shown.empty() || Time::realtimeSinceStartup - shownAt < skipAfterSeconds) return;
    // A copy, because EndShow takes a reference and clears the shown placement before it uses the
    // name.
    std::string placement = shown;
    EndShow(placement, ShowResult::Skipped);
}

// The show is over: the overlay goes, the placement loads again, the result waits a frame.
void AdScreen::EndShow(const std::string& placement, ShowResult result) {
    if (!shown.empty()) {
        shown.clear();
        if (overlay) overlay->SetActive(false);
        Time::timeScale = timeScaleBefore;
    }
    Load(placement);
    pendingFinish.push_back({placement, result, Time::frameCount});
}

void AdScreen::Tell(const std::function<void(AdListener&)>& call) {
    // Listeners may add or remove themselves during a call without upsetting this loop; a change
    // counts from the next event.
    std::vector<AdListener*> snapshot = listeners;
    for (AdListener* l : snapshot) call(*l);
}

void AdScreen::Redraw(double elapsed, double length) {
    // Rounded up for display: 1.2 s into a 4 s run leaves 2.8 s, shown as "3 s left", with the bar
    // at 0.3.
    double left = std::max(0.0, length - elapsed);
    if (countdownText) countdownText->text = std::to_string(int(std::ceil(left))) + " s left";
    if (progressBar) progressBar->fillAmount = length > 0 ? float(std::clamp(elapsed / length, 0.0, 1.0)) : 1;
    bool closable = elapsed >= skipAfterSeconds;
    if (closeButton && closeButton->gameObject->activeSelf() != closable) closeButton->gameObject->SetActive(closable);
}

// Results of shows that ended in an earlier frame.
void AdScreen::TellFinished() {
    std::vector<PendingFinish> due;
    // Splits off results from earlier frames in the order they ended. They leave the queue before
    // anyone is told, since a listener may call Show and queue another.
    auto later = std::stable_partition(pendingFinish.begin(), pendingFinish.end(),
                                       [](const PendingFinish& p) { return p.frame < Time::frameCount; });
    due.assign(pendingFinish.begin(), later);
    pendingFinish.erase(pendingFinish.begin(), later);
    for (const PendingFinish& p : due) {
        Trace::Emit("ad_finish", Json{{"placement", p.placement}, {"result", ResultName(p.result)}});
        Tell([&](AdListener& l) { l.OnAdFinish(p.placement, p.result); });
    }
}

void AdScreen::TellReady() {
    // Names are gathered first because a listener may load or show a placement, which changes the
    // map being walked.
    std::vector<std::string> nowReady;
    for (auto& [placement, at] : readyAt)
        if (!announced[placement] && Time::realtimeSinceStartup >= at) {
            announced[placement] = true;
            nowReady.push_back(placement);
        }
    for (const std::string& p : nowReady) {
        Trace::Emit("ad_ready", Json{{"placement", p}});
        Tell([&](AdListener& l) { l.OnAdReady(p); });
    }
}

void AdScreen::Update() {
    TellFinished();
    TellReady();
    // Checked after the listeners were told, as one of them may have just started a show.
    if (shown.empty()) return;
    double elapsed = Time::realtimeSinceStartup - shownAt;
    Redraw(elapsed, Length());
    if (elapsed >= Length()) EndShow(std::string(shown), ShowResult::Finished);
}

}  // namespace mr
