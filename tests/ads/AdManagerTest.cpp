// Rewards and refusals of the advertising manager, with the built-in
// advertisement service forced to a result.
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "ads/AdScreen.h"
#include "ads/ContinuePriceLabel.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "garage/CustomizationManager.h"
#include "play/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIText.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// A panel animator with the states "Closed" and "Open" and the triggers "Open" and "Close".
AnimatorControllerPtr PanelController() {
    auto c = std::make_shared<AnimatorController>();
    // The states have no clips, so opening and closing show only in the state's name. A test that
    // needs more puts a clip on states[1], so "Open" must stay second.
    c->states = {{"Closed", nullptr, 1}, {"Open", nullptr, 1}};
    c->transitions = {{"Closed", "Open", {{AnimatorCondition::Trigger, "Open"}}},
                      {"Open", "Closed", {{AnimatorCondition::Trigger, "Close"}}}};
    c->defaultState = "Closed";
    return c;
}

// Gives each test a new scene with the managers, a game-over panel, the advertisement service and
// a session that links them. Tests set fields directly, make one request and then step frames,
// because rewards, panels and captions are checked after the frames that follow a request.
class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp, and the test body is then not run on a half-made scene.
        ASSERT_TRUE(test::ResetRuntime(data.path));

        GameObject& managers = scene.CreateObject("Managers");
        EventManager& bus = managers.AddComponent<EventManager>();
        // Subscribed before the session connects and the scene begins, so tokens events sent
        // during start-up reach Tell as well.
        bus.CheckCountTokensEvent.Subscribe(this, &AdManagerTest::Tell);
        level = &managers.AddComponent<LevelManager>();
        game = &managers.AddComponent<GameManager>();
        custom = &managers.AddComponent<CustomizationManager>();
        wallet = &managers.AddComponent<PlayerWallet>();
        cars = &managers.AddComponent<CarRecords>();
        GameObject& panel = scene.CreateObject("GameOverPanel");
        game->gameOverPanel = &panel.AddComponent<Animator>();
        game->gameOverPanel->controller = PanelController();
        GameObject& adObject = scene.CreateObject("Ads");
        service = &adObject.AddComponent<AdScreen>();
        // A forced result ends a show without playing the overlay. Tests change it to Skipped or
        // Failed, or clear it to let the overlay play.
        service->forcedResult = ShowResult::Finished;
        ads = &adObject.AddComponent<AdManager>();
        // The price follows the number of continues used: 100 for the first, 200 for the second
        // and 300 for the third, after which none is left.
        ads->buyContinueGame = {100, 200, 300};
        caption = &scene.CreateObject("ContinueCaption").AddComponent<UIText>();
        auto& label = caption->gameObject->AddComponent<ContinuePriceLabel>();
        label.caption = caption;
        label.adManager = ads;
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        session.events = &bus;
        session.sounds = &managers.AddComponent<SoundManager>();
        session.level = level;
        session.game = game;
        session.customization = custom;
        session.wallet = wallet;
        session.cars = cars;
        session.ads = ads;
        session.joystick = &scene.CreateObject("Joystick").AddComponent<JoystickHelper>();
        // All the session's pointers are filled before Connect, and the links are made before the
        // first frame runs.
        session.Connect();
        scene.Begin();
        Step();
        // Set after the first frame, so that nothing done at start-up can replace the limit the
        // lives tests count on.
        wallet->maxLivesCount = 3;
    }
    // The current service is shared by the whole process, so it is cleared before the scene that
    // holds it is destroyed.
    void TearDown() override { AdService::SetCurrent(nullptr); }
    // Records a tokens event: the balance and the price shown beside it.
    void Tell(int tokens, int price) { told = {tokens, price}; }
    // Moves the clock by a fixed sixtieth of a second per frame, so results do not depend on the
    // speed of the machine.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }
    // Shows a timed-out run: the status and the open game-over panel.
    void TimeOut() {
        // Sets the end state directly instead of letting the clock run down. The tank is full, so
        // fuel is no second reason for the run to end.
        level->fuelCount = level->maxFuelCount = 100;
        level->statusCurrentLevel = StatusCurrentLevel::nullTime;
        game->gameOverPanel->SetTrigger("Open");
        // The trigger takes effect in a frame, so the panel is open only after this step.
        Step();
    }

    test::TempDir data;   // this test's data directory
    // Owns the objects and components that the pointers below refer to. Declared after `data`, it
    // is destroyed first, while the data directory still exists.
    Scene scene{"ads"};
    LevelManager* level = nullptr;
    GameManager* game = nullptr;
    CustomizationManager* custom = nullptr;
    PlayerWallet* wallet = nullptr;
    CarRecords* cars = nullptr;
    AdScreen* service = nullptr;
    AdManager* ads = nullptr;
    UIText* caption = nullptr;          // the continue button's caption
    // No real balance is negative, so -1 means that no event has come since the last reset.
    std::pair<int, int> told{-1, -1};   // the last tokens event
};

