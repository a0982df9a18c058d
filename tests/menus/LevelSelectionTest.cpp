// The level selection: button numbers and colours from the progress, the
// hearts from the lives, and the gate of a press on a level button.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "play/LevelManager.h"
#include "menus/EmptyTankQuestion.h"
#include "menus/LevelButton.h"
#include "menus/ScreenNumbers.h"
#include "menus/ScreenManager.h"
#include "menus/SelectedLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/ui/ButtonRole.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "core/SoundManager.h"
#include "play/CameraController.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "scenes/GameSession.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Differs from both white and grey. SetUp paints every button with it, so a W or G in a test was
// put there by the code under test.
constexpr Color kLocked{0.2f, 0.2f, 0.25f, 1};

// Looks of a button: image and number colour, 'L' locked, 'W' white, 'G' grey.
std::string Looks(const std::vector<GameObject*>& buttons) {
    // Each button gives two letters and a space, image first, so expected strings end in a space.
    // "WG " is a white image with a grey number.
    std::string out;
    // Any colour that is neither white nor grey reads as 'L', so an unexpected colour also shows
    // as locked.
    auto code = [](Color c) { return c == kWhite ? 'W' : c == kGrey ? 'G' : 'L'; };
    for (GameObject* b : buttons) {
        out += code(b->GetComponent<UIImage>()->color);
        out += code(b->GetComponent<LevelButton>()->number->color);
        out += ' ';
    }
    return out;
}

// A "Click" state the button's animator enters on its trigger.
AnimatorControllerPtr ClickController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", nullptr, 1}, {"Click", nullptr, 1}};
    AnimatorTransition t;
    t.to = "Click";
    // The trigger and the state share the name "Click". The trigger takes effect when the animator
    // is stepped, so a test that checks the state calls Step first.
    t.conditions.push_back({AnimatorCondition::Trigger, "Click"});
    c->transitions = {t};
    c->defaultState = "Idle";
    return c;
}

class LevelSelectionTest : public ::testing::Test {
protected:
    // Sizes the buttons, the mazes and the records alike. It must stay above 20, because the tests
    // press level 21 to see the second chapter.
    static constexpr int kLevels = 24;
    // Declared before the scene, so it is destroyed after it: the directory object still exists
    // while the scene's components are torn down.
    test::TempDir data;   // this test's data directory
    Scene scene{"Main"};
    SelectedLevelManager* selection = nullptr;
    PlayerWallet* wallet = nullptr;
    LevelProgress* progress = nullptr;
    LevelManager* run = nullptr;
    GameManager* game = nullptr;
    ScreenManager* screens = nullptr;
    std::vector<GameObject*> buttons;
    std::vector<HeartSlot> hearts;
    std::vector<GameObject*> levels;

