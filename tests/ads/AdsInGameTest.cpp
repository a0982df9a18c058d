// Advertisements in the real main scene, through the real overlay: offers
// answered again after a skipped video, an interstitial after every crash
// that leaves lives, the continues for tokens, for a restart and for fuel.
#include <gtest/gtest.h>

#include <sstream>

#include "ads/AdManager.h"
#include "ads/AdScreen.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "garage/GarageManager.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "scenes/UiFactory.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

// Plays the main scene by tapping named buttons and checks what advertisements and paid continues
// do to lives, tokens, fuel, the clock and the saved files. A test usually sets the wallet, goes
// through the menus, brings a run to a stop by a crash or by an empty clock or tank, taps an offer
// and steps a frame or more for the result to arrive. Outcomes are read from the live session,
// from the texts on screen, from the trace of events and from the files on disk. Some tests let
// videos play in real length, while others force a finished result to get the reward within a few
// frames.
class AdsInGameTest : public test::MainSceneWorld {
protected:
    // A returning player: every first-level hint already shown, the given lives and tokens.
    void Wallet(int lives, int tokens) {
        PlayerWallet& w = *session().wallet;
        w.theFirstCollectionOfTheFlag = w.theFirstCollectionOfTheItem = true;
        w.theFirstCollectionOfTheClock = w.theFirstCollectionOfTheFuel = true;
        w.livesCount = lives;
        w.tokensCount = tokens;
        // Called after the fields are set, so that what is saved holds the new values.
        w.Saved();
    }
    // From the main menu into level 1 until it plays.
    void IntoLevelOne() {
        // A fatal assertion in a helper leaves only the helper, so the calling test carries on
        // after a failure here.
        ASSERT_TRUE(Tap("PlayButton"));
        Seconds(1.5f);
        ASSERT_TRUE(Tap("Level1"));
        Seconds(3);
        ASSERT_EQ(Status(), StatusCurrentLevel::process);
    }
    StatusCurrentLevel Status() const { return session().level->statusCurrentLevel; }
    bool Shown(const std::string& name) {
        GameObject* o = scene.Find(name);
        return o && o->activeInHierarchy();
    }
    // Needs the current service to be an AdScreen: the cast result is dereferenced without a
    // check.
    AdScreen& Service() { return *dynamic_cast<AdScreen*>(AdService::current()); }
    // The text of a text object, or "(none)".
    std::string TextOf(const std::string& name) {
        GameObject* o = scene.Find(name);
        // Looks for the text on the object or below it, so a button's name gives the label inside
        // the button. A missing object and one without a text both give "(none)".
        UIText* t = o ? o->GetComponentInChildren<UIText>(true) : nullptr;
        return t ? t->text : "(none)";
    }
    // The first enemy car drives into the player's car.
    void Crash() {
        LevelHelper& level = *session().level->levelHelper;
        ASSERT_FALSE(level.enemyMotions.empty());
        // Moving the enemy onto the car lets the game's own collision handling do the rest in the
        // next two frames. The run should be in play at this point.
        level.enemyMotions[0]->gameObject->transform.SetPosition(level.carPlayer->transform.position());
        Frames(2);
    }
    // A flag of the run is put under the player's car, and the counters have time to count it in.
    void PickUpAFlag() {
        LevelManager& level = *session().level;
        // Takes the first flag that is still active and stops there, so one call adds one flag.
        // With none left it moves nothing and merely lets the time pass.
        for (ItemCollect* item : level.itemInScene)
            if (item && item->gameObject->tag == "Flag" && item->gameObject->activeInHierarchy()) {
                item->gameObject->transform.SetPosition(level.levelHelper->carPlayer->transform.position());
                break;
            }
        // These two seconds also run off the level's clock and tank, which callers have to allow
        // for.
        Seconds(2);
    }
    // What the flag and points counters of the level screen show, and what they should show.
    std::pair<std::string, std::string> Counters() const {
        // The first string is built from the labels on screen and the second from the level's own
        // counts, so comparing the two shows whether the labels keep up. With 1 flag of 5 and 10
        // points, both read "1/5 flags, 10 points".
        const LevelManager& level = *session().level;
        return {level.FlagsCountText->text + " flags, " + level.PointsCountText->text + " points",
                std::to_string(level.countCollectFlags) + "/" + std::to_string(level.maxCountFlagInLevel) + " flags, " +
                    std::to_string(level.countPoints) + " points"};
    }
    // The trace events of one kind written so far.
    std::vector<Json> Events(const std::string& ev) const {
        std::vector<Json> found;
        // Reads the whole trace from its beginning on each call. Callers that want just the new
        // events note the count beforehand and compare or skip by it.
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            Json j;
            // Lines that do not parse, or that are not objects, are passed over.
            if (ParseJson(line, j) && j.is_object() && j.value("ev", "") == ev) found.push_back(j);
        }
        return found;
    }
    // How often a placement was put on screen.
    int Shows(const std::string& placement) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Json& e : Events("ad_show")) n += e.value("placement", "") == placement;
        return n;
    }
    // A saved car's fuel as the file on disk has it.
    float SavedFuel(int car) {
        std::string text;
        Json j;
        // A file that cannot be read or parsed gives -1, as does a car without the field, so a
        // failed read cannot pass for a real amount of fuel.
        if (!Storage::ReadAll((dir / "Data.json").string(), text) || !ParseJson(text, j)) return -1;
        return j["cars"][size_t(car)].value("fuelCount", -1.f);
    }
};

