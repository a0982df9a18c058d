// Screen navigation in the real main scene: requests, the loading transition's
// three calls, sounds, camera, the car's start and look.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/MainSceneWorld.h"
#include "ads/AdManager.h"
#include "core/EventManager.h"
#include "engine/ui/PointerRouter.h"
#include "engine/platform/Screen.h"
#include "core/SoundManager.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "engine/ui/UIText.h"
#include "level/CarModelParts.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "play/LevelEnd.h"
#include "play/GameManager.h"
#include "level/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/audio/AudioSource.h"
#include "play/CameraController.h"
#include "play/JoystickHelper.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"

namespace mr {
namespace {

// Drives the main scene by taps and by direct calls on the screen manager, lets game time pass,
// and reads back the shown screen, the run's state, the sounds and the trace. A request only
// starts the loading transition; the screen swap, the run's start and the play state follow as
// time passes, so a test that checks the new screen waits first. What is checked before the wait
// must therefore have happened with the request itself. Where a test searches the trace from a
// mark, the mark is the trace's length before the action, which keeps older entries out.
class ScreenNavigationTest : public test::MainSceneWorld {
protected:
    ScreenManager& screens() { return *session().screens; }
    LevelManager& run() { return *session().level; }
    AudioSource& carSound() { return *session().sounds->clips[0]; }
    AudioSource& music() { return *session().sounds->clips[1]; }

