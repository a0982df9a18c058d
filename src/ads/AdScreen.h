#pragma once
// The built-in advertising service: a full-screen advertisement inside the
// game, clearly marked, with a countdown. A placement becomes ready a moment
// after it is loaded; an interstitial can be skipped early, a rewarded video
// only by giving up its reward. A forced result (for tests) ends every shown
// placement at once with that result.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Behaviour.h"

namespace mr {

class UIButton;
class UIText;
class UIImage;

class AdScreen : public Cloneable<AdScreen, Behaviour>, public AdService {
public:
    GameObject* overlay = nullptr;        // the full-screen advertisement, hidden when none plays
    UIText* titleText = nullptr;          // "Advertisement", with "Test" in test mode
    UIText* bodyText = nullptr;           // what the advertisement shows
    UIText* countdownText = nullptr;      // seconds left
    UIButton* skipButton = nullptr;       // ends the advertisement early
    UIText* skipLabel = nullptr;          // "Skip" or "Skip (no reward)"
    UIImage* progressBar = nullptr;       // fills while the advertisement runs
    float readyDelay = 0.5f;              // real seconds from a load to ready
    float interstitialSeconds = 4;        // real seconds an interstitial runs
    float rewardedSeconds = 6;            // real seconds a rewarded video runs
    float skipAfterSeconds = 1;           // an interstitial can be skipped after this
    std::optional<ShowResult> forcedResult;   // every placement ends at once with this

    ~AdScreen() override;

    // The advertising service.
    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(AdListener* listener) override;
    void RemoveListener(AdListener* listener) override;
    void Load(const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    bool initialized() const { return isInitialized; }
    bool showing() const { return !shown.empty(); }
    const std::string& gameId() const { return identifier; }

    // Placements the game knows; both are loaded when the service starts.
    static constexpr const char* kInterstitial = "Interstitial_Android";
    static constexpr const char* kRewarded = "Rewarded_Android";

protected:
    void Awake() override;
    void Update() override;

private:
    void SkipPressed();
    void Finish(ShowResult result);
    void Tell(const std::function<void(AdListener&)>& call);
    void Redraw(double left, double length);
    bool Rewarded() const { return shown == kRewarded; }

    bool isInitialized = false;
    bool testMode = false;
    std::string identifier;
    std::vector<AdListener*> listeners;
    std::map<std::string, double> readyAt;     // placement → real time it is ready
    std::map<std::string, bool> announced;     // ready already told to the listeners
    std::string shown;                         // the placement on screen ("" none)
    double shownAt = 0;
    float timeScaleBefore = 1;
    std::vector<std::pair<std::string, ShowResult>> pendingFinish;   // told at the next frame
};

}  // namespace mr