TEST_F(AdsInGameTest, ARewardedVideoClosedEarlyIsOfferedAgainAndTheNextOneWatchedPays) {
    // Two lives leave room for three paid videos: the offer is gone at five lives, and each round
    // adds one, 2 to 3, 3 to 4 and 4 to 5.
    Wallet(2, 0);
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Tap("LifeAdButton")) << round;
        ASSERT_EQ(Service().showingPlacement(), AdScreen::kRewarded) << "round " << round;
        // Just past the two seconds after which the close button appears, and well short of the
        // video's six.
        Seconds(2.2f);
        ASSERT_TRUE(Tap("AdCloseButton")) << round;
        Frames(1);
        EXPECT_EQ(session().wallet->livesCount, 2 + round) << "a video closed early pays nothing";
        // Gives the placement time to load again after the show; without that the next tap would
        // find no video ready.
        Seconds(0.6f);
        ASSERT_TRUE(Tap("LifeAdButton")) << round;
        ASSERT_EQ(Service().showingPlacement(), AdScreen::kRewarded) << "asked again after a skip, round " << round;
        // Runs past the six seconds, with room for the frame in which the result is told.
        Seconds(6.2f);
        EXPECT_EQ(session().wallet->livesCount, 3 + round) << "round " << round;
        Seconds(0.6f);
    }
    // Three rounds of one skipped and one watched video make six.
    EXPECT_EQ(Shows(AdScreen::kRewarded), 6);
}