    void SetUp() override {
        // Runs before any component is created. If it fails, SetUp returns here, the pointers stay
        // null, and gtest skips the test body.
        ASSERT_TRUE(test::ResetRuntime(data.path));
        GameObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<EventManager>();
        wallet = &managers.AddComponent<PlayerWallet>();
        wallet->maxLivesCount = 5;
        wallet->livesCount = 3;
        progress = &managers.AddComponent<LevelProgress>();
        // The tests write to this vector by index without a bounds check, so it needs an entry for
        // each level from the start.
        progress->statusLevelComply.assign(kLevels, false);
        run = &managers.AddComponent<LevelManager>();
        game = &managers.AddComponent<GameManager>();
        GameObject& load = scene.CreateObject("ScreenLoad");
        screens = &load.AddComponent<ScreenManager>();
        screens->screenLoad = &load.AddComponent<Animator>();
        for (int i = 0; i < kLevels; ++i) levels.push_back(&scene.CreateObject("Maze" + std::to_string(i + 1)));
        run->levelsObj = levels;

        GameObject& screen = scene.CreateObject("LevelSelect");
        for (int i = 0; i < kLevels; ++i) {
            GameObject& b = screen.AddChild("Level" + std::to_string(i + 1));
            b.AddComponent<UIImage>().color = kLocked;
            UIText& number = b.AddChild("Number").AddComponent<UIText>();
            number.color = kLocked;
            b.AddComponent<Animator>().controller = ClickController();
            // The text is still unset here; StartGame fills it in. It matters beyond its looks,
            // since a press takes its level number from this text.
            b.AddComponent<LevelButton>().number = &number;
            buttons.push_back(&b);
        }
        GameObject& display = screen.AddChild("Hearts");
        // Six slots against a capacity of five set above, so the display has a heart to hide as
        // well as lives to mark as lost.
        for (int i = 0; i < 6; ++i) {
            GameObject& slot = display.AddChild("Heart" + std::to_string(i + 1));
            hearts.push_back({&slot, &slot.AddChild("Empty")});
        }
        selection = &screen.AddComponent<SelectedLevelManager>();
        selection->currentNumberTextLevels = buttons;
        selection->countLives = &display;
        selection->SetHearts(hearts);
        game->selectedLevelManager = selection;
        // The session hands the components to one another, so its fields are filled first, then
        // Connect runs, and the scene begins last.
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        session.level = run;
        session.events = managers.GetComponent<EventManager>();
        session.wallet = wallet;
        session.progress = progress;
        session.game = game;
        session.levelSelection = selection;
        session.screens = screens;
        session.sounds = &managers.AddComponent<SoundManager>();
        session.camera = &scene.CreateObject("Camera").AddComponent<CameraController>();
        session.joystick = &scene.CreateObject("Joystick").AddComponent<JoystickHelper>();
        session.Connect();
        scene.Begin();
        // The keepers load at their start step; no frame runs here.
        selection->StartGame();
    }

    // Completes levels 0 .. last as the level progress does when it loads them.
    void Complete(int last) {
        // The flag is set before the button is drawn, and levels are drawn in ascending order. A
        // `last` of -1 completes nothing. Flags above `last` are left as they were.
        for (int i = 0; i <= last; ++i) {
            progress->statusLevelComply[size_t(i)] = true;
            selection->StatusButtons(i);
        }
    }

    // Presses level button `number` and lets its animator take the trigger.
    void Press(int number) {
        // Delivers just the pointer event; the caller has to step the animator to see the click
        // state. `number` counts from 1 and must lie within 1 to kLevels, as the index is
        // unchecked.
        PointerEventData e;
        buttons[size_t(number - 1)]->GetComponent<LevelButton>()->OnPointerDown(e);
    }
};

TEST_F(LevelSelectionTest, StartGameNumbersTheButtonsFromOne) {
    auto shown = [](GameObject* button) { return button->GetComponent<LevelButton>()->number->text; };
    EXPECT_EQ(shown(buttons[0]), "1");
    EXPECT_EQ(shown(buttons[20]), "21");
    EXPECT_EQ(shown(buttons.back()), std::to_string(kLevels));
}

TEST_F(LevelSelectionTest, ButtonsShowTheCompletedLevelsAndTheNextOne) {
    std::vector<GameObject*> first(buttons.begin(), buttons.begin() + 6);
    selection->StatusButtons(0);
    // "WG" is a level open to play but not finished, "WW" a finished one. With no level complete,
    // drawing from 0 still opens level 1.
    EXPECT_EQ(Looks(first), "WG LL LL LL LL LL ") << "first run";
    progress->statusLevelComply[0] = true;
    selection->StatusButtons(0);
    EXPECT_EQ(Looks(first), "WW WG LL LL LL LL ") << "level 1 complete, drawn from 0";
    progress->statusLevelComply[1] = true;
    // Drawing from index 1 finishes button 2 and opens button 3, while button 1 keeps the look it
    // got from the earlier call.
    selection->StatusButtons(1);
    EXPECT_EQ(Looks(first), "WW WW WG LL LL LL ") << "level 2 complete, drawn from 1";
    // Draws indices 0 and 1 again before 2, so this also checks that redrawing a finished level
    // does not turn its successor or itself back.
    Complete(2);
    EXPECT_EQ(Looks(first), "WW WW WW WG LL LL ") << "levels 1 to 3 complete";
    // Opening the selection after a win recolours from the highest complete level; nothing turns back.
    progress->statusLevelComply[3] = true;
    // The two 3s are unrelated: this one is the number of the selection screen, the one expected
    // below is the zero-based index of level 4.
    screens->ActiveNewScreen(3);
    EXPECT_EQ(selection->lastFinishLevel, 3);
    EXPECT_EQ(Looks(first), "WW WW WW WW WG LL ");
}