    // The number of the one screen shown, or -1 when not exactly one is.
    int ShownScreen() {
        // shown holds the last active index found. With screens 0 and 3 both active it would be 3,
        // and only the count of 2 turns the answer into -1.
        int shown = -1, count = 0;
        for (size_t i = 0; i < screens().screens.size(); ++i)
            if (screens().screens[i]->activeSelf()) shown = int(i), ++count;
        return count == 1 ? shown : -1;
    }
    // Wins level 1, waits for the win panel's buttons and taps one of them.
    void WinLevelOneAndTap(const std::string& button) {
        StartLevelOne();
        // Sets the win directly, so that no level has to be driven to its end.
        session().level->ChangeStatus(StatusCurrentLevel::win);
        Seconds(3.5f);   // the count-up, then the buttons open
        // A failed ASSERT leaves only this helper and the calling test runs on, so the callers
        // check the resulting state themselves.
        ASSERT_TRUE(Tap(button)) << button << " is not shown";
        Seconds(2.5f);
    }
};

TEST_F(ScreenNavigationTest, TheGameOpensOnTheMainMenuWithTheMenuMusic) {
    EXPECT_EQ(ShownScreen(), 0);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(carSound().isPlaying());
    // Ties index 4 to the level screen's object; the other tests rely on that number.
    EXPECT_EQ(screens().screens[4]->name, "GameLevel");
    // Taken before the screen change, because isPlaying would be true after a restart of the music
    // as well.
    const unsigned long started = music().playSerial();
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    ASSERT_EQ(ShownScreen(), 3);
    EXPECT_EQ(music().playSerial(), started) << "the music plays on from one menu screen to the next";
}

TEST_F(ScreenNavigationTest, OpeningTheGarageShowsTheCentredCarsFuelAndItsArrowsMoveTheCars) {
    CarRecords& records = *session().cars;
    // Set before the garage opens: half of the tank has to be shown as 50%.
    records.cars[0].fuelCount = records.cars[0].maxCountFuel / 2;   // as a run left it
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(1.5f);
    EXPECT_EQ(session().garage->fuelCountCurrentCar->text, "50%");
    ASSERT_TRUE(Tap("GarageRight"));
    Seconds(1);
    EXPECT_EQ(session().customization->currentCarIndex, 1) << "the carousel glides to the next car";
}

TEST_F(ScreenNavigationTest, PlaybackSpeedFollowsTheLastLevelOrPlainScreenRequest) {
    struct Request { int screen; float speed; };
    // The order of the rows is part of the test. Screens 3 and 2 come once after a 4 and once
    // after a 0, and each time expect the speed already in use: 0.7 after the 4, 1.3 after the 0.
    const Request requests[] = {{4, 0.7f}, {3, 0.7f}, {2, 0.7f}, {0, 1.3f}, {3, 1.3f}, {2, 1.3f}, {1, 1.3f}, {4, 0.7f}};
    for (const Request& r : requests) {
        screens().ActiveNewScreen(r.screen);
        EXPECT_EQ(screens().nextScreen, r.screen);
        EXPECT_FLOAT_EQ(screens().screenLoad->speed, r.speed) << "after a request for screen " << r.screen;
    }
}

TEST_F(ScreenNavigationTest, ALevelStartSwapsScreensWhileCoveredThenStartsTheRunThenPlays) {
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    ASSERT_EQ(ShownScreen(), 3);
    // Level1 is tapped after this point, so the positions found below belong to its start and not
    // to the earlier menu change.
    size_t mark = trace.str().size();
    ASSERT_TRUE(Tap("Level1"));
    EXPECT_TRUE(carSound().isPlaying()) << "the car sound starts with the request";
    EXPECT_EQ(ShownScreen(), 3) << "the old screen stays until the view is covered";
    Seconds(2);
    size_t swap = Traced("\"ev\":\"screen\",\"value\":4", mark);
    size_t start = Traced("\"value\":\"start\"", mark);
    size_t play = Traced("\"value\":\"process\"", mark);
    // Positions in the trace stand for order in time. A missing swap would be npos, the largest
    // size_t, and is ruled out here; a missing start fails the second comparison below, since
    // nothing is greater than npos.
    ASSERT_NE(swap, std::string::npos);
    EXPECT_LT(swap, start);
    EXPECT_LT(start, play);
    EXPECT_EQ(ShownScreen(), 4);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(carSound().isPlaying());
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_TRUE(session().camera->enabled);

    LevelHelper& level = *run().levelHelper;
    EXPECT_EQ(run().activeLevel, run().levelsObj[0]);
    EXPECT_EQ(run().player, level.carPlayer);
    EXPECT_EQ(level.carPlayer->transform.position(), level.playerStartPos);
    EXPECT_EQ(session().joystick->movementCar, level.movementCar);
    // At the start of a run both the mover's target and newDir hold the car's start position, so
    // no heading from elsewhere is carried into it.
    EXPECT_EQ(level.mazeMover->targetPos, level.playerStartPos.xy());
    EXPECT_EQ(level.movementCar->newDir, level.playerStartPos.xy());
}

TEST_F(ScreenNavigationTest, BackToTheSelectionResetsContinuesClearsTheLevelAndPutsTheCameraAway) {
    StartLevelOne();
    ASSERT_FALSE(run().itemInScene.empty());
    // Any value but 0 will do: it lets the check after the tap tell a reset from a count that was
    // 0 all along.
    session().ads->countAd = 2;
    ASSERT_TRUE(Tap("PauseButton"));
    Seconds(0.5f);
    ASSERT_EQ(run().statusCurrentLevel, StatusCurrentLevel::pause);
    Seconds(3);   // fuel is not used while paused
    // Read after the paused seconds and before leaving. The car's record must hold this same
    // amount at the end, and it must be below a full tank, or the run would have used nothing.
    float fuelLeft = run().fuelCount;
    size_t mark = trace.str().size();
    ASSERT_TRUE(Tap("PauseMenuButton"));
    EXPECT_FALSE(carSound().isPlaying()) << "the car sound stops with the request";
    // These checks come before the wait for the screen change: the request itself resets the count
    // and empties the level's lists, while the selection appears later.
    EXPECT_EQ(session().ads->countAd, 0);
    EXPECT_TRUE(run().itemInScene.empty());
    EXPECT_TRUE(run().roadTiles.vector.empty());
    EXPECT_TRUE(run().wallTiles.empty());
    EXPECT_NE(Traced("\"ev\":\"lives\"", mark), std::string::npos) << "the lives displays were not refreshed";
    Seconds(1.5f);
    EXPECT_EQ(ShownScreen(), 3);
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::menu);
    EXPECT_FALSE(session().camera->enabled);
    EXPECT_EQ(session().camera->gameObject->transform.position(), (Vec3{0, 0, -100}));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(carSound().isPlaying());
    // Leaving a paused run keeps the fuel it used.
    const CarRecords& records = *session().cars;
    EXPECT_FLOAT_EQ(records.cars[size_t(records.currentCar)].fuelCount, fuelLeft);
    EXPECT_LT(fuelLeft, records.cars[size_t(records.currentCar)].maxCountFuel);
}

TEST_F(ScreenNavigationTest, APlainScreenRequestedFromALevelClearsItAndStopsTheCarSoundAtOnce) {
    for (int screen : {kMainMenuScreen, kHowToPlayScreen, kSettingsScreen}) {
        SCOPED_TRACE(screen);
        StartLevelOne();
        ASSERT_FALSE(run().itemInScene.empty());
        screens().ActiveNewScreen(screen);
        // Nothing runs between the request and these checks, so the clearing has to be done inside
        // the call and not by a later step of the transition.
        EXPECT_TRUE(run().itemInScene.empty());
        EXPECT_TRUE(run().wallTiles.empty());
        EXPECT_FALSE(carSound().isPlaying());
        Seconds(1.5f);
        EXPECT_EQ(ShownScreen(), screen);
        // Back to the main menu, because the next round's StartLevelOne begins there.
        screens().ActiveNewScreen(0);
        Seconds(1.5f);
    }
}

TEST_F(ScreenNavigationTest, LoadAgainOnTheLevelScreenPutsTheCarBackOnItsStartAndRestarts) {
    StartLevelOne();
    GameObject* level = run().activeLevel;
    LevelHelper& helper = *run().levelHelper;
    // The car, its target and its heading are all moved off the start, so that a restart which
    // forgot one of them would show.
    helper.carPlayer->transform.SetPosition({5, 6, 0});
    helper.mazeMover->targetPos = {5, 7};   // where the run was heading
    helper.movementCar->newDir = {5, 7};
    // From 10, two seconds of play cannot bring the count above 60, so the last check shows that
    // the clock was set anew.
    run().timeCount = 10;
    size_t mark = trace.str().size();
    // Pulls the transition's trigger without a new screen request. The restart therefore has to
    // come from the calls made during the transition, and the active level must stay the same
    // object.
    screens().screenLoad->SetTrigger("Load");
    Seconds(2);
    EXPECT_NE(Traced("\"value\":\"start\"", mark), std::string::npos);
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process);
    EXPECT_EQ(run().activeLevel, level);
    EXPECT_EQ(helper.carPlayer->transform.position(), helper.playerStartPos);
    // The new run heads from its start (one point on in the last direction), not for the old target.
    EXPECT_LE(Vec2::Distance(helper.mazeMover->targetPos, helper.playerStartPos.xy()), 1.f);
    EXPECT_EQ(helper.movementCar->newDir, helper.playerStartPos.xy());
    EXPECT_GT(run().timeCount, 60);
}