TEST_F(AdsInGameTest, TheOverlayNamesItsRewardCountsDownAndOffersACloseOnlyAfterTheSkipTime) {
    // Four lives, one below the full five, so that the life offer is on screen.
    Wallet(4, 0);
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("LifeAdButton"));
    ASSERT_TRUE(Shown("Advertisement"));
    EXPECT_EQ(TextOf("AdTitle"), "Reward video");
    EXPECT_EQ(TextOf("AdPlacement"), "Reward: +1 life");
    EXPECT_EQ(TextOf("AdCountdown"), "6 s left");
    EXPECT_EQ(TextOf("AdBody"), "Watch to the end to get it");
    EXPECT_FALSE(Shown("AdCloseButton"));
    EXPECT_EQ(Time::timeScale, 0) << "the game holds still under the advertisement";
    Seconds(1.5f);
    EXPECT_EQ(TextOf("AdCountdown"), "5 s left");
    EXPECT_NEAR(Service().progressBar->fillAmount, 1.5f / 6, 0.01f);
    EXPECT_FALSE(Shown("AdCloseButton")) << "no close before the skip time";
    // Brings the time played to 2.1 s, just over the skip time of two.
    Seconds(0.6f);
    ASSERT_TRUE(Shown("AdCloseButton"));
    EXPECT_EQ(TextOf("AdCloseButton"), "Close (no reward)");
    int frames = 0;
    while (Shown("Advertisement") && frames++ < 600) Frames(1);
    // 2.1 s had played before the count began, so about 3.9 s, or 234 frames, remain.
    EXPECT_NEAR(frames / 60.f, 6 - 2.1f, 0.1f) << "the video runs its six seconds";
    // The overlay closes one frame before the reward is paid, so the wallet still holds 4 here and
    // 5 after the next frame.
    EXPECT_EQ(session().wallet->livesCount, 4) << "the result is told in the next frame";
    EXPECT_EQ(Time::timeScale, 1) << "and the game runs again";
    Frames(1);
    EXPECT_EQ(session().wallet->livesCount, 5);
}

TEST_F(AdsInGameTest, EveryCrashThatLeavesLivesShowsAndThenRequestsTheInterstitial) {
    Wallet(5, 0);
    IntoLevelOne();
    for (int crash = 1; crash <= 2; ++crash) {
        Crash();
        EXPECT_EQ(session().wallet->livesCount, 5 - crash);
        EXPECT_FALSE(Service().showing()) << "the crash shows first, crash " << crash;
        EXPECT_TRUE(Shown("CrashNotice"));
        // The sign is U+2212, the true minus, so a plain hyphen would not match.
        EXPECT_EQ(TextOf("CrashNotice"), "\u22121 life");
        // Outlasts the crash notice, and the interstitial is up by the end of it.
        Seconds(1.2f);
        EXPECT_FALSE(Shown("CrashNotice"));
        ASSERT_EQ(Service().showingPlacement(), AdScreen::kInterstitial) << "crash " << crash;
        EXPECT_EQ(TextOf("AdTitle"), "Advertisement");
        EXPECT_EQ(TextOf("AdPlacement"), "The game goes on after it");
        EXPECT_EQ(TextOf("AdBody"), "Thanks for playing");
        Seconds(4.2f);
        EXPECT_FALSE(Service().showing());
        // The run needs this time to get back into play, and the next round's crash relies on it.
        Seconds(3);
        ASSERT_EQ(Status(), StatusCurrentLevel::process) << "crash " << crash;
    }
    EXPECT_EQ(Shows(AdScreen::kInterstitial), 2);
}

TEST_F(AdsInGameTest, TimeOutContinuedForTokensPlaysOnWithSevenSeconds) {
    Wallet(5, 1000);
    IntoLevelOne();
    // The run starts with a little over a minute on its clock, part of which has already gone in
    // IntoLevelOne, so this empties it.
    Seconds(67);
    ASSERT_EQ(Status(), StatusCurrentLevel::nullTime);
    Seconds(1);
    ASSERT_TRUE(Shown("ContinueForTokensButton"));
    ASSERT_TRUE(Tap("ContinueForTokensButton"));
    // The first continue costs 300: 1000 - 300 = 700.
    EXPECT_EQ(session().wallet->tokensCount, 700);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    EXPECT_NEAR(session().level->timeCount, 7, 0.05);
    // Uses two of the seven seconds. The four that follow bring it to six, still in play, and one
    // more empties the clock again.
    PickUpAFlag();
    EXPECT_EQ(session().level->countCollectFlags, 1);
    EXPECT_EQ(Counters().first, Counters().second) << "the counters count on";
    Seconds(4);
    EXPECT_EQ(Status(), StatusCurrentLevel::process) << "the run goes on for its 7 seconds";
    Seconds(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::nullTime);
    std::string saved;
    // Reads the file itself, since the wallet in memory would show 700 even if nothing had been
    // saved. The search is on raw text and so depends on there being no space after the colon.
    ASSERT_TRUE(Storage::ReadAll((dir / "DataTokens.json").string(), saved));
    EXPECT_NE(saved.find("\"tokensCount\":700"), std::string::npos) << "the wallet is saved with the price paid";
}

