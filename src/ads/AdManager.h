#pragma once
// Shows advertisements through the advertising service and grants the
// rewards of rewarded videos watched to the end; sells the continue of a
// timed-out level for tokens. At most three continues for tokens or restarts
// follow one opening of the level selection. A run that ran dry can go on
// where it stopped for a video that refuels the car being driven.
#include <string>
#include <vector>

#include "engine/platform/AdService.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;
class CustomizationManager;
class CarRecords;
class EventManager;
class GameManager;
class GarageManager;
class LevelManager;
class PlayerWallet;

class AdManager : public Cloneable<AdManager, Behaviour>, public AdListener {
public:
    // The reward of the rewarded video last asked for.
    enum class TypeRewardAds {
        moreTimeCount = 0,
        moreFuelForCurrentCar = 1,
        moreLives = 2,
        restartLevelAndPlusLive = 3,
        moreFuelForDrivenCar = 4,   // the empty-tank run goes on with a third of the tank
    };

    GarageManager* garageManager = nullptr;                    // redrawn after a fuel reward
    CustomizationManager* customization = nullptr;             // which car the garage shows
    EventManager* eventManager = nullptr;                      // the bus
    LevelManager* levelManager = nullptr;                      // the run a reward continues
    GameManager* gameManager = nullptr;                        // the game-over panel and the continue
    PlayerWallet* wallet = nullptr;                               // tokens and lives
    CarRecords* carRecords = nullptr;                         // the cars' fuel
    Animator* screenLoad = nullptr;                            // the loading transition of a restart
    static inline std::string playStoreId = "";                // service game identifier, Google Play build (a setting)
    static inline std::string appleStoreId = "";               // service game identifier, Apple build (a setting)
    static inline const std::string interstitialAdAndroid = "Interstitial_Android";   // interstitial placement
    static inline const std::string rewardedVideoAdAndroid = "Rewarded_Android";      // rewarded placement
    bool testMode = true;                                      // passed to the service's initialisation
    bool playStore = true;                                     // which identifier initialises the service
    TypeRewardAds typeRewardAds = TypeRewardAds::moreTimeCount;   // reward of the last video asked for
    int countAd = 0;                                           // continues since the level selection opened
    std::vector<int> buyContinueGame;                          // token price of the 1st, 2nd, 3rd continue

    // Interstitial after a crash that leaves lives; no reward.
    void ShowInterAd();
    // Rewarded video for a third of the garage car's tank.
    void ShowAddMoreFuelForCurrentCar();
    // Rewarded video for a life.
    void ShowAdMoreLives();
    // Rewarded video for a restart of the level with an extra life.
    void ShowAdRestartLevel();
    // Rewarded video for more time on a timed-out level.
    void ShowAdMoreTime();
    // Rewarded video for a third of the driven car's tank, to go on with a run that ran dry.
    void ShowAdMoreFuelForDrivenCar();
    // Continue of a timed-out level for tokens.
    // The reward of the video last asked for, as a player reads it ("+1 life").
    std::string RewardText() const;
    void BuyContinueGame();

    // The service's callbacks.
    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string& placementId) override;
    void OnAdFinish(const std::string& placementId, ShowResult showResult) override;

    // Token price of the next continue, or -1 when none is left.
    int NextContinuePrice() const;

protected:
    void Start() override;              // initialises the service and loads the rewarded placement

private:
    static AdService* Service() { return AdService::current(); }   // the service in use, if any
    void CloseGameOverPanel();            // "Close" on the game-over panel
    void ContinueWithTime(float seconds); // a timed-out run goes on with this many seconds
    void ContinueWithFuel();              // a run that ran dry goes on with fuel for the driven car
    void ResumeRun();                     // back to play where the run stopped
    void GrantReward();                   // the reward of the video watched to the end
    void RefuelGarageCar();               // fuel for the car shown in the garage
    void SaveAndRedrawGarage();           // saves after a fuel reward and redraws the garage
};

}  // namespace mr