TEST_F(ScreenNavigationTest, TheCarModelsMoveToTheNextLevelBuiltAndSitOnItsCarAsBefore) {
    StartLevelOne();
    LevelHelper& first = *run().levelHelper;
    ASSERT_EQ(first.carModels.size(), 20u);
    // A copy, not a reference: the move empties first.carModels, and the list is still needed to
    // compare with the second level's.
    const std::vector<CarModelParts*> models = first.carModels;
    const Vec3 placed = models[0]->gameObject->transform.localPosition;
    // Levels are indexed from 0, so this prepares the second one. It is not started here; only its
    // objects are looked at.
    ASSERT_TRUE(screens().prepareLevel(1));
    auto* second = run().levelsObj[1]->GetComponent<LevelHelper>();
    // The two cars must stand in different places, or the unchanged local position below would not
    // show that the models went along with their new parent.
    ASSERT_NE(second->carPlayer->transform.position(), first.carPlayer->transform.position());
    EXPECT_TRUE(first.carModels.empty());
    ASSERT_EQ(second->carModels, models);
    for (CarModelParts* model : models) {
        EXPECT_EQ(model->gameObject->parent, second->carPlayer);
        EXPECT_EQ(model->gameObject->transform.localPosition, placed);
    }
}

TEST_F(ScreenNavigationTest, TheCarAndItsLookFollowTheSavedRecord) {
    // Car 2 comes first and car 0 second, so the second round also checks that the model shown in
    // the first is hidden again.
    for (int driven : {2, 0}) {
        SCOPED_TRACE(driven);
        CarRecords& records = *session().cars;
        records.currentCar = driven;
        records.cars[size_t(driven)].statusCar = true;
        // The look is written to the record before the level starts, since the start is what has
        // to carry it over to the model.
        records.cars[size_t(driven)].currentColor = 3;
        records.cars[size_t(driven)].darkenedWindow = true;
        records.cars[size_t(driven)].Spoiler = true;
        StartLevelOne();
        const LevelHelper& level = *run().levelHelper;
        ASSERT_EQ(level.carModels.size(), 20u);
        for (size_t i = 0; i < level.carModels.size(); ++i) {
            GameObject& shape = *level.carModels[i]->gameObject;
            EXPECT_EQ(shape.parent, level.carPlayer) << "car " << i;
            // All twenty models hang on the same car, so exactly the one at the record's index may
            // be active; a second one would be drawn over it.
            EXPECT_EQ(shape.activeSelf(), int(i) == driven) << "car " << i;
        }
        EXPECT_EQ(run().currentPlayer, driven);
        const CarModelParts& model = *level.carModels[size_t(driven)];
        ASSERT_EQ(model.ColorCount(), 7);
        for (int c = 0; c < model.ColorCount(); ++c) {
            const CarModelParts::Variant& variant = model.variants[size_t(c)];
            // Only the body tells the colours apart. The windows and the spoiler are expected in
            // the same state on all seven variants, so those of the hidden colours must be set
            // too.
            EXPECT_EQ(variant.body->activeSelf(), c == 3) << "colour " << c;
            EXPECT_FALSE(variant.normalWindows->activeSelf()) << "normal windows on colour " << c;
            EXPECT_TRUE(variant.darkWindows->activeSelf()) << "darkened windows on colour " << c;
            EXPECT_TRUE(variant.spoiler->activeSelf()) << "spoiler on colour " << c;
        }
        ASSERT_TRUE(Tap("PauseButton"));
        Seconds(0.5f);
        ASSERT_TRUE(Tap("PauseMenuButton"));
        Seconds(1.5f);
        ASSERT_TRUE(Tap("LevelSelectBackButton"));   // to the main menu, where the next round starts
        Seconds(1.5f);
    }
}

