// The level's outcome: the win's count-up and buttons, the game-over groups, the way to the menu.
#include <algorithm>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "support/LevelWorld.h"
#include "core/WholeNumber.h"
#include "menus/ScreenManager.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIImage.h"
#include "play/CrashShow.h"
#include "save/LevelRecords.h"
#include "engine/platform/Time.h"

namespace mr {
namespace {

// Drives a small level world to the ways a run can end and checks what the player sees and what is
// saved. The fixture leaves a run in play; a test then sets points, time, fuel or lives, brings on
// the outcome by changing the level's status or by stepping frames, and reads the panels, texts,
// wallet, records and files. The pay and the saving happen inside the status change, while the
// panels, the count-up and the loss cue need frames to pass. Loops reuse one world, so they close
// what an earlier case opened before they wait for it again.
const std::vector<std::string> maze = {
    "######",
    "#S...#",
    "######",
};

struct Outcome : ::testing::Test {
    void SetUp() override {
        world.Begin();
        world.StartRun();
    }
    // Sets the total outright, so the pay depends on this number alone, then changes the status.
    // The handlers run inside that call: callers read the wallet, the texts and the star colours
    // right after it, before a frame has passed.
    void Win(int points) {
        world.level->countPoints = points;
        world.level->ChangeStatus(StatusCurrentLevel::win);
    }
    // The screen navigation with its load transition, whose "Load" trigger leads to state "Loading".
    Animator& AddScreens() {
        GameObject& nav = world.scene.CreateObject("Navigation");
        ScreenManager& screens = nav.AddComponent<ScreenManager>();
        auto controller = std::make_shared<AnimatorController>();
        controller->states = {{"Idle", nullptr, 1}, {"Loading", nullptr, 1}};
        controller->defaultState = "Idle";
        controller->transitions = {{"", "Loading", {{AnimatorCondition::Trigger, "Load"}}, false, 1}};
        // The animator sits on the same object as the manager and belongs to the scene, so the
        // returned reference lasts only as long as that object does.
        screens.screenLoad = &nav.AddComponent<Animator>();
        screens.screenLoad->controller = controller;
        // The session is given the manager before Connect runs, so Connect finds it in place.
        world.session->screens = &screens;
        world.session->Connect();
        return *screens.screenLoad;
    }
    std::string ProgressFile() const { return Storage::persistentDataPath() + "Progress.json"; }
    // The first car's fuel as Data.json holds it.
    float FuelOnDisk() const {
        std::string text;
        Json file;
        // A file that is absent or doesn't parse gives -1. An empty tank is written as 0, so -1
        // can't be mistaken for a saved amount and the comparison fails.
        if (!Storage::ReadAll(Storage::persistentDataPath() + "Data.json", text) || !ParseJson(text, file)) return -1;
        return file["cars"][0]["fuelCount"].get<float>();
    }
    test::LevelWorld world{maze};
};

// 45 points pay 45 / 2.2 = 20.45, cut to 20; 135 pay 61 and 495 pay 225. The final step falls 10
// ms after the time the token steps take: 20 tokens need 4 steps, so 1 + 0.04 + 0.01 = 1.05 s; 61
// need 13, the last adding a single token, so 1.14 s. A win without pay has no steps and still
// ends at 1.01 s.
TEST_F(Outcome, AWinPaysPointsOverTwoPointTwoAndCountsUpInFivesToExactlyThePay) {
    struct Case {
        int points, paid;
        double seconds;   // from the win to the final step: 1 s, then 10 ms a step of up to 5 tokens
    };
    for (const Case& c : {Case{45, 20, 1.05}, Case{135, 61, 1.14}, Case{495, 225, 1.46}, Case{0, 0, 1.01}}) {
        world.StartRun();
        // The wallet carries over from case to case, so the pay is measured against the balance
        // read here.
        const int before = world.wallet->tokensCount;
        // Output left by the former case could pass for this win's. The texts therefore start from
        // values the win has to replace, and both displays start hidden.
        world.countTokensText->text = "";
        world.countBuyItemsText->text = "";
        world.tokensText->text = "old";
        world.tokensDisplay->SetActive(false);
        world.pointsDisplay->SetActive(false);
        world.summaryText->text = "the last win's";
        const double wonAt = Time::time;
        Win(c.points);
        EXPECT_EQ(world.wallet->tokensCount, before + c.paid) << c.points;
        EXPECT_FALSE(world.camera->enabled);
        EXPECT_TRUE(world.pointsDisplay->activeSelf());
        EXPECT_TRUE(world.tokensDisplay->activeSelf());
        EXPECT_EQ(world.pointsText->text, "");
        EXPECT_EQ(world.tokensText->text, "");
        EXPECT_EQ(world.summaryText->text, "") << "the summary comes with the count-up";
        world.Step();
        EXPECT_TRUE(world.winPanel->IsInState("Open"));
        const std::string balance = std::to_string(world.wallet->tokensCount);
        double finalAt = -1;
        bool firstStepShown = false;
        // Frames of 5 ms are half as long as a count-up step, so each step stays up long enough
        // for a frame to catch it. The limit of 3000 frames allows 15 s.
        ASSERT_TRUE(world.StepUntil([&] {
            firstStepShown = firstStepShown || world.tokensText->text == "5";
            // Keeps the first match alone. The label was blanked before the win, so it can show
            // the balance only once this win's tokens event has written it.
            if (finalAt < 0 && world.countTokensText->text == balance) finalAt = Time::time;
            return world.menuButton->IsInState("Open");
        }, 3000, 0.005f)) << c.points;
        EXPECT_EQ(world.pointsText->text, std::to_string(c.points)) << "the points earned stay in view";
        EXPECT_EQ(world.tokensText->text, std::to_string(c.paid)) << "the count ends on what the wallet got";
        EXPECT_EQ(world.summaryText->text, WholeNumber::Text(world.level->timeCount) + " s left   " +
                                               std::to_string(world.level->countCollectFlags) + "/" +
                                               std::to_string(world.level->maxCountFlagInLevel) + " flags");
        // With a pay of 0 the text goes from blank to its final value without passing through 5.
        EXPECT_EQ(firstStepShown, c.paid > 0) << c.points << ": the tokens count up in view";
        EXPECT_EQ(world.countBuyItemsText->text, "0") << "no price beside the balance";
        ASSERT_GE(finalAt, 0) << "the final step raises the tokens event";
        EXPECT_NEAR(finalAt - wonAt, c.seconds, 0.012) << c.points;
        EXPECT_NEAR(Time::time - finalAt, 0.5, 0.011) << "buttons half a second after the final step";
        EXPECT_TRUE(world.nextButton->IsInState("Open"));
        EXPECT_TRUE(world.pointsDisplay->activeSelf());
        // 210 frames of 5 ms make 1.05 s, enough to notice displays that hide some time after the
        // buttons open.
        world.Step(210, 0.005f);
        EXPECT_TRUE(world.pointsDisplay->activeSelf()) << "the summary stays with the buttons";
        EXPECT_TRUE(world.tokensDisplay->activeSelf());
        // The next case waits for the menu button's Open state. Left open, the button would end
        // that wait on the first frame, before the count-up had run.
        world.nextButton->Play("Closed");
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

// The three balances sit just below the maximum, on it, and at the largest int. Near the maximum
// the 818 tokens are cut to what fits, so a balance 5 short gains 5. At the largest int a plain
// int addition would overflow, so the limit has to be applied without forming that sum in an int.
TEST_F(Outcome, AWinNeverWrapsTheBalanceItStopsAtTheMaximum) {
    for (int before : {PlayerWallet::maxTokens - 5, PlayerWallet::maxTokens, std::numeric_limits<int>::max()}) {
        world.StartRun();
        world.wallet->tokensCount = before;
        Win(1800);   // pays 818
        EXPECT_EQ(world.wallet->tokensCount, PlayerWallet::maxTokens) << before;
        world.Step();
        world.nextButton->Play("Closed");
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

// The pay and the displayed points are read at different moments. The wallet is paid at the win
// from 40 points, 40 / 2.2 = 18.18, cut to 18. The count-up reads the total a second later and
// shows 45. Had the pay been worked out then as well, it would be 20.
TEST_F(Outcome, TheCountUpReadsThePointsOneSecondAfterTheWin) {
    Win(40);
    world.Step(50, 0.01f);
    world.level->AddPoints(5);   // still arriving half a second after the win
    std::string first;
    ASSERT_TRUE(world.StepUntil([&] {
        // The win blanks the points text, so the first text that isn't empty is the one the
        // count-up wrote. Keeping it shows that 40 was not displayed before 45.
        if (first.empty()) first = world.pointsText->text;
        return world.menuButton->IsInState("Open");
    }));
    EXPECT_EQ(first, "45") << "the points read a second after the win, the late ones included";
    EXPECT_EQ(world.pointsText->text, "45");
    EXPECT_EQ(world.tokensText->text, "18") << "what the 40 points at the win paid";
}

// Levels count from 0 here, and with three of them index 2 is the last. Its win still opens the
// menu button, so the player has a way out.
TEST_F(Outcome, TheLastLevelOffersNoNextLevel) {
    struct Case {
        int level;
        const char* nextState;
    };
    for (const Case& c : {Case{0, "Open"}, Case{1, "Open"}, Case{2, "NoNextLevel"}}) {
        world.StartRun();
        world.level->currentLevel = c.level;
        // Puts the button in a known state, so the one read after the win was set by this win and
        // not left by the case before.
        world.nextButton->Play("Closed");
        Win(45);
        ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
        EXPECT_EQ(world.nextButton->GetCurrentStateName(), c.nextState) << c.level;
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
}

TEST_F(Outcome, AWinMarksTheLevelCompleteOnceAndSavesTheFuel) {
    // A second of play burns some fuel. Without it the saved amount would equal the full tank, and
    // the check against 30 could not tell a save from an untouched record.
    world.Step(60);
    ASSERT_FALSE(Storage::Exists(ProgressFile()));
    Win(45);
    EXPECT_TRUE(world.progress->statusLevelComply[0]);
    EXPECT_TRUE(Storage::Exists(ProgressFile()));
    EXPECT_FLOAT_EQ(world.records->cars[0].fuelCount, world.level->fuelCount);
    EXPECT_LT(world.records->cars[0].fuelCount, 30);
    EXPECT_FLOAT_EQ(FuelOnDisk(), world.level->fuelCount) << "written to the file";
    std::string wallet;
    Json saved;
    ASSERT_TRUE(Storage::ReadAll(Storage::persistentDataPath() + "DataTokens.json", wallet) && ParseJson(wallet, saved));
    EXPECT_EQ(saved["tokensCount"].get<int>(), world.wallet->tokensCount) << "the reward saved at once";
    // Once the file is gone, it can come back only if the second win writes it. That win still
    // pays, so the repeat skips the progress save and not the reward.
    std::remove(ProgressFile().c_str());
    world.camera->SetEnabled(false);
    world.StartRun();
    const int before = world.wallet->tokensCount;
    Win(45);
    EXPECT_EQ(world.wallet->tokensCount, before + 20) << "paid again";
    EXPECT_FALSE(Storage::Exists(ProgressFile())) << "an already complete level is not saved again";
}

// Each case carries a function that brings the loss about and a pointer to the GameManager member
// holding the group it should show. The time loss runs again after the fuel loss, which proves
// that a group shown earlier is hidden when another one takes its place.
TEST_F(Outcome, EachLossShowsItsOwnGameOverGroup) {
    struct Case {
        const char* name;
        void (*lose)(test::LevelWorld&);
        GameObject* GameManager::*group;
        StatusCurrentLevel status;
    };
    const Case cases[] = {
        {"time", [](test::LevelWorld& w) { w.level->timeCount = 0.01f; }, &GameManager::ButtonsMoreNullLives,
         StatusCurrentLevel::nullTime},
        {"last life",
         [](test::LevelWorld& w) {
             // With one life the crash spends the last one and ends the run. With two, as in the
             // crash tests further down, the level restarts instead.
             w.wallet->livesCount = 1;
             w.AddTouchable("Enemy", "Enemy", w.CarAt());
         },
         &GameManager::ButtonsNullLives, StatusCurrentLevel::collisionEnemy},
        {"fuel", [](test::LevelWorld& w) { w.level->fuelCount = 0.01f; }, &GameManager::ButtonsNullFuelCount,
         StatusCurrentLevel::nullFuel},
        {"time after fuel", [](test::LevelWorld& w) { w.level->timeCount = 0.01f; }, &GameManager::ButtonsMoreNullLives,
         StatusCurrentLevel::nullTime},
    };
    for (const Case& c : cases) {
        // A loss saves the fuel that is left, and the fuel case leaves none. Without a refill the
        // case after it would start on an empty tank and could end for the wrong reason.
        world.records->cars[0].fuelCount = 30;
        world.StartRun();
        // Closed again, so that finding it open below is the work of this loss.
        world.gameOverPanel->Play("Closed");
        world.Step(6);
        // Counted while the run is in play. The loss has to take exactly one handler off: more
        // would silence listeners that outlive the run, fewer would leave the ended run still
        // listening.
        const size_t handlers = world.bus->PointsCurrentLevelEvent.size();
        c.lose(world);
        world.Step(2);
        EXPECT_EQ(world.level->statusCurrentLevel, c.status) << c.name;
        // Walks through the three groups and expects exactly the case's own to be active, so a
        // second visible group fails as surely as a missing one.
        for (GameObject* GameManager::*g :
             {&GameManager::ButtonsMoreNullLives, &GameManager::ButtonsNullLives, &GameManager::ButtonsNullFuelCount})
            EXPECT_EQ((world.game->*g)->activeSelf(), g == c.group) << c.name << " " << (world.game->*g)->name;
        EXPECT_TRUE(world.gameOverPanel->IsInState("Open")) << c.name;
        EXPECT_FLOAT_EQ(world.records->cars[0].fuelCount, world.level->fuelCount) << c.name << ": fuel saved";
        // The record may hold a value slightly below zero, since the frame that empties the tank
        // can overshoot. The file gets 0 in that case, which is why the two checks differ.
        EXPECT_FLOAT_EQ(FuelOnDisk(), std::max(world.level->fuelCount, 0.f))
            << c.name << ": written to the file, a tank run dry as empty";
        EXPECT_EQ(world.bus->PointsCurrentLevelEvent.size(), handlers - 1) << c.name << ": the run's handlers are detached";
    }
}

TEST_F(Outcome, ACrashWithALifeLeftRestartsBehindTheLoadTransition) {
    Animator& load = AddScreens();
    world.wallet->livesCount = 2;
    // The enemy is placed on the car itself, so the contact comes from stepping frames and needs
    // no steering.
    world.AddTouchable("Enemy", "Enemy", world.CarAt());
    world.Step(2);
    EXPECT_EQ(world.wallet->livesCount, 1);
    EXPECT_TRUE(load.IsInState("Loading"));
}

// The order matters here: life, points and fuel are settled as soon as the car crashes, the show
// plays, and the load transition and the advertisement wait for its end. A pause opened in between
// has to close, or its menu would lie over the restarted level.
TEST_F(Outcome, ACrashShowsBeforeTheRestartAndAPauseOpenedMeanwhileCloses) {
    Animator& load = AddScreens();
    CrashShow& show = world.scene.CreateObject("CrashShow").AddComponent<CrashShow>();
    world.comply->crashShow = &show;
    int interstitials = 0;
    world.comply->showInterstitial = [&] { ++interstitials; };
    world.wallet->livesCount = 3;
    world.Step(30);
    world.level->countPoints = 50;
    // Sets the record apart from the fuel in the level, so the equality checked after the crash
    // needs the crash to bring the two together.
    world.records->cars[0].fuelCount = 60;
    world.AddTouchable("Enemy", "Enemy", world.CarAt());
    world.Step(2);
    ASSERT_EQ(world.wallet->livesCount, 2);
    EXPECT_TRUE(show.showing()) << "the crash shows first";
    EXPECT_EQ(world.level->countPoints, 0) << "the crashed run's points are gone";
    EXPECT_FALSE(world.joystick->movementStatus) << "the car stops";
    EXPECT_FLOAT_EQ(world.records->cars[0].fuelCount, world.level->fuelCount) << "the fuel it burnt stays burnt";
    EXPECT_FALSE(load.IsInState("Loading"));
    EXPECT_EQ(interstitials, 0);
    // The pause is opened while the show is still running, and the show has to reach its end all
    // the same.
    world.game->PauseGame();
    world.Step();
    ASSERT_TRUE(world.pauseMenu->IsInState("Open"));
    ASSERT_TRUE(world.StepUntil([&] { return !show.showing(); }, 200));
    world.Step();
    EXPECT_TRUE(load.IsInState("Loading")) << "then the restart behind the cover";
    EXPECT_EQ(interstitials, 1) << "with the advertisement";
    EXPECT_TRUE(world.pauseMenu->IsInState("Closed")) << "the pause opened during the show closes";
}

TEST_F(Outcome, TheMenuButtonAttachesOnceMoreAndTheMenuLoadDetachesOnce) {
    Animator& load = AddScreens();
    ScreenManager& screens = *world.session->screens;
    LevelEnd* comply = world.comply;
    // Counts how often this object's LevelStatus handler is attached, so a double subscription
    // shows as 2.
    auto attached = [&] { return world.bus->LevelStatusEvent.Count(comply, &LevelEnd::LevelStatus); };
    ASSERT_EQ(attached(), 1u);
    Win(90);
    ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
    // MainMenu adds a second subscription and the menu load takes one away, so the count goes 1,
    // 2, 1. The second load call finds nothing to undo and leaves it at 1; taking another away
    // would leave the level end deaf to status changes.
    comply->MainMenu();
    EXPECT_EQ(attached(), 2u);
    EXPECT_EQ(world.level->countPoints, 0);
    world.Step();
    EXPECT_TRUE(world.winPanel->IsInState("Closed"));
    EXPECT_TRUE(world.menuButton->IsInState("Closed"));
    comply->LoadScreenMenuLevels();
    EXPECT_EQ(attached(), 1u);
    EXPECT_EQ(screens.nextScreen, 3);
    world.Step();
    EXPECT_TRUE(load.IsInState("Loading"));
    comply->LoadScreenMenuLevels();
    EXPECT_EQ(attached(), 1u) << "acts once per MainMenu";
}

TEST_F(Outcome, TheNextLevelButtonClosesThePanelAndMovesOn) {
    GameObject& next = world.scene.CreateObject("Level2");
    // The object added here becomes the active level when the current index moves from 0 to 1.
    world.level->levelsObj.push_back(&next);
    Animator& load = AddScreens();
    Win(45);
    ASSERT_TRUE(world.StepUntil([&] { return world.menuButton->IsInState("Open"); }));
    world.comply->StartNextLevel();
    world.Step();
    EXPECT_EQ(world.level->currentLevel, 1);
    EXPECT_EQ(world.level->activeLevel, &next);
    EXPECT_TRUE(load.IsInState("Loading"));
    EXPECT_TRUE(world.winPanel->IsInState("Closed"));
    EXPECT_TRUE(world.nextButton->IsInState("Closed"));
    EXPECT_TRUE(world.menuButton->IsInState("Closed"));
}

TEST_F(Outcome, TheClockWarningSoundsWhenTheRunGivesIt) {
    world.level->timeCount = 8.2f;
    world.Step(1, 0.5f);
    EXPECT_TRUE(world.sound->notEnoughTime->isPlaying());
    EXPECT_EQ(world.bus->NotEnoughTimeEvent.Count(world.comply, &LevelEnd::CheckStartClockSound), 1u);
    // A second start must not attach the handler again, or one warning would be handled twice. It
    // also resets the flag, so the new run can give its own warning.
    world.StartRun();
    EXPECT_EQ(world.bus->NotEnoughTimeEvent.Count(world.comply, &LevelEnd::CheckStartClockSound), 1u)
        << "stands once however often a level starts";
    EXPECT_FALSE(world.level->timeLess10Seconds);
    // Silenced first, so that a sound playing after the next call could only have been started by
    // that call.
    world.sound->notEnoughTime->Stop();
    world.comply->CheckStartClockSound(false);
    EXPECT_FALSE(world.sound->notEnoughTime->isPlaying()) << "the end of the warning starts nothing";
}

TEST_F(Outcome, AWinLightsItsStarsAndSaysWhatItBettered) {
    LevelRecords& records = world.scene.CreateObject("Records").AddComponent<LevelRecords>();
    world.Step();
    // Blank records for three levels, so the first case has nothing to be compared with.
    records.levels.assign(3, {});
    world.comply->records = &records;
    UIText& line = world.scene.CreateObject("RecordLine").AddComponent<UIText>();
    world.comply->recordLine = &line;
    const Color lit{1, 0.8f, 0, 1}, dim{0.2f, 0.2f, 0.2f, 1};
    world.comply->litStar = lit;
    world.comply->dimStar = dim;
    world.comply->stars.clear();
    for (int i = 0; i < 3; ++i)
        world.comply->stars.push_back(&world.scene.CreateObject("Star").AddComponent<UIImage>());
    std::ostringstream trace;
    // Tracing is global and keeps a pointer to this local stream, so it is switched off at the end
    // of the test, before the stream goes out of scope.
    Trace::Enable(&trace);
    struct Case { float secondsLeft, secondsDriven; int points; const char* stars; const char* line; bool newBest; };
    // The cases build on each other's records, so their order counts. The line names the first
    // thing bettered: stars, then time, then points. The third win is slower than 20.0 s but lifts
    // two stars to three; the fourth ties on stars and beats 20.0 with 19.5; the fifth is slower
    // again and wins on 300 points against 45.
    const Case cases[] = {
        {30, 20, 45, "**-", "Time 20.0 s", false},                       // the first win: nothing to better
        {10, 25, 45, "*--", "Time 25.0 s - best 20.0 s", false},
        {50, 26, 45, "***", "New best! 3 stars", true},
        {50, 19.5f, 45, "***", "New best time! 19.5 s", true},
        {46, 30, 300, "***", "New best! 300 points", true},
    };
    for (const Case& c : cases) {
        world.StartRun();
        // Emptied for each case, so the first stars event found below is this win's.
        trace.str("");
        world.level->timeCount = c.secondsLeft;
        world.level->secondsDriven = c.secondsDriven;
        Win(c.points);
        std::string stars;
        // A star in neither colour becomes a question mark, so one that was left untouched can't
        // pass for a dim one.
        for (UIImage* star : world.comply->stars) stars += star->color == lit ? '*' : star->color == dim ? '-' : '?';
        EXPECT_EQ(stars, c.stars) << c.line;
        EXPECT_EQ(line.text, c.line);
        Json event;
        const std::string text = trace.str();
        // Cuts out the line that holds the event. On the first line rfind finds no break and
        // returns npos; adding 1 wraps that to 0, so the cut starts at the beginning of the text,
        // and the length comes out right by the same wrap.
        const size_t at = text.rfind('\n', text.find("\"ev\":\"stars\""));
        ASSERT_TRUE(ParseJson(text.substr(at + 1, text.find('\n', at + 1) - at - 1), event)) << text;
        EXPECT_EQ(event["ev"], "stars") << c.line;
        EXPECT_EQ(event["level"], 1) << c.line;
        EXPECT_EQ(event["stars"], int(std::count(stars.begin(), stars.end(), '*'))) << c.line;
        EXPECT_FLOAT_EQ(event["seconds"].get<float>(), c.secondsDriven) << c.line;
        EXPECT_EQ(event["newBest"], c.newBest) << c.line;
        world.Step();
        world.nextButton->Play("Closed");
        world.menuButton->Play("Closed");
        world.camera->SetEnabled(false);
    }
    Trace::Enable(nullptr);
    // The best values are kept apart from each other: the three stars came with the third win, the
    // 19.5 s with the fourth and the 300 points with the fifth.
    EXPECT_EQ(records.Of(0).stars, 3);
    EXPECT_FLOAT_EQ(records.Of(0).seconds, 19.5f);
    EXPECT_EQ(records.Of(0).points, 300);
}

TEST_F(Outcome, AWinSoundsAtOnceAndALossAMomentAfterItsPanel) {
    AudioSource& cueSource = world.scene.CreateObject("Cues").AddComponent<AudioSource>();
    world.sound->cueSource = &cueSource;
    world.sound->cues.clear();
    // One separate clip for each cue. They are told apart by pointer, so a shared clip would make
    // the cues look alike.
    for (int i = 0; i < int(SoundManager::Cue::Count); ++i) world.sound->cues.push_back(std::make_shared<AudioClip>());
    // Takes the sounds played since the last call and writes each as a character, '0' plus the
    // cue's index. Draining empties the list, so a call whose result is dropped clears away
    // earlier sounds.
    auto heard = [&] {
        std::string out;
        for (const AudioSource::OneShot& shot : AudioSource::DrainOneShots())
            for (size_t i = 0; i < world.sound->cues.size(); ++i)
                if (shot.clip == world.sound->cues[i]) out += char('0' + i);
        return out;
    };
    const std::string win(1, char('0' + int(SoundManager::Cue::Win)));
    const std::string loss(1, char('0' + int(SoundManager::Cue::Loss)));
    heard();
    Win(45);
    // Read before a frame is stepped: the win cue plays inside the status change, and no other cue
    // plays with it.
    EXPECT_EQ(heard(), win);
    world.Step();
    world.nextButton->Play("Closed");
    world.menuButton->Play("Closed");
    world.camera->SetEnabled(false);

    world.StartRun();
    world.Step(6);
    heard();
    world.level->timeCount = 0.01f;
    world.Step(2);
    ASSERT_TRUE(world.gameOverPanel->IsInState("Open"));
    EXPECT_EQ(heard().find(loss), std::string::npos) << "not with the panel";
    const double openedAt = Time::time;
    double lossAt = -1;
    ASSERT_TRUE(world.StepUntil([&] {
        // Other cues may be heard while waiting. They are drained and passed over until the loss
        // cue turns up.
        if (heard().find(loss) == std::string::npos) return false;
        lossAt = Time::time;
        return true;
    }, 200));
    // The panel opens somewhere within the two frames before openedAt was read, so the measured
    // gap can fall short of 0.6 s. The tolerance of 2.5 frames, about 0.042 s, covers that.
    EXPECT_NEAR(lossAt - openedAt, 0.6, 2.5 / 60) << "the loss cue follows the panel by 0.6 s of game time";
}

}  // namespace
}  // namespace mr