TEST_F(LevelSelectionTest, OpeningTheSelectionColoursFromTheProgressAlone) {
    // StatusButtons is not called here, unlike in the test above, so the colours have to come from
    // opening the screen with nothing but the flags set.
    for (int i = 0; i < 4; ++i) progress->statusLevelComply[size_t(i)] = true;
    screens->ActiveNewScreen(3);
    EXPECT_EQ(Looks(std::vector<GameObject*>(buttons.begin(), buttons.begin() + 6)), "WW WW WW WW WG LL ");
}

TEST_F(LevelSelectionTest, LastFinishLevelKeepsItsValueWhileNoLevelIsComplete) {
    // An arbitrary value that no record supports, so a search that falls back to 0 when it finds
    // nothing would be noticed.
    selection->lastFinishLevel = 4;
    selection->CheckLastFinishLevel();
    EXPECT_EQ(selection->lastFinishLevel, 4);
    progress->statusLevelComply[0] = true;
    selection->CheckLastFinishLevel();
    EXPECT_EQ(selection->lastFinishLevel, 0) << "level 1 counts too";
    progress->statusLevelComply[1] = true;
    // Leaves a gap: indices 0, 1 and 7 are complete. The highest complete index counts, not the
    // end of the unbroken run, which would be 1.
    progress->statusLevelComply[7] = true;
    selection->CheckLastFinishLevel();
    EXPECT_EQ(selection->lastFinishLevel, 7);
}

// One character per slot, left to right. A heart is shown when its index is below the capacity,
// and its empty mark is on when its index is at or above the lives. With capacity 3 and 2 lives
// that gives "111000" and "001111"; the marks of hidden hearts are on as well.
TEST_F(LevelSelectionTest, HeartsShowTheCapacityAndMarkTheLostLives) {
    struct Case { int max, lives; const char* shown; const char* empty; };
    const Case cases[] = {
        {3, 2, "111000", "001111"},
        {5, 5, "111110", "000001"},
        {6, 0, "111111", "111111"},
    };
    for (const Case& c : cases) {
        // Hidden before each case, so that the check below can pass only if the lives event
        // switched the display on.
        selection->countLives->SetActive(false);
        wallet->maxLivesCount = c.max;
        wallet->ChangeLives(' ', 0);
        EXPECT_TRUE(selection->countLives->activeSelf()) << "the display shows itself on a lives event";
        wallet->livesCount = c.lives;
        // A change of 0 leaves the lives as just assigned and serves to announce them; assigning
        // the field alone does not redraw the hearts.
        wallet->ChangeLives(' ', 0);
        std::string shown, empty;
        for (const HeartSlot& h : hearts) {
            // activeSelf reads an object's own flag whatever its parent's state, which is why an
            // empty mark inside a hidden heart still counts as '1'.
            shown += h.heart->activeSelf() ? '1' : '0';
            empty += h.empty->activeSelf() ? '1' : '0';
        }
        EXPECT_EQ(shown, c.shown) << c.max << " of " << c.lives;
        EXPECT_EQ(empty, c.empty) << c.max << " of " << c.lives;
    }
}