// The continue for tokens shows the balance beside it; one the player cannot pay looks unavailable and a tap
// on it tells how many tokens are missing (and takes nothing); once the balance is there, it is taken.
TEST_F(AdsInGameTest, AContinueThePlayerCannotPaySaysWhatIsMissing) {
    Wallet(5, 0);
    IntoLevelOne();
    const int price = session().ads->NextContinuePrice();
    // Keeps the balance set below it above zero, so the test is about a player who has some tokens
    // but too few.
    ASSERT_GT(price, 50);
    session().wallet->tokensCount = price - 50;
    // Leaves less than one frame on the clock, which ends the run at once instead of after a
    // minute of play.
    session().level->timeCount = 0.01f;
    Seconds(1);
    ASSERT_TRUE(Shown("ContinueForTokensButton"));
    const UIImage& look = *scene.Find("ContinueForTokensButton")->GetComponent<UIImage>();
    EXPECT_NE(look.color, UiFactory::kOffer) << "an offer that cannot be paid looks unavailable";
    EXPECT_EQ(TextOf("ContinueBalance"), "You have " + std::to_string(price - 50) + " tokens");
    // Throws away the sounds played so far, so that the list gathered after the tap holds that
    // tap's sounds alone.
    AudioSource::DrainOneShots();
    ASSERT_TRUE(Tap("ContinueForTokensButton"));
    EXPECT_EQ(session().wallet->tokensCount, price - 50);
    EXPECT_EQ(Status(), StatusCurrentLevel::nullTime);
    EXPECT_EQ(TextOf("ContinueBalance"), "50 more tokens needed");
    std::vector<std::string> heard;
    for (const auto& shot : AudioSource::DrainOneShots()) heard.push_back(shot.clip->name);
    EXPECT_EQ(heard, std::vector<std::string>{"refused"});

    session().wallet->tokensCount = price;
    // The button's look follows the balance within a frame, with no need to open the panel again.
    Frames(1);
    EXPECT_EQ(look.color, UiFactory::kOffer) << "an offer the player can pay looks like one";
    ASSERT_TRUE(Tap("ContinueForTokensButton"));
    EXPECT_EQ(session().wallet->tokensCount, 0);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
}

// Every way a stopped run goes on brings the enemy cars back to their patrol.
TEST_F(AdsInGameTest, EnemiesDriveAgainAfterEveryContinue) {
    // One way to stop the run and the button that resumes it. The lambdas capture nothing, so they
    // convert to the plain function pointer.
    struct Case { const char* name; const char* button; void (*stop)(LevelManager&); };
    const Case cases[] = {
        {"tokens", "ContinueForTokensButton", [](LevelManager& l) { l.timeCount = 0.01f; }},
        {"more-time video", "MoreTimeAdButton", [](LevelManager& l) { l.timeCount = 0.01f; }},
        {"fuel video", "FuelAdButton", [](LevelManager& l) { l.fuelCount = 0.01f; }},
    };
    // With a forced result the videos pay within a couple of frames and need not be watched for
    // six seconds.
    Service().forcedResult = ShowResult::Finished;
    Wallet(5, 1000);
    IntoLevelOne();
    // The cases share one run: each starts from the state in which the one before left the level,
    // back in play.
    for (const Case& c : cases) {
        LevelManager& level = *session().level;
        c.stop(level);
        Seconds(1);
        ASSERT_NE(Status(), StatusCurrentLevel::process) << c.name;
        Transform& enemy = level.levelHelper->enemyMotions[0]->gameObject->transform;
        // A copy, not a reference, because the same transform is read again later and has to be
        // compared with where it stood.
        const Vec3 stopped = enemy.position();
        Seconds(0.5f);
        // Exact equality is meant: the enemy must not have moved at all in this half second, or
        // the check after the continue would prove nothing.
        ASSERT_EQ(enemy.position(), stopped) << c.name << ": still while the run is stopped";
        ASSERT_TRUE(Tap(c.button)) << c.name;
        Frames(2);
        ASSERT_EQ(Status(), StatusCurrentLevel::process) << c.name;
        Seconds(0.3f);
        EXPECT_NE(enemy.position(), stopped) << c.name << ": the enemy drives on";
    }
}

