// The player's settings in Settings.json: every choice written, and read back
// whole at the next start; a missing choice takes its first-run value, a choice
// of the wrong kind refuses the file.
#include "SaveFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/DeviceHooks.h"
#include "save/PlayerSettings.h"
#include "save/RecordFields.h"

namespace mr::test {
namespace {

class SettingsFileTest : public SaveFixture {
protected:
    void TearDown() override {
        // The volumes and the hook are static and outlive the scene, so without this reset one
        // test's settings would reach the next. The hook also refers to a local variable of the
        // test that set it.
        AudioMixer::musicVolume = AudioMixer::soundVolume = 1;   // what a started keeper applied
        DeviceHooks::setFullScreen = nullptr;
        SaveFixture::TearDown();
    }
    // A settings keeper started in a fresh scene over the data directory as it stands.
    PlayerSettings::Choices Started() {
        // The scene ends with this function, so the choices are returned as a copy. Begin alone is
        // enough to load them; no frame is run.
        Scene next{"Next"};
        PlayerSettings& settings = next.CreateObject("Settings").AddComponent<PlayerSettings>();
        next.Begin();
        return settings.choices;
    }
};

// Every choice away from its first-run value.
PlayerSettings::Choices Unusual() {
    PlayerSettings::Choices c;
    c.musicVolume = 0.25f;
    c.soundVolume = 0.75f;
    // Negating the default keeps each switch different from its first-run value, whichever way
    // that is set. The two volumes differ from each other, so swapped fields would show as well.
    c.leftHanded = !c.leftHanded;
    c.vibration = !c.vibration;
    c.fullScreen = !c.fullScreen;
    c.radar = !c.radar;
    return c;
}

void ExpectSame(const PlayerSettings::Choices& a, const PlayerSettings::Choices& b) {
    EXPECT_FLOAT_EQ(a.musicVolume, b.musicVolume);
    EXPECT_FLOAT_EQ(a.soundVolume, b.soundVolume);
    EXPECT_EQ(a.leftHanded, b.leftHanded);
    EXPECT_EQ(a.vibration, b.vibration);
    EXPECT_EQ(a.fullScreen, b.fullScreen);
    EXPECT_EQ(a.radar, b.radar);
}

TEST_F(SettingsFileTest, EveryChoiceIsWrittenAndReadBackAtTheNextStart) {
    {
        // This scene ends with the block, so what the later start reads can come only from the
        // file.
        Scene first{"First"};
        PlayerSettings& settings = first.CreateObject("Settings").AddComponent<PlayerSettings>();
        first.Begin();
        settings.choices = Unusual();
        settings.Changed();
    }
    Json written = Json::parse(ReadFile("Settings.json"));
    // The key names are the file's format. A renamed key would still survive a round trip, but
    // settings already on disk would lose that choice.
    for (const char* key : {"musicVolume", "soundVolume", "leftHanded", "vibration", "fullScreen", "radar"})
        EXPECT_TRUE(written.contains(key)) << key;
    // Begins as the opposite of the stored value, so the check below passes only if the start
    // really calls the hook.
    bool fullScreenAsked = !Unusual().fullScreen;
    DeviceHooks::setFullScreen = [&](bool on) { fullScreenAsked = on; };
    ExpectSame(Started(), Unusual());
    EXPECT_FLOAT_EQ(AudioMixer::musicVolume, 0.25f) << "the stored volumes are heard from the start";
    EXPECT_FLOAT_EQ(AudioMixer::soundVolume, 0.75f);
    EXPECT_EQ(fullScreenAsked, Unusual().fullScreen) << "and the stored full screen asked for";
    EXPECT_NE(ReadFile("Settings.json"), "<missing>") << "a good file stays where it is";
    EXPECT_EQ(ReadFile("Settings.json.unreadable"), "<missing>") << "and is not set aside";
}

TEST_F(SettingsFileTest, VolumesOutsideZeroToOneAreBroughtIntoRange) {
    Json file = RecordToJson(Unusual());
    // Out-of-range numbers are clamped, not refused: 1.7 becomes 1 and -0.2 becomes 0, and the
    // other choices load as written.
    file["musicVolume"] = 1.7;
    file["soundVolume"] = -0.2;
    WriteFile("Settings.json", file.dump());
    PlayerSettings::Choices expected = Unusual();
    expected.musicVolume = 1;
    expected.soundVolume = 0;
    ExpectSame(Started(), expected);
}

TEST_F(SettingsFileTest, AMissingChoiceTakesItsFirstRunValueAndAChoiceOfTheWrongKindRefusesTheFile) {
    Json file = RecordToJson(Unusual());
    // A missing key affects only itself: radar falls back to its default while the other five keep
    // their stored values.
    file.erase("radar");
    WriteFile("Settings.json", file.dump());
    PlayerSettings::Choices expected = Unusual();
    expected.radar = PlayerSettings::Choices{}.radar;
    ExpectSame(Started(), expected);

    // Built anew, so that the wrong kind of `vibration` is the only thing amiss. That one value
    // makes the start drop the whole file, the valid choices with it.
    file = RecordToJson(Unusual());
    file["vibration"] = "yes";
    WriteFile("Settings.json", file.dump());
    ExpectSame(Started(), PlayerSettings::Choices{});
}

}  // namespace
}  // namespace mr::test