TEST_F(LevelSelectionTest, APressStartsALevelOnlyWithALifeAndTheLevelBeforeComplete) {
    // `completeUpTo` is a zero-based index, with -1 for none, while `number` counts from 1. Level
    // 4 therefore needs index 2 complete, and level 5 index 3. `chapter` is compared only in rows
    // that start: level 20 is still in chapter 0, level 21 in chapter 1.
    struct Case { const char* name; int lives, completeUpTo, number; bool starts; int chapter; };
    const Case cases[] = {
        {"level 1 on the first run", 3, -1, 1, true, 0},
        {"level 2 on the first run", 3, -1, 2, false, 0},
        {"level 4 after levels 1 to 3", 3, 2, 4, true, 0},
        {"level 5 after levels 1 to 3", 3, 2, 5, false, 0},
        {"a completed level again", 3, 2, 2, true, 0},
        {"no life left", 0, 5, 1, false, 0},
        {"level 20", 1, 18, 20, true, 0},
        {"a chapter's first level with the level before unfinished", 1, 18, 21, false, 1},
        {"level 21", 1, 19, 21, true, 1},
    };
    for (const Case& c : cases) {
        progress->statusLevelComply.assign(kLevels, false);
        for (int i = 0; i <= c.completeUpTo; ++i) progress->statusLevelComply[size_t(i)] = true;
        wallet->livesCount = c.lives;
        // Values that a started level would overwrite. After a refused press they must still be
        // here, which proves that the press touched nothing.
        run->currentLevel = -1;
        run->activeLevel = nullptr;
        game->currentChapter = -1;
        screens->nextScreen = 0;
        Press(c.number);
        Animator& click = *buttons[size_t(c.number - 1)]->GetComponent<Animator>();
        click.Step(0.01f);
        EXPECT_TRUE(click.IsInState("Click")) << c.name << ": every press plays the click";
        // Buttons 1, 2 and 21 appear in two rows each. Without going back to Idle, the second
        // press would pass on the state left by the first.
        click.Play("Idle");
        // The number is recorded for refused presses too; the refusal test below relies on this to
        // ask for the reason afterwards.
        EXPECT_EQ(buttons[size_t(c.number - 1)]->GetComponent<LevelButton>()->currentClickLevel, c.number) << c.name;
        if (c.starts) {
            // The run counts levels from 0 and the button from 1, so pressing level 21 gives 20.
            EXPECT_EQ(run->currentLevel, c.number - 1) << c.name;
            EXPECT_EQ(game->currentChapter, c.chapter) << c.name;
            EXPECT_EQ(screens->nextScreen, 4) << c.name;
            EXPECT_EQ(run->activeLevel, levels[size_t(c.number - 1)]) << c.name;
            EXPECT_TRUE(levels[size_t(c.number - 1)]->activeSelf()) << c.name;
            EXPECT_FLOAT_EQ(screens->screenLoad->speed, 0.7f) << c.name;
        } else {
            EXPECT_EQ(run->currentLevel, -1) << c.name;
            EXPECT_EQ(game->currentChapter, -1) << c.name;
            EXPECT_EQ(screens->nextScreen, 0) << c.name;
            EXPECT_EQ(run->activeLevel, nullptr) << c.name;
        }
    }
    // The last row gave one life and started level 21, so a press that cost a life would leave 0.
    EXPECT_EQ(wallet->livesCount, 1) << "a press spends no life";
}