TEST_F(AdManagerTest, FuelRewardAddsAThirdOfTheTankCappedAtTheTank) {
    struct Case { float tank, fuel, expected; };
    // The reward is 33 hundredths of the tank: 19.8 for a tank of 60 and 33 for a tank of 100.
    // From 80 that would make 113, so the cap of 100 shows; from 50 it gives 83.
    for (Case c : {Case{60, 0, 60.f / 100.f * 33.f}, Case{100, 80, 100}, Case{100, 50, 83}}) {
        auto& car = cars->cars[size_t(custom->currentCarIndex)];
        car.maxCountFuel = c.tank;
        car.fuelCount = c.fuel;
        ads->ShowAddMoreFuelForCurrentCar();
        Step(2);
        EXPECT_FLOAT_EQ(car.fuelCount, c.expected) << "tank " << c.tank << " from " << c.fuel;
    }
    // Checks the first case's formula against a plain number, without using the manager.
    EXPECT_FLOAT_EQ(60.f / 100.f * 33.f, 19.8f);
}

TEST_F(AdManagerTest, FullTankAndFullLivesRefuseTheirVideo) {
    auto& car = cars->cars[size_t(custom->currentCarIndex)];
    car.maxCountFuel = car.fuelCount = 40;
    ads->ShowAddMoreFuelForCurrentCar();
    // An accepted request would have set this type, so its absence shows that the full tank was
    // refused before any show.
    EXPECT_NE(ads->typeRewardAds, AdManager::TypeRewardAds::moreFuelForCurrentCar);

    wallet->livesCount = 2;
    ads->ShowAdMoreLives();
    Step(2);
    EXPECT_EQ(wallet->livesCount, 3);
    // The granted request has left the type at moreLives. Another value is put in here so that a
    // second accepted request could not go unnoticed.
    ads->typeRewardAds = AdManager::TypeRewardAds::moreTimeCount;
    ads->ShowAdMoreLives();
    Step(2);
    EXPECT_EQ(wallet->livesCount, 3);
    EXPECT_EQ(ads->typeRewardAds, AdManager::TypeRewardAds::moreTimeCount);
}

// The boundary case: a balance equal to the price is enough. The next test takes one token less.
TEST_F(AdManagerTest, ContinueForTokensWithExactlyThePrice) {
    wallet->tokensCount = 100;
    TimeOut();
    // Drops whatever was reported earlier, so the pair checked below comes from the purchase.
    told = {-1, -1};
    ads->BuyContinueGame();
    EXPECT_EQ(wallet->tokensCount, 0);
    EXPECT_EQ(told, std::make_pair(0, 0)) << "the balance redrawn without a price";
    // A bought continue gives 7 seconds, the same number the caption offers; the video gives 13.
    EXPECT_FLOAT_EQ(level->timeCount, 7);
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_EQ(ads->countAd, 1);
    // The purchase changes tokens, time and status at once, but the panel needs a frame to close.
    Step();
    EXPECT_TRUE(game->gameOverPanel->IsInState("Closed"));
}

TEST_F(AdManagerTest, TooFewTokensChangeNothing) {
    // One token below the first price of 100.
    wallet->tokensCount = 99;
    TimeOut();
    ads->BuyContinueGame();
    EXPECT_EQ(wallet->tokensCount, 99);
    EXPECT_EQ(ads->countAd, 0);
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::nullTime);
}