TEST_F(AdsInGameTest, CrashWithNoLivesRestartedForAFinishedVideoPlaysOnWithOneLife) {
    Service().forcedResult = ShowResult::Finished;
    // A single life, so the crash takes the last one and the run ends in the game-over offers and
    // not in an interstitial.
    Wallet(1, 0);
    IntoLevelOne();
    Crash();
    ASSERT_EQ(Status(), StatusCurrentLevel::collisionEnemy);
    EXPECT_EQ(session().wallet->livesCount, 0);
    Seconds(1);
    ASSERT_TRUE(Shown("RestartAdButton"));
    size_t startsBefore = Events("level_start").size();
    ASSERT_TRUE(Tap("RestartAdButton"));
    Frames(1);
    auto finished = Events("ad_finish");
    ASSERT_FALSE(finished.empty());
    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), startsBefore + 1) << "the reward starts the level run at once";
    // The fallbacks differ, -1 and -2, so two events that both lack a frame number do not count as
    // equal.
    EXPECT_EQ(starts.back().value("frame", -1), finished.back().value("frame", -2));
    EXPECT_EQ(Status(), StatusCurrentLevel::start);
    Seconds(4);
    // One start comes from the reward and one from the loading transition, so the count rises by
    // two in all. The life is still granted just once.
    EXPECT_EQ(Events("level_start").size(), startsBefore + 2) << "and the loading transition starts it again";
    EXPECT_EQ(session().wallet->livesCount, 1);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    EXPECT_FALSE(session().game->gameOverPanel->IsInState("Open"));
    // The wide margin, 62 to 70, allows for the time that has run since the level was loaded.
    EXPECT_NEAR(session().level->timeCount, 66, 4) << "a fresh run";
}

