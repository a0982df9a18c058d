// The settings screen in the real main scene: changes saved to Settings.json and
// applied at once (volumes to the sound channels, the left-hand layout), the
// file read back or kept aside, and the reset of the progress.
#include <gtest/gtest.h>

#include <fstream>

#include "menus/SettingsMenu.h"
#include "support/MainSceneWorld.h"
#include "core/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/contacts/Collider2D.h"
#include "engine/platform/DeviceHooks.h"
#include "engine/data/Json.h"
#include "level/ItemCollect.h"
#include "play/Player.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIImage.h"
#include "menus/SelectedLevelManager.h"
#include "play/GameManager.h"
#include "save/CarRecords.h"
#include "save/LevelRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerSettings.h"
#include "save/SaveFile.h"

namespace mr {
namespace {

// The whole text of a file, empty when there is none.
std::string FileText(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they were written, so that texts can be compared byte for
    // byte. A file that cannot be opened gives an iterator already at its end.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The screen centre of the active object of that name.
Vec2 CentreOf(Scene& scene, const std::string& name) {
    // Several objects may share a name, such as a hidden one on another screen, so inactive ones
    // are passed over.
    for (GameObject* o : scene.FindAll(name))
        if (o->activeInHierarchy()) return o->GetComponent<RectTransform>()->ScreenCentre();
    // The failure is recorded but does not stop the test, which goes on with the zero point
    // returned below.
    ADD_FAILURE() << name << " is not shown";
    return {};
}

class SettingsTest : public test::MainSceneWorld {
protected:
    void TearDown() override {
        AudioMixer::musicVolume = AudioMixer::soundVolume = 1;
        MainSceneWorld::TearDown();
    }
    PlayerSettings::Choices& choices() { return session().settings->choices; }
    // From the main menu to the settings screen.
    void OpenSettings() {
        ASSERT_TRUE(Tap("SettingsButton"));
        Seconds(1.5f);
        ASSERT_TRUE(scene.Find("Screens/Settings")->activeSelf());
    }
    // The settings file as read back, or null when it is missing or no object.
    Json SettingsFile() {
        Json j;
        return SaveFile::Parse(FileText(dir / "Settings.json"), j) ? j : Json();
    }
    // Taps a slider `dx` canvas units from its centre.
    void TapSlider(const std::string& name, float dx) {
        GameObject* bar = scene.Find(name);
        ASSERT_NE(bar, nullptr);
        Vec2 p = CentreOf(scene, name) + Vec2{dx * Screen::height / 1080.f, 0};
        scene.pointers().Press(0, p);
        scene.pointers().Release(0, p);
        Frames(1);
    }
};

TEST_F(SettingsTest, ChangesAreSavedAndAppliedAtOnceAndTheLevelFollowsTheLeftHand) {
    EXPECT_FALSE(std::filesystem::exists(dir / "Settings.json")) << "defaults need no file";
    OpenSettings();
    TapSlider("MusicSlider", -130);   // a quarter along the 520-unit bar
    ASSERT_TRUE(SettingsFile().is_object()) << "saved when the slider is let go";
    EXPECT_NEAR(SettingsFile()["musicVolume"].get<float>(), 0.25f, 0.02f);
    TapSlider("SoundSlider", 260);    // the right end
    EXPECT_NEAR(AudioMixer::musicVolume, 0.25f, 0.02f) << "heard at once";
    EXPECT_FLOAT_EQ(AudioMixer::soundVolume, 1);
    ASSERT_TRUE(Tap("LeftHandedSwitch"));
    ASSERT_TRUE(Tap("RadarSwitch"));

    Json file = SettingsFile();
    ASSERT_TRUE(file.is_object());
    EXPECT_NEAR(file["musicVolume"].get<float>(), 0.25f, 0.02f);
    EXPECT_EQ(file["leftHanded"], true);
    EXPECT_EQ(file["radar"], false);
    EXPECT_EQ(file["fullScreen"], false);
    EXPECT_NE(Traced("\"file\":\"Settings.json\""), std::string::npos) << "written like the save files";
    EXPECT_EQ(scene.Find("Screens/Settings/Window/LeftHandedSwitch/Caption")->GetComponent<UIText>()->text,
              "Left-handed: On");
    // A switch shows its state by its colour too, not by its words alone.
    EXPECT_EQ(scene.Find("Screens/Settings/Window/LeftHandedSwitch")->GetComponent<UIImage>()->color,
              SettingsMenu::kSwitchOn);
    EXPECT_EQ(scene.Find("Screens/Settings/Window/RadarSwitch")->GetComponent<UIImage>()->color,
              SettingsMenu::kSwitchOff);
    EXPECT_FALSE(scene.Find("Screens/Settings/Window/VibrationSwitch")->activeSelf())
        << "no vibration without the device's call";

    ASSERT_TRUE(Tap("SettingsBackButton"));
    Seconds(1.5f);
    StartLevelOne();
    float middle = float(Screen::width) / 2;
    EXPECT_GT(CentreOf(scene, "Joystick").x, middle) << "joystick bottom right";
    EXPECT_LT(CentreOf(scene, "PauseButton").x, middle) << "pause top left";
    Rect pause = scene.Find("PauseButton")->GetComponent<RectTransform>()->CanvasRect();
    Rect lives = scene.Find("LivesTextIcon")->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_GT(lives.x, pause.x + pause.width) << "the counters make room for the pause button";
}

TEST_F(SettingsTest, OpenedFromThePauseMenuTheRunWaitsUnderneath) {
    StartLevelOne();
    ASSERT_TRUE(Tap("PauseButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("PauseSettingsButton"));
    Frames(2);
    EXPECT_TRUE(scene.Find("Screens/Settings")->activeSelf());
    EXPECT_TRUE(scene.Find("Screens/GameLevel")->activeSelf());
    EXPECT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::pause);
    ASSERT_TRUE(Tap("LeftHandedSwitch"));
    Frames(1);
    EXPECT_GT(CentreOf(scene, "Joystick").x, float(Screen::width) / 2) << "the level follows at once";
    ASSERT_TRUE(Tap("SettingsBackButton"));
    Frames(2);
    EXPECT_FALSE(scene.Find("Screens/Settings")->activeSelf());
    EXPECT_TRUE(session().game->pauseMenu->IsInState("Open"));
    EXPECT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::pause);
}

// A reset over a paused level takes the player out of it (it may be locked now) to the main menu, and the
// run's tank is not saved over the first-run records.
TEST_F(SettingsTest, AResetFromThePauseMenuLeadsToTheMainMenuAndKeepsTheFirstRunTank) {
    StartLevelOne();
    Seconds(2);   // fuel used
    ASSERT_TRUE(Tap("PauseButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("PauseSettingsButton"));
    Frames(2);
    ASSERT_TRUE(Tap("ResetProgressButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ResetConfirmButton"));
    const std::string records = FileText(dir / CarRecords::fileName);
    Seconds(2);
    EXPECT_FALSE(scene.Find("Screens/GameLevel")->activeSelf());
    EXPECT_TRUE(scene.Find("Screens/MainMenu")->activeSelf());
    EXPECT_EQ(session().level->statusCurrentLevel, StatusCurrentLevel::menu);
    EXPECT_FALSE(session().game->pauseMenu->IsInState("Open"));
    EXPECT_EQ(FileText(dir / CarRecords::fileName), records) << "the run's tank is not written into the reset records";
}

TEST_F(SettingsTest, ResetProgressLeavesExactlyTheFirstRunFiles) {
    const std::string wallet = FileText(dir / PlayerWallet::fileName);
    const std::string records = FileText(dir / CarRecords::fileName);
    ASSERT_FALSE(wallet.empty());
    ASSERT_FALSE(records.empty());
    // Progress of every kind: tokens, lives and hints, a car and its colour, levels.
    PlayerWallet& purse = *session().wallet;
    purse.tokensCount += 900;
    purse.livesCount = 1;
    purse.theFirstCollectionOfTheFlag = true;
    purse.Saved();
    CarRecords& cars = *session().cars;
    cars.cars[3].statusCar = true;
    cars.cars[3].Colors[2] = true;
    cars.cars[3].fuelCount = 1;
    cars.currentCar = 3;
    cars.LicensePlate.back() = true;
    cars.Saved();
    LevelProgress& levels = *session().progress;
    for (size_t i = 0; i < 3; ++i) levels.statusLevelComply[i] = true;
    levels.Saved();
    LevelRecords& best = *session().records;
    best.RecordWin(0, 3, 40, 900);
    best.MarkHintShown("gate");
    session().game->selectedLevelManager->StatusButtons(2);
    choices().leftHanded = true;
    session().settings->Saved();

    OpenSettings();
    ASSERT_TRUE(Tap("ResetProgressButton"));
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ResetKeepButton"));
    Seconds(0.5f);
    EXPECT_EQ(session().wallet->tokensCount, purse.tokensCount) << "kept";
    ASSERT_TRUE(Tap("ResetProgressButton"));
    Seconds(0.5f);
    std::string lost = scene.Find("ResetConfirmPanel")->FindPath("Body/Window/Lost")->GetComponent<UIText>()->text;
    for (const char* what : {"tokens", "lives", "car", "level", "stars"})
        EXPECT_NE(lost.find(what), std::string::npos) << "the confirmation names " << what;
    ASSERT_TRUE(Tap("ResetConfirmButton"));
    Seconds(0.5f);

    EXPECT_EQ(FileText(dir / PlayerWallet::fileName), wallet);
    EXPECT_EQ(FileText(dir / CarRecords::fileName), records);
    EXPECT_EQ(FileText(dir / LevelProgress::fileName),
              ToJsonLine(Json{{"statusLevelComply", SaveFile::Bools(std::vector<bool>(levels.statusLevelComply.size()))}}));
    LevelRecords none;
    none.levels.assign(best.levels.size(), LevelRecords::Best{});
    EXPECT_EQ(FileText(dir / LevelRecords::fileName), ToJsonLine(none.ToJson())) << "no stars or best times left";
    EXPECT_TRUE(choices().leftHanded) << "the settings are no progress";
    SelectedLevelManager& selection = *session().game->selectedLevelManager;
    EXPECT_EQ(selection.currentNumberTextLevels[2]->GetComponent<UIImage>()->color, selection.lockedImage)
        << "level 3 locked again";
    EXPECT_TRUE(scene.Find("ResetConfirmPanel")->GetComponent<Animator>()->IsInState("Closed"));
}

// A device that can vibrate: its buzzes are counted.
class VibrationTest : public SettingsTest {
protected:
    std::vector<int> buzzes;   // milliseconds of each buzz asked for
    void BeforeBuild() override { DeviceHooks::vibrate = [this](int ms) { buzzes.push_back(ms); }; }
    void TearDown() override {
        DeviceHooks::vibrate = nullptr;
        SettingsTest::TearDown();
    }
    // The car takes the first flag still on the road.
    void TakeAFlag() {
        for (ItemCollect* item : session().level->itemInScene)
            if (item->gameObject->tag == "Flag" && !item->collisionPlayerCar) {
                static_cast<Behaviour&>(*session().level->player->GetComponentInChildren<Player>())
                    .OnTriggerEnter2D(*item->gameObject->GetComponent<Collider2D>());
                return;
            }
        ADD_FAILURE() << "no flag left";
    }
};

TEST_F(VibrationTest, APickupBuzzesUnlessSwitchedOff) {
    OpenSettings();
    EXPECT_TRUE(scene.Find("Screens/Settings/Window/VibrationSwitch")->activeSelf()) << "offered where it can";
    ASSERT_TRUE(Tap("SettingsBackButton"));
    Seconds(1.5f);
    StartLevelOne();
    buzzes.clear();   // the start cell may hold a pickup
    TakeAFlag();
    // Comparing the whole list checks the length of 35 ms and also that one pickup buzzes once.
    EXPECT_EQ(buzzes, std::vector<int>{35});
    choices().vibration = false;
    TakeAFlag();
    // The list is not cleared in between, so a size still at 1 means that the second flag added
    // nothing.
    EXPECT_EQ(buzzes.size(), 1u) << "switched off";
}

// How a settings file that is there when the game starts is taken.
struct FileCase {
    // Also used as the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    std::string text;     // the file's content
    bool keptAside;       // set aside (unreadable, or repaired)
    float music;          // the music volume then in use
    bool leftHanded;      // the hand then in use
};

// GoogleTest finds this function by the argument's type and shows the case by name in its
// messages, instead of dumping the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so it adds just the parameter interface;
// TestWithParam would bring in a second Test base.
class SettingsFileTest : public SettingsTest, public ::testing::WithParamInterface<FileCase> {
protected:
    // Written before the scene is built, so the settings are loaded from it. The temporary stream
    // closes at the end of the statement, which puts the text on disk in time.
    void BeforeBuild() override { std::ofstream(dir / "Settings.json", std::ios::binary) << GetParam().text; }
};

TEST_P(SettingsFileTest, IsReadBackOrKeptAsideWithTheDefaults) {
    const FileCase& c = GetParam();
    // Compared in both directions: a file that was read without trouble must not leave a copy
    // behind.
    EXPECT_EQ(std::filesystem::exists(dir / "Settings.json.unreadable"), c.keptAside);
    if (c.keptAside) {
        EXPECT_EQ(FileText(dir / "Settings.json.unreadable"), c.text) << "kept as it was";
    }
    EXPECT_NEAR(choices().musicVolume, c.music, 1e-4f);
    // The loaded volume has to reach the mixer as well, without the settings screen being opened.
    EXPECT_NEAR(AudioMixer::musicVolume, c.music, 1e-4f);
    EXPECT_EQ(choices().leftHanded, c.leftHanded);
    StartLevelOne();
    EXPECT_EQ(CentreOf(scene, "Joystick").x > float(Screen::width) / 2, c.leftHanded);
}

// A number out of range is repaired alone: -3 becomes 0 and the left hand is kept. A wrong type,
// broken text or a list drops the whole file, so the volume is 1 and the left hand is off even
// where the text says true.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    ::testing::Values(
        FileCase{"Saved", R"({"musicVolume":0.4,"soundVolume":0.7,"leftHanded":true,"radar":false})", false, 0.4f, true},
        FileCase{"VolumeOutOfRangeRepaired", R"({"musicVolume":-3,"leftHanded":true})", true, 0, true},
        FileCase{"NotJson", "{\"musicVolume\":0.4,", true, 1, false},
        FileCase{"WrongType", R"({"musicVolume":"loud","leftHanded":true})", true, 1, false},
        FileCase{"NoObject", "[1,2]", true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen as the device reports it: full screen changes when the game asks, or by itself
// (the page's first tap, the browser's own Esc).
class FullScreenTest : public SettingsTest {
protected:
    bool screenFull = false;          // the device's state
    std::vector<bool> asked;          // what the game asked of the device
    void BeforeBuild() override {
        DeviceHooks::fullScreenNow = [this] { return screenFull; };
        DeviceHooks::setFullScreen = [this](bool on) {
            asked.push_back(on);
            screenFull = on;
        };
    }
    void TearDown() override {
        DeviceHooks::fullScreenNow = nullptr;
        DeviceHooks::setFullScreen = nullptr;
        SettingsTest::TearDown();
    }
    std::string Caption() { return scene.Find("FullScreenSwitch")->Find("Caption")->GetComponent<UIText>()->text; }
};

TEST_F(FullScreenTest, TheSwitchFollowsTheRealScreenAndOtherSettingsNeverLeaveFullScreen) {
    OpenSettings();
    EXPECT_EQ(Caption(), "Full screen: Off");
    screenFull = true;   // the page went full screen by itself
    Frames(2);
    EXPECT_EQ(Caption(), "Full screen: On") << "the setting shows the real state";
    EXPECT_EQ(SettingsFile()["fullScreen"], true);
    asked.clear();
    ASSERT_TRUE(Tap("RadarSwitch"));
    TapSlider("MusicSlider", -100);
    Frames(2);
    EXPECT_TRUE(screenFull) << "another setting left full screen";
    EXPECT_EQ(asked, std::vector<bool>{});
    ASSERT_TRUE(Tap("FullScreenSwitch"));
    EXPECT_FALSE(screenFull);
    ASSERT_TRUE(Tap("FullScreenSwitch"));
    EXPECT_TRUE(screenFull) << "turning it on brings full screen back";
    EXPECT_EQ(Caption(), "Full screen: On");
    screenFull = false;   // the browser's Esc
    Frames(2);
    EXPECT_EQ(Caption(), "Full screen: Off");
    EXPECT_EQ(SettingsFile()["fullScreen"], false);
}

// The player filled the screen before the settings were read (a tap on the page while the game
// loads, F11 on the loading screen): the game keeps it full and the choice says so.
class FullScreenBeforeTheSettingsTest : public FullScreenTest {
protected:
    void BeforeBuild() override {
        FullScreenTest::BeforeBuild();
        screenFull = true;
    }
};

TEST_F(FullScreenBeforeTheSettingsTest, StaysFullAndTheChoiceSaysOn) {
    OpenSettings();
    EXPECT_TRUE(screenFull) << "the game left the full screen the player asked for";
    EXPECT_EQ(asked, std::vector<bool>{});
    EXPECT_EQ(Caption(), "Full screen: On");
    EXPECT_EQ(SettingsFile()["fullScreen"], true);
}

}  // namespace
}  // namespace mr