TEST_F(AdManagerTest, FourthContinueIsRefusedUntilTheCounterIsReset) {
    wallet->tokensCount = 10000;
    // Each round times out anew, since a purchase puts the level back into play. The caption is
    // read before buying because the purchase moves on to the next price.
    for (int price : {100, 200, 300}) {
        TimeOut();
        EXPECT_EQ(caption->text, "+7 s for " + std::to_string(price));
        int before = wallet->tokensCount;
        ads->BuyContinueGame();
        EXPECT_EQ(before - wallet->tokensCount, price);
    }
    TimeOut();
    int before = wallet->tokensCount;
    ads->BuyContinueGame();
    // The video offer uses the same counter as the purchases, so after three continues it is
    // refused too.
    ads->ShowAdRestartLevel();
    Step(2);
    EXPECT_EQ(wallet->tokensCount, before);
    EXPECT_EQ(ads->countAd, 3);
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::nullTime);
    // -1 stands for no continue left, which the caption shows in words.
    EXPECT_EQ(ads->NextContinuePrice(), -1);
    EXPECT_EQ(caption->text, "No continue left");
    ads->countAd = 0;   // what opening the level selection does
    EXPECT_EQ(ads->NextContinuePrice(), 100);
    // NextContinuePrice follows the counter at once, while the caption catches up in the next
    // frame.
    Step();
    EXPECT_EQ(caption->text, "+7 s for 100");
}

TEST_F(AdManagerTest, SkippedVideoGrantsNothingAndTheNextAskIsAnswered) {
    service->forcedResult = ShowResult::Skipped;
    wallet->livesCount = 1;
    ads->ShowAdMoreLives();
    Step(2);
    EXPECT_EQ(wallet->livesCount, 1);
    // A skipped video leaves the type of the request in place, which must not block the second
    // request below.
    EXPECT_EQ(ads->typeRewardAds, AdManager::TypeRewardAds::moreLives);
    EXPECT_TRUE(game->gameOverPanel->IsInState("Closed")) << "only a restart offer reopens the game-over panel";
    EXPECT_TRUE(service->IsReady(AdScreen::kRewarded)) << "the service loads a placement again after any show";
    service->forcedResult = ShowResult::Finished;
    ads->ShowAdMoreLives();
    Step(2);
    EXPECT_EQ(wallet->livesCount, 2);
}

TEST_F(AdManagerTest, FinishedInterstitialGrantsNothingAndBothPlacementsAreReadyAgain) {
    // Makes it look as if a life had been asked for. If a finished interstitial were taken for a
    // rewarded video, the count would rise to 2.
    ads->typeRewardAds = AdManager::TypeRewardAds::moreLives;
    wallet->livesCount = 1;
    // The second pass shows that the placement loads again after a show, not only at start-up.
    for (int show = 0; show < 2; ++show) {
        ASSERT_TRUE(service->IsReady(AdScreen::kInterstitial)) << "show " << show;
        ads->ShowInterAd();
        Step(2);
    }
    EXPECT_EQ(wallet->livesCount, 1);
    EXPECT_TRUE(service->IsReady(AdScreen::kInterstitial));
    EXPECT_TRUE(service->IsReady(AdScreen::kRewarded));
}

TEST_F(AdManagerTest, RestartOfferIsTakenUpToItsCountLimit) {
    struct Case { int countAd; bool taken; };
    service->forcedResult.reset();   // the overlay plays, so the offer's own effects can be seen
    // The limit is three: with 2 used the offer is taken and the count becomes 3, and with 3 used
    // nothing changes.
    for (Case c : {Case{2, true}, Case{3, false}}) {
        level->statusCurrentLevel = StatusCurrentLevel::collisionEnemy;
        game->gameOverPanel->SetTrigger("Open");
        Step();
        ASSERT_TRUE(service->IsReady(AdScreen::kRewarded));
        ads->countAd = c.countAd;
        ads->ShowAdRestartLevel();
        Step();
        EXPECT_EQ(ads->countAd, c.taken ? c.countAd + 1 : c.countAd) << "countAd " << c.countAd;
        EXPECT_EQ(service->showingPlacement(), c.taken ? AdScreen::kRewarded : "") << "countAd " << c.countAd;
        // An accepted offer closes the panel for the video, and a refused one leaves it open.
        EXPECT_EQ(game->gameOverPanel->IsInState("Open"), !c.taken) << "countAd " << c.countAd;
        EXPECT_EQ(ads->typeRewardAds == AdManager::TypeRewardAds::restartLevelAndPlusLive, c.taken);
        // Clears the type the first case has set; otherwise the refused case would find it and
        // fail.
        ads->typeRewardAds = AdManager::TypeRewardAds::moreTimeCount;
        // The video's length in frames at 60 a second, and one second more.
        Step(int(service->rewardedSeconds * 60) + 60);   // the video ends and the placement loads again
    }
}

// Counts how often the panel it sits on plays its opening.
class OpeningCounter : public Cloneable<OpeningCounter, Behaviour> {
public:
    int openings = 0;
    void Opened() { ++openings; }
};

