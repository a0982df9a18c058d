// The game's sounds: a cue played once by its name, each chapter's loop under
// its levels, and the fades between the menu music and the level music.
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"

namespace mr {
namespace {

// One sound manager with a car sound, a menu source and a level source. Their full volumes differ
// (1, 0.8 and 0.5), so a fade that ends at another source's volume is noticed.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and its time scale are shared by all tests, and one of them pauses time.
        Time::Reset();
        GameObject& o = scene.CreateObject("Sounds");
        sounds = &o.AddComponent<SoundManager>();
        carSound = Source(o, "Car", 1);
        menu = Source(o, "Menu", 0.8f);
        level = Source(o, "Level", 0.5f);
        // The menu music reaches the manager only through this list, after the car's sound; the
        // level music has a field of its own.
        sounds->clips = {carSound, menu};
        sounds->levelMusic = level;
        // Empty clips are enough: the tests tell the loops apart by pointer, not by sound.
        for (int i = 0; i < 3; ++i) sounds->chapterMusic.push_back(std::make_shared<AudioClip>());
        scene.Begin();
        scene.Frame();   // the start, where each music source's volume is taken as its full one
    }
    AudioSource* Source(GameObject& o, const std::string& name, float volume) {
        auto& s = o.AddChild(name).AddComponent<AudioSource>();
        s.clip = std::make_shared<AudioClip>();
        s.loop = true;
        s.volume = volume;
        return &s;
    }
    // Real seconds of frames, a sixtieth each.
    void Run(float seconds) {
        // Adding a half rounds to the nearest whole frame, so a product just under a whole number
        // doesn't lose one: 0.1 s is 6 frames.
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

    Scene scene{"Main"};
    SoundManager* sounds = nullptr;
    AudioSource *carSound = nullptr, *menu = nullptr, *level = nullptr;
};

TEST_F(SoundManagerTest, ACueIsPlayedOnceByItsNameAndNothingWithoutItsClip) {
    AudioSource& cueSource = *Source(*sounds->gameObject, "Cues", 0.9f);
    sounds->cueSource = &cueSource;
    // One clip fewer than there are cues, so the last cue has no place in the list at all, while
    // the flag's place exists but is empty. Both must be passed over in silence.
    for (int i = 0; i < int(SoundManager::Cue::Count) - 1; ++i) sounds->cues.push_back(std::make_shared<AudioClip>());
    sounds->cues[size_t(SoundManager::Cue::Flag)] = nullptr;
    // The queue of one-shots belongs to the class, not to a source, so it is emptied before
    // counting.
    AudioSource::DrainOneShots();
    const SoundManager::Cue asked[] = {SoundManager::Cue::Win, SoundManager::Cue::Flag, SoundManager::Cue::Refused,
                                       SoundManager::Cue::Pickup};
    for (SoundManager::Cue cue : asked) sounds->PlayCue(cue);
    const std::vector<AudioSource::OneShot> played = AudioSource::DrainOneShots();
    ASSERT_EQ(played.size(), 2u) << "no clip for the flag, none past the list for the refusal";
    EXPECT_EQ(played[0].clip, sounds->cues[size_t(SoundManager::Cue::Win)]);
    EXPECT_EQ(played[1].clip, sounds->cues[size_t(SoundManager::Cue::Pickup)]);
    EXPECT_FLOAT_EQ(played[0].volume, 0.9f) << "at the cue source's volume";
    // Without a source to play from, even a cue that has its clip stays silent.
    sounds->cueSource = nullptr;
    sounds->PlayCue(SoundManager::Cue::Win);
    EXPECT_TRUE(AudioSource::DrainOneShots().empty());
}

TEST_F(SoundManagerTest, EachChapterHasItsLoopAndAChapterPastTheListPlaysTheLast) {
    struct Case { int chapter; size_t loop; };
    // Chapters outside the three loops are held to the nearest end: 7 plays loop 2 and -1 plays
    // loop 0. Chapter 7 follows chapter 2 on the same loop, and the volume must still be full
    // afterwards.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{7, 2}, Case{-1, 0}, Case{1, 1}}) {
        sounds->PlayLevelMusic(c.chapter);
        EXPECT_EQ(level->clip, sounds->chapterMusic[c.loop]) << c.chapter;
        EXPECT_TRUE(level->isPlaying()) << c.chapter;
        Run(SoundManager::kFadeSeconds + 0.1f);
        EXPECT_FLOAT_EQ(level->volume, 0.5f) << c.chapter << ": faded in to its own full volume";
    }
    // The last case left loop 1 playing, so asking for chapter 1 again must not start the source
    // anew; a restart would change its serial.
    const unsigned long serial = level->playSerial();
    sounds->PlayLevelMusic(1);
    EXPECT_EQ(level->playSerial(), serial) << "the same loop plays on, not from its start";
}

TEST_F(SoundManagerTest, TheMenuAndTheLevelMusicFadeIntoEachOtherInRealTime) {
    menu->Play();
    // One call starts both fades: the level music up from silence and the menu music down from
    // 0.8.
    sounds->PlayLevelMusic(0);
    EXPECT_FLOAT_EQ(level->volume, 0) << "a new loop starts silent";
    Run(SoundManager::kFadeSeconds / 2);
    // Half of each source's own full volume, 0.5 and 0.8; the tolerance allows for the fade moving
    // in whole frames.
    EXPECT_NEAR(level->volume, 0.25f, 0.02f) << "halfway";
    EXPECT_NEAR(menu->volume, 0.4f, 0.02f) << "halfway out";
    EXPECT_TRUE(menu->isPlaying()) << "heard until its fade ends";
    Time::timeScale = 0;   // a paused game: the fades go on
    // The second half runs with the time scale at 0, so a fade driven by scaled time would stick
    // halfway. The extra 0.05 s is three frames' margin.
    Run(SoundManager::kFadeSeconds / 2 + 0.05f);
    Time::timeScale = 1;
    EXPECT_FLOAT_EQ(level->volume, 0.5f);
    EXPECT_FLOAT_EQ(menu->volume, 0);
    EXPECT_FALSE(menu->isPlaying()) << "faded out: stopped";

    sounds->PlayMenuMusic();
    EXPECT_TRUE(menu->isPlaying());
    Run(SoundManager::kFadeSeconds + 0.05f);
    // The fade out took the volume down to 0, so the full volume has to be remembered apart from
    // the source's current one.
    EXPECT_FLOAT_EQ(menu->volume, 0.8f) << "back to its own full volume";
    EXPECT_FLOAT_EQ(level->volume, 0);
    EXPECT_FALSE(level->isPlaying());
    EXPECT_FLOAT_EQ(carSound->volume, 1) << "the car sound is no music";

    const unsigned long serial = menu->playSerial();
    // Asking for music that already plays neither restarts it nor dips its volume.
    sounds->PlayMenuMusic();
    Run(0.1f);
    EXPECT_EQ(menu->playSerial(), serial) << "the menu music plays on";
    EXPECT_FLOAT_EQ(menu->volume, 0.8f);
}

TEST_F(SoundManagerTest, WithoutLoopsTheLevelMusicIsLeftAloneButTheMenuStillFades) {
    // With no loops there is nothing to start for the level, but the menu music must still fade
    // out and stop rather than play on under the level.
    sounds->chapterMusic.clear();
    menu->Play();
    sounds->PlayLevelMusic(1);
    EXPECT_FALSE(level->isPlaying());
    Run(SoundManager::kFadeSeconds + 0.05f);
    EXPECT_FALSE(menu->isPlaying());
}

}  // namespace
}  // namespace mr