TEST_F(ScreenNavigationTest, ALevelIndexOutOfRangeHidesEveryLevelAndKeepsTheActiveOne) {
    // A valid index first, so that there is an active level and a helper to keep.
    screens().ActiveGameLevel(4);
    GameObject* chosen = run().activeLevel;
    LevelHelper* helper = run().levelHelper;
    ASSERT_EQ(chosen, run().levelsObj[4]);
    ASSERT_NE(helper, nullptr) << "the level object was not built on its first use";
    // size() is the first index past the end of the list.
    screens().ActiveGameLevel(int(run().levelsObj.size()));
    EXPECT_EQ(run().activeLevel, chosen);
    EXPECT_EQ(run().levelHelper, helper);
    // This includes the chosen level: it is hidden although activeLevel still points to it.
    for (GameObject* level : run().levelsObj) EXPECT_FALSE(level->activeSelf());
}

TEST_F(ScreenNavigationTest, TheWinPanelsNextLevelButtonStartsTheNextLevel) {
    WinLevelOneAndTap("NextLevelButton");
    EXPECT_EQ(ShownScreen(), 4);
    // Counted from 0, so 1 is level 2.
    EXPECT_EQ(run().currentLevel, 1);
    EXPECT_EQ(run().activeLevel, run().levelsObj[1]);
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process);
}