TEST_F(AdManagerTest, RestartVideoThatFailsOpensTheGameOverPanelAgain) {
    // The panel's opening tells the counter, so a close and an open within one frame still show.
    auto controller = std::make_shared<AnimatorController>(*PanelController());
    auto& counter = game->gameOverPanel->gameObject->AddComponent<OpeningCounter>();
    auto opening = std::make_shared<AnimationClip>();
    // The event sits at time 0 of the clip, so it fires as soon as the opening starts to play.
    opening->events = {{0, CallWhileEnabled(counter, &OpeningCounter::Opened)}};
    controller->states[1].clip = opening;
    // Replaces the controller from SetUp before the panel is first triggered, so each opening is
    // counted.
    game->gameOverPanel->controller = controller;

    service->forcedResult = ShowResult::Failed;
    wallet->livesCount = 0;
    level->statusCurrentLevel = StatusCurrentLevel::collisionEnemy;
    game->gameOverPanel->SetTrigger("Open");
    Step(2);
    // The first opening is the ordinary one at the end of the run, so any further count comes from
    // the offer.
    ASSERT_EQ(counter.openings, 1);
    ads->ShowAdRestartLevel();
    // The offer is counted when it is taken, before the result of the video is known.
    EXPECT_EQ(ads->countAd, 1);
    Step(3);
    EXPECT_TRUE(game->gameOverPanel->IsInState("Open"));
    // The state alone could not tell a panel that was opened again from one that never closed; the
    // count can.
    EXPECT_EQ(counter.openings, 2) << "closed for the video and opened again after it failed";
    EXPECT_EQ(wallet->livesCount, 0);
}

TEST_F(AdManagerTest, MoreTimeVideoContinuesWithThirteenSeconds) {
    // A type left from an earlier request must not decide this reward, so a different one is put
    // in first.
    ads->typeRewardAds = AdManager::TypeRewardAds::moreLives;   // the video asked for before
    TimeOut();
    Step(2);
    ads->ShowAdMoreTime();
    Step(2);
    // Play goes on once the reward is given, so the clock may already have lost a frame or two.
    // Two frames take about 0.033 s, which the tolerance of 0.05 covers.
    EXPECT_NEAR(level->timeCount, 13, 0.05);
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_EQ(ads->countAd, 1);
}

// The service is started with the identifier of the build and the test flag of the scene.
TEST(AdManagerStartUp, InitialisesTheServiceWithTheBuildsIdentifierAndTestMode) {
    struct Case { bool playStore, testMode; const char* gameId; };
    // The identifiers are static and outlive each scene, so they are cleared again at the end of
    // the test.
    AdManager::playStoreId = "play-id";
    AdManager::appleStoreId = "apple-id";
    // The cases cover both builds, and the flag both ways for the first identifier, so neither
    // value can be derived from the other.
    for (Case c : {Case{true, true, "play-id"}, Case{false, false, "apple-id"}, Case{true, false, "play-id"}}) {
        // This test has no fixture, so each pass resets the clock and the current service itself.
        Time::Reset();
        AdService::SetCurrent(nullptr);
        Scene scene{"startup"};
        GameObject& o = scene.CreateObject("Ads");
        auto& service = o.AddComponent<AdScreen>();
        UIText& title = scene.CreateObject("AdTitle").AddComponent<UIText>();
        service.titleText = &title;
        auto& ads = o.AddComponent<AdManager>();
        ads.playStore = c.playStore;
        ads.testMode = c.testMode;
        scene.Begin();
        for (int frame = 0; frame < 2; ++frame) {   // started, then loaded
            // A whole second per frame, so two frames are enough for starting and loading.
            Time::Advance(1.f);
            scene.Frame();
        }
        EXPECT_TRUE(service.initialized());
        EXPECT_EQ(service.gameId(), c.gameId) << "playStore " << c.playStore;
        EXPECT_EQ(service.inTestMode(), c.testMode);
        // ShowInterAd needs a loaded placement, so the pass stops here if there is none and does
        // not go on to check the title.
        ASSERT_TRUE(service.IsReady(AdScreen::kInterstitial));
        ads.ShowInterAd();
        EXPECT_EQ(title.text, "Advertisement") << "the player reads no word of the test mode";
        // Done within the pass, because its scene and the service in it are destroyed when the
        // pass ends.
        AdService::SetCurrent(nullptr);
    }
    AdManager::playStoreId = AdManager::appleStoreId = "";
}

}  // namespace
}  // namespace mr