TEST_F(LevelSelectionTest, APressThatCannotStartSaysWhy) {
    // Only three records for 24 buttons. Level 4 looks at index 2 and starts; level 5 looks at
    // index 3, past the end, which has to count as unfinished rather than be read.
    progress->statusLevelComply.assign(3, true);
    wallet->livesCount = 2;
    // `refusal`: "" when the level starts; nullptr for a refused button no level of the game can show.
    struct Case { const char* shown; const char* refusal; };
    const Case cases[] = {
        {"1", ""},
        {"4", ""},
        {"5", "Finish level 4 first"},     // the records end before the level before it
        {"40", "Finish level 39 first"},
        {"0", nullptr},
        {"-3", nullptr},
        {"", nullptr},                      // a button without a number starts nothing
        {"x2", nullptr},
    };
    // One button serves all rows: its text is rewritten before each press, which lets it stand for
    // levels that have no button, such as 40.
    LevelButton& button = *buttons[0]->GetComponent<LevelButton>();
    // The loading cover, whose "Load" trigger leads to state "Loading".
    auto cover = std::make_shared<AnimatorController>();
    cover->states = {{"Idle", nullptr, 1}, {"Loading", nullptr, 1}};
    cover->defaultState = "Idle";
    cover->transitions = {{"", "Loading", {{AnimatorCondition::Trigger, "Load"}}, false, 1}};
    // SetUp gives the cover an animator without a controller, so this test supplies one to be able
    // to see the "Load" trigger arrive.
    screens->screenLoad->controller = cover;
    for (const Case& c : cases) {
        button.number->text = c.shown;
        run->currentLevel = -1;
        // Puts the cover back before each press, so "Loading" can only come from the press in this
        // row.
        screens->screenLoad->Play("Idle");
        Press(1);
        screens->screenLoad->Step(0.01f);
        // The null check has to come first, because building a std::string from a null pointer is
        // undefined. Only an empty, non-null text means the level starts.
        const bool starts = c.refusal && std::string(c.refusal).empty();
        EXPECT_EQ(run->currentLevel, starts ? std::atoi(c.shown) - 1 : -1) << "'" << c.shown << "'";
        EXPECT_EQ(screens->screenLoad->IsInState("Loading"), starts) << "'" << c.shown << "': the level starts behind the cover";
        // Asks with the number the press stored, so this also covers how the text was parsed. For
        // rows with nullptr any non-empty reason will do.
        const std::string refusal = LevelButton::Refusal(button.currentClickLevel, *wallet, *progress);
        if (c.refusal) EXPECT_EQ(refusal, c.refusal) << c.shown;
        else EXPECT_NE(refusal, "") << "'" << c.shown << "'";
    }
    wallet->livesCount = 1;
    // Lives are checked against zero: with 1 left the reason is still the unfinished level.
    EXPECT_EQ(LevelButton::Refusal(5, *wallet, *progress), "Finish level 4 first") << "the last life still plays";
    wallet->livesCount = 0;
    // Level 1 has no level before it, so the missing life is the one thing that can refuse it.
    EXPECT_EQ(LevelButton::Refusal(1, *wallet, *progress), "No lives left: the +1 life video gives you one");
}

TEST_F(LevelSelectionTest, RelockingAfterAResetLeavesOnlyLevelOneOpen) {
    // One character per button, 'M' for the one marked main. A button without a ButtonRole counts
    // as '-', so the role need not exist on every button.
    auto mains = [&] {
        std::string out;
        for (GameObject* b : buttons) {
            const ButtonRole* role = b->GetComponent<ButtonRole>();
            out += role && role->main ? 'M' : '-';
        }
        return out;
    };
    selection->lockedImage = kLocked;
    selection->lockedNumber = kLocked;
    Complete(5);
    selection->CheckLastFinishLevel();
    ASSERT_EQ(selection->lastFinishLevel, 5);
    // Indices 0 to 5 are complete, so index 6, level 7, is main: six dashes, the M, then 24 - 7 =
    // 17 dashes.
    EXPECT_EQ(mains(), "------M" + std::string(kLevels - 7, '-')) << "Enter starts the next level to finish";
    progress->statusLevelComply.assign(kLevels, false);
    selection->Relock();
    // CheckLastFinishLevel by itself would keep the 5, since it leaves the value alone when no
    // level is complete; Relock has to bring it down to 0.
    EXPECT_EQ(selection->lastFinishLevel, 0);
    // Eight buttons reach past level 7, which was open before the reset, so its return to locked
    // is checked too.
    EXPECT_EQ(Looks(std::vector<GameObject*>(buttons.begin(), buttons.begin() + 8)), "WG LL LL LL LL LL LL LL ");
    EXPECT_EQ(mains(), "M" + std::string(kLevels - 1, '-')) << "Enter starts level 1 again, not the old next level";
}

// A "Shut" state the question starts in, "Shown" after "Open" and "Shut" again after "Close".
AnimatorControllerPtr QuestionController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Shut", nullptr, 1}, {"Shown", nullptr, 1}};
    AnimatorTransition open, close;
    open.to = "Shown";
    open.conditions.push_back({AnimatorCondition::Trigger, "Open"});
    close.to = "Shut";
    close.conditions.push_back({AnimatorCondition::Trigger, "Close"});
    c->transitions = {open, close};
    // Starting shut means "Shown" can only be reached through the "Open" trigger. As with the
    // click, a test steps the animator before it looks at the state.
    c->defaultState = "Shut";
    return c;
}