// Next from a chapter's last level dresses the new level in the new chapter's props.
TEST_F(ScreenNavigationTest, NextFromAChaptersLastLevelDressesTheNextChapter) {
    struct Case { int finishedIndex, chapter; };
    StartLevelOne();
    // Index 19 is level 20, and the next one, index 20, is level 21 and opens chapter 1, with
    // chapters counted from 0 too. Index 39 leads to level 41 and chapter 2 in the same way. The
    // second round goes on from the run that the first one opened.
    for (Case c : {Case{19, 1}, Case{39, 2}}) {
        run().currentLevel = c.finishedIndex;   // as if the chapter's last level were the one in play
        session().level->ChangeStatus(StatusCurrentLevel::win);
        Seconds(3.5f);
        ASSERT_TRUE(Tap("NextLevelButton")) << c.finishedIndex;
        Seconds(2.5f);
        ASSERT_EQ(run().currentLevel, c.finishedIndex + 1);
        ASSERT_EQ(run().statusCurrentLevel, StatusCurrentLevel::process);
        EXPECT_EQ(session().game->currentChapter, c.chapter) << "level " << c.finishedIndex + 2;
        const auto& props = session().pools->chapterProps[size_t(c.chapter)].roadProps;
        // With no props in the scene the loop below would pass without checking anything.
        ASSERT_FALSE(run().roadPropsInScene.empty());
        for (GameObject* prop : run().roadPropsInScene)
            EXPECT_NE(std::find(props.begin(), props.end(), prop), props.end())
                << prop->name << " is not of chapter " << c.chapter;
    }
}

// The loading cover's logo and line show only while the cover hides what is below: never see-through over it.
TEST_F(ScreenNavigationTest, TheLoadingLogoNeverShowsThroughAFadingCover) {
    GameObject& cover = *scene.Find("Cover");
    const CanvasGroup& coverGroup = *cover.GetComponent<CanvasGroup>();
    ASSERT_TRUE(Tap("PlayButton"));
    // Both counts guard the loop: if the cover never appeared, every frame would be skipped and no
    // expectation would run.
    int seen = 0, fading = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        if (!cover.activeInHierarchy()) continue;
        for (const char* part : {"Logo", "Loading"}) {
            // A group's alpha multiplies that of the groups inside it, so the product is what the
            // player sees. A cover at 0.5 with a logo at 0.8 gives 0.4 and fails, because below
            // 0.95 the product must be exactly 0.
            float shown = coverGroup.alpha * cover.Find(part)->GetComponent<CanvasGroup>()->alpha;
            EXPECT_TRUE(coverGroup.alpha >= 0.95f || shown == 0) << part << " at cover alpha " << coverGroup.alpha;
            seen += shown > 0.9f;
        }
        fading += coverGroup.alpha > 0.05f && coverGroup.alpha < 0.95f;
    }
    EXPECT_GT(seen, 0) << "the logo shows while the view is covered";
    EXPECT_GT(fading, 4) << "the cover fades in and out";
}

// A level button that cannot start says why, with the refused buzz, and the selection stays.
TEST_F(ScreenNavigationTest, ARefusedLevelPressSaysWhy) {
    struct Case { int lives; const char* button; const char* says; };
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    // The two reasons are kept apart: level 1 is refused for the lives alone, and level 2 is
    // refused although there are three lives.
    for (Case c : {Case{0, "Level1", "No lives left: the +1 life video gives you one"},
                   Case{3, "Level2", "Finish level 1 first"}}) {
        session().wallet->livesCount = c.lives;
        // Empties the queue of one-shot sounds, so that the list read after the tap holds only
        // what this press played.
        AudioSource::DrainOneShots();
        ASSERT_TRUE(Tap(c.button)) << c.button;
        Seconds(0.5f);
        EXPECT_EQ(ShownScreen(), 3) << c.button;
        GameObject* notice = scene.Find("LevelNotice");
        ASSERT_TRUE(notice && notice->activeInHierarchy()) << c.button;
        EXPECT_EQ(notice->GetComponentInChildren<UIText>()->text, c.says);
        std::vector<std::string> heard;
        for (const auto& shot : AudioSource::DrainOneShots()) heard.push_back(shot.clip->name);
        // The whole list is compared, so a second sound beside the buzz would fail as well.
        EXPECT_EQ(heard, std::vector<std::string>{"refused"}) << c.button;
    }
}

