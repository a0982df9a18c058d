#pragma once
// The built-in advertising service: a full-screen advertisement inside the
// game, clearly marked with its placement and the seconds left. A placement
// becomes ready a moment after it is loaded, and is loaded again after every
// show whatever its result, as ad networks do. A "close" appears once the
// skip time has passed; closing a rewarded video early gives up its reward.
// How a show ended is told to the listeners in the following frame. A forced
// result (for tests) ends every shown placement at once with that result.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class UIButton;
class UIText;
class UIImage;

class AdScreen : public Cloneable<AdScreen, Behaviour>, public AdService {
public:
    GameObject* overlay = nullptr;        // the full-screen advertisement, hidden when none plays
    UIText* titleText = nullptr;          // the kind of advertisement: a reward video or an advertisement
    UIText* placementText = nullptr;      // what a reward video pays, or that the game goes on after it
    UIText* bodyText = nullptr;           // what the player does meanwhile
    std::function<std::string()> rewardText;   // the reward of the video asked for ("+1 life"; set by the scene)
    UIText* countdownText = nullptr;      // seconds left
    UIButton* closeButton = nullptr;      // ends the advertisement early; shown after the skip time
    UIText* closeLabel = nullptr;         // "Close", or "Close (no reward)" on a rewarded video
    UIImage* progressBar = nullptr;       // fills while the advertisement runs
    float readyDelay = 0.5f;              // real seconds from a load to ready
    float interstitialSeconds = 4;        // real seconds an interstitial runs
    float rewardedSeconds = 6;            // real seconds a rewarded video runs
    float skipAfterSeconds = 2;           // real seconds before the close appears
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
    bool inTestMode() const { return testMode; }
    bool showing() const { return !shown.empty(); }
    const std::string& showingPlacement() const { return shown; }   // "" when none plays
    const std::string& gameId() const { return identifier; }

    // Placements the game knows; both are loaded when the service starts.
    static constexpr const char* kInterstitial = "Interstitial_Android";
    static constexpr const char* kRewarded = "Rewarded_Android";

protected:
    void Awake() override;
    void Update() override;

private:
    // A show's result waiting for the next frame.
    struct PendingFinish {
        std::string placement;
        ShowResult result;
        long frame;   // the frame it ended in
    };

    void ClosePressed();                                              // the close button; ignored before the skip time
    void EndShow(const std::string& placement, ShowResult result);    // overlay off, load again, result queued
    void TellFinished();                                              // results of shows ended in an earlier frame
    void TellReady();                                                 // placements whose load time has passed
    void Tell(const std::function<void(AdListener&)>& call);          // every listener, over a copy of the list
    void DressOverlay();                                              // the texts of the placement on screen
    void Redraw(double elapsed, double length);                       // countdown, progress and the close button
    bool Rewarded() const { return shown == kRewarded; }              // a rewarded video is on screen
    double Length() const { return Rewarded() ? rewardedSeconds : interstitialSeconds; }   // seconds it runs

    bool isInitialized = false;                // Initialize has been called
    bool testMode = false;                     // test advertisements (the service was started so)
    std::string identifier;                    // the game identifier it was started with
    std::vector<AdListener*> listeners;        // told about every placement
    std::map<std::string, double> readyAt;     // placement → real time it is ready
    std::map<std::string, bool> announced;     // ready already told to the listeners
    std::string shown;                         // the placement on screen ("" none)
    double shownAt = 0;                        // real time it went on screen
    float timeScaleBefore = 1;                 // the time scale given back when it ends
    std::vector<PendingFinish> pendingFinish;  // results told at the next frame
};

}  // namespace mr