TEST_F(AdsInGameTest, AFuelVideoAfterRunningDryRefuelsTheDrivenCarAndTheRunGoesOn) {
    Service().forcedResult = ShowResult::Finished;
    Wallet(5, 0);
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    // Centres car 1 while car 0 stays the driven one, so fuel given to the wrong car would show.
    ASSERT_TRUE(Tap("GarageRight"));   // the garage now centres a car that is not driven
    Seconds(1);
    ASSERT_TRUE(Tap("GarageBackButton"));
    Seconds(1.5f);
    auto& cars = session().cars->cars;
    ASSERT_EQ(session().cars->currentCar, 0);
    const float tank = cars[0].maxCountFuel;
    // Copied before the run, to be compared after the reward.
    const float otherFuel = cars[1].fuelCount;
    IntoLevelOne();
    // The tank loses about one unit a second, so 0.5 is gone within the second that follows.
    session().level->fuelCount = 0.5f;   // nearly empty
    Seconds(1);
    ASSERT_EQ(Status(), StatusCurrentLevel::nullFuel);
    ASSERT_TRUE(Shown("FuelAdButton"));
    LevelManager& level = *session().level;
    // Taken while the run is stopped, so the later check can tell that the clock went on from here
    // and was not refilled.
    const float timeLeft = level.timeCount;
    ASSERT_TRUE(Tap("FuelAdButton"));
    Frames(1);
    EXPECT_EQ(Status(), StatusCurrentLevel::process);
    // The reward is 33 percent of the tank, so a tank of 60 would get 19.8. The margin of 0.02
    // covers the frame already driven, which burns about 1/60, or 0.017.
    EXPECT_NEAR(level.fuelCount, tank / 100 * 33, 0.02f);
    EXPECT_FLOAT_EQ(cars[0].fuelCount, level.fuelCount) << "the driven car gets the fuel";
    EXPECT_NEAR(SavedFuel(0), tank / 100 * 33, 0.02f) << "and its record is saved";
    EXPECT_FLOAT_EQ(cars[1].fuelCount, otherFuel) << "the centred car of the garage gets nothing";
    EXPECT_EQ(session().ads->countAd, 1) << "counted as a continue, like the more-time video";
    Seconds(1);
    EXPECT_FALSE(session().game->gameOverPanel->IsInState("Open"));
    EXPECT_NEAR(level.timeCount, timeLeft - 1, 0.05f) << "the clock counts on";
    // One second later one more unit is gone, which shows that the tank drains again after the
    // refill.
    EXPECT_NEAR(level.fuelCount, tank / 100 * 33 - 1, 0.05f) << "and so does the tank";
    PickUpAFlag();
    EXPECT_EQ(level.countCollectFlags, 1);
    EXPECT_EQ(Counters().first, Counters().second) << "the counters count on";
}

TEST_F(AdsInGameTest, AGarageFuelVideoSavesBothFilesAndRedrawsTheGarage) {
    Service().forcedResult = ShowResult::Finished;
    Wallet(5, 0);
    auto& car = session().cars->cars[0];
    // Emptied before the garage is opened, so the garage draws the car at 0% with its start button
    // disabled.
    car.fuelCount = 0;
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("PlayCarButton"));
    Seconds(1);
    GarageManager& garage = *session().ads->garageManager;
    ASSERT_FALSE(garage.startLevelButton->interactable);
    ASSERT_EQ(garage.fuelCountCurrentCar->text, "0%");
    // Earlier saves are in the trace too, so only those from this index on belong to the video.
    size_t savesBefore = Events("save").size();
    ASSERT_TRUE(Tap("GarageFuelAdButton"));
    Frames(1);
    // Fuel starts at 0 here and nothing burns it in the garage, so the amount is exact, unlike in
    // a run.
    EXPECT_FLOAT_EQ(car.fuelCount, car.maxCountFuel / 100.f * 33.f);
    EXPECT_EQ(garage.fuelCountCurrentCar->text, "33%");
    EXPECT_TRUE(garage.startLevelButton->interactable);
    auto saves = Events("save");
    std::vector<std::string> files;
    for (size_t i = savesBefore; i < saves.size(); ++i) files.push_back(saves[i].value("file", ""));
    // The whole list is compared, so the order of the two files matters and a third save would
    // fail the test.
    EXPECT_EQ(files, (std::vector<std::string>{"DataTokens.json", "Data.json"}));
    EXPECT_FLOAT_EQ(SavedFuel(0), car.maxCountFuel / 100.f * 33.f);
}

TEST_F(AdsInGameTest, TheLifeOfferShowsWhileLivesAreShortAndAWatchedVideoAddsOne) {
    Service().forcedResult = ShowResult::Finished;
    Wallet(5, 0);
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    EXPECT_FALSE(Shown("LifeAdButton")) << "no offer with every life left";
    // Changed in memory without a save; the offer follows the live wallet within two frames.
    session().wallet->livesCount = 3;
    Frames(2);
    ASSERT_TRUE(Shown("LifeAdButton"));
    ASSERT_TRUE(Tap("LifeAdButton"));
    // The forced result arrives within these frames and takes the lives from 3 to 4.
    Frames(3);
    EXPECT_EQ(session().wallet->livesCount, 4);
}

}  // namespace
}  // namespace mr