TEST_F(LevelSelectionTest, AnEmptyTankIsAskedAboutBeforeTheLevelStarts) {
    Scene store{"Store"};   // the car records, never started: nothing loads or saves them
    CarRecords& cars = store.CreateObject("Cars").AddComponent<CarRecords>();
    GameObject& panel = scene.CreateObject("EmptyTank");
    Animator& shown = panel.AddComponent<Animator>();
    shown.controller = QuestionController();
    auto& question = panel.AddComponent<EmptyTankQuestion>();
    question.panel = &shown;
    question.cars = &cars;
    question.screens = screens;
    // SetUp leaves the buttons without a question, so the other tests start levels whatever the
    // fuel. Here every button shares one question, which therefore holds one level at a time.
    for (GameObject* b : buttons) b->GetComponent<LevelButton>()->tankQuestion = &question;
    // With every level complete and the three lives from SetUp, the tank is the one thing that can
    // hold a press back.
    progress->statusLevelComply.assign(kLevels, true);

    struct Fuel { const char* name; int car; float fuel; bool empty; };
    const Fuel tanks[] = {
        {"the first car, empty", 0, 0, true},
        {"the first car, a drop left", 0, 0.01f, false},
        {"the last car, empty", CarRecords::carCount - 1, 0, true},
        {"no car driven", -1, 0, false},
        {"a car past the list", CarRecords::carCount, 0, false},
    };
    for (const Fuel& t : tanks) {
        // Every car is refilled first, so an empty answer can come only from the car the row names
        // and not from one emptied earlier.
        for (CarRecord& car : cars.cars) car.fuelCount = 5;
        // The last two rows name no valid record, so nothing is written for them. TankEmpty must
        // answer false for such an index.
        if (t.car >= 0 && t.car < CarRecords::carCount) cars.cars[size_t(t.car)].fuelCount = t.fuel;
        cars.currentCar = t.car;
        EXPECT_EQ(question.TankEmpty(), t.empty) << t.name;
    }

    cars.currentCar = 3;
    cars.cars[3].fuelCount = 0;
    // Presses a level and expects the question in place of a start. Both values are reset first,
    // so the checks after each answer see what that answer did.
    auto askedAbout = [&](int number) {
        run->currentLevel = -1;
        screens->nextScreen = 0;
        Press(number);
        shown.Step(0.01f);
        EXPECT_TRUE(shown.IsInState("Shown")) << "level " << number;
        EXPECT_EQ(run->currentLevel, -1) << "nothing starts while the question is open";
    };
    askedAbout(7);
    // Declining closes the panel and leaves both the run and the next screen alone.
    question.Back();
    shown.Step(0.01f);
    EXPECT_TRUE(shown.IsInState("Shut"));
    EXPECT_EQ(run->currentLevel, -1);
    EXPECT_EQ(screens->nextScreen, 0);

    askedAbout(7);
    // This answer also starts no level, but it does send the player to the garage.
    question.GetFuel();
    shown.Step(0.01f);
    EXPECT_TRUE(shown.IsInState("Shut"));
    EXPECT_EQ(run->currentLevel, -1);
    EXPECT_EQ(screens->nextScreen, kGarageScreen);

    askedAbout(9);
    // The panel is already shown, and the newer press replaces the level it holds: the answer
    // starts index 1, level 2, where keeping the first press would give 8.
    Press(2);   // another press while asked: that one is the level started
    shown.Step(0.01f);
    question.PlayAnyway();
    shown.Step(0.01f);
    EXPECT_TRUE(shown.IsInState("Shut"));
    EXPECT_EQ(run->currentLevel, 1);
    EXPECT_EQ(screens->nextScreen, kGameLevelScreen);
    run->currentLevel = -1;
    // The first answer used up the held level, so a repeated one, such as a double tap while the
    // panel closes, must find nothing to start.
    question.PlayAnyway();
    EXPECT_EQ(run->currentLevel, -1) << "the answer starts the level once";

    cars.cars[3].fuelCount = 2;
    // Level 5 starts within the press itself, as index 4, with no answer and no animator step in
    // between.
    Press(5);
    EXPECT_EQ(run->currentLevel, 4) << "fuel in the tank: no question";
}

}  // namespace
}  // namespace mr