TEST_F(ScreenNavigationTest, ALevelPressWithAnEmptyTankAsksFirstAndEachAnswerLeadsItsWay) {
    struct Case { const char* answer; int screen; bool started; };
    CarRecords& cars = *session().cars;
    // Set once for all three rounds; each of them still expects a reading of 0%.
    cars.cars[size_t(cars.currentCar)].fuelCount = 0;
    Animator& question = *scene.Find("EmptyTankPanel")->GetComponent<Animator>();
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    for (Case c : {Case{"EmptyTankBackButton", 3, false}, Case{"EmptyTankFuelButton", 2, false},
                   Case{"EmptyTankPlayButton", 4, true}}) {
        // The answers lead to different screens, so each round first goes back to the selection.
        screens().ActiveNewScreen(kLevelSelectScreen);
        Seconds(1.5f);
        // Cleared in each round, so that a level_start found below can only come from this press
        // or its answer.
        trace.str("");
        ASSERT_TRUE(Tap("Level1")) << c.answer;
        Seconds(0.5f);
        EXPECT_EQ(ShownScreen(), 3) << c.answer;
        EXPECT_TRUE(question.IsInState("Open")) << c.answer;
        EXPECT_EQ(scene.Find("EmptyTankPanel")->FindPath("Body/Window/FuelReading")->GetComponent<UIText>()->text,
                  "Fuel in the tank: 0%");
        // The press alone must only ask; a run may start after the answer, not before it.
        EXPECT_EQ(trace.str().find("level_start"), std::string::npos) << c.answer;
        ASSERT_TRUE(Tap(c.answer));
        Seconds(2.5f);
        EXPECT_FALSE(question.IsInState("Open")) << c.answer;
        EXPECT_EQ(ShownScreen(), c.screen) << c.answer;
        // Compares two truth values: the entry must be there for the play answer and must be
        // absent for the other two.
        EXPECT_EQ(trace.str().find("level_start") != std::string::npos, c.started) << c.answer;
    }
}

TEST_F(ScreenNavigationTest, ALevelPressWithFuelStartsWithoutAsking) {
    CarRecords& cars = *session().cars;
    cars.cars[size_t(cars.currentCar)].fuelCount = 0.5f;   // half a second of driving left: not empty
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    ASSERT_TRUE(Tap("Level1"));
    Seconds(2.5f);
    EXPECT_FALSE(scene.Find("EmptyTankPanel")->GetComponent<Animator>()->IsInState("Open"));
    EXPECT_EQ(ShownScreen(), 4);
}

TEST_F(ScreenNavigationTest, TheWinPanelsMenuButtonLeadsBackToTheSelectionOnceThePanelHasClosed) {
    WinLevelOneAndTap("WinMenuButton");
    EXPECT_EQ(ShownScreen(), 3);
    EXPECT_EQ(run().statusCurrentLevel, StatusCurrentLevel::menu);
    // The selection being shown does not prove this, so the panel's own state is checked too.
    EXPECT_FALSE(run().levelEnd->animator->IsInState("Open"));
}

TEST_F(ScreenNavigationTest, ASwipeOnTheLevelListBringsTheNextChapterIntoView) {
    ASSERT_TRUE(Tap("PlayButton"));
    Seconds(1.5f);
    // Looks at the height only, as the pages move up and down. An object counts as on screen when
    // its centre is, even if part of it is cut off.
    auto onScreen = [](GameObject* o) {
        Vec2 c = o->GetComponent<RectTransform>()->ScreenCentre();
        return c.y > 0 && c.y < float(Screen::height);
    };
    GameObject* level1 = scene.Find("Level1");
    GameObject* level21 = scene.Find("Level21");
    ASSERT_TRUE(onScreen(level1));
    ASSERT_FALSE(onScreen(level21));
    // A finger pressed between the buttons and moved down turns the page (a press on a button would start it).
    Vec2 gap = level1->GetComponent<RectTransform>()->ScreenCentre() + Vec2{-150, 0};
    // Makes sure that the press lands on the page area; a changed button layout would fail here
    // and not as a puzzling swipe.
    ASSERT_EQ(PointerRouter::HitTest(scene, gap)->name, "LevelPages");
    scene.pointers().Press(0, gap);
    // Screen y grows upward, so -120 is a move down. The release repeats the same point, which
    // leaves the whole distance to the move.
    scene.pointers().Move(0, gap + Vec2{0, -120});
    scene.pointers().Release(0, gap + Vec2{0, -120});
    Seconds(1);
    EXPECT_FALSE(onScreen(level1));
    EXPECT_TRUE(onScreen(level21));
}

}  // namespace
}  // namespace mr
