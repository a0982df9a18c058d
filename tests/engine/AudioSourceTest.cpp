// The audio model: sources that play (restarting), stop, loop, know whether they play, and one-shots.
#include <algorithm>
#include <memory>

#include "SceneTest.h"
#include "engine/audio/AudioSource.h"

namespace mr::test {
namespace {

// Checks how long audio sources sound and what they hand to the device. The fixture gives a
// speaker object a source with a fresh clip; the tests play, stop or switch it, let steps pass,
// then read isPlaying(), playSerial(), the drained one-shots or the list of sources. The clip
// lasts 1000 samples / 1000 per second = 1 second, which three steps do not reach and a fourth
// does.
AudioClipPtr OneSecondClip() {
    auto c = std::make_shared<AudioClip>();
    c->name = "horn";
    c->sampleRate = 1000;
    c->samples.assign(1000, 0);
    return c;
}

class AudioSourceTest : public SceneTest {
protected:
    GameObject& speaker = scene.CreateObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
    void SetUp() override {
        SceneTest::SetUp();
        // One-shots wait in a queue shared between sources, so whatever is still in it is thrown
        // away before the test counts its own.
        AudioSource::DrainOneShots();
        source.clip = OneSecondClip();
    }
};

TEST_F(AudioSourceTest, AClipPlaysUntilItsEndUnlessItLoops) {
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Time::timeScale = 0;   // sound runs on real time
    Steps(3);
    EXPECT_TRUE(source.isPlaying());
    Step();
    EXPECT_FALSE(source.isPlaying()) << "one second has passed";
    source.loop = true;
    source.Play();
    // Four steps are enough to end the clip, so twenty carry the loop past at least five lengths.
    Steps(20);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClip) {
    source.Play();
    Steps(3);
    unsigned long serial = source.playSerial();
    source.Play();
    EXPECT_GT(source.playSerial(), serial) << "the device sees a restart";
    // Six steps have now passed since the first Play, more than the clip lasts, but just three
    // since the second.
    Steps(3);
    EXPECT_TRUE(source.isPlaying()) << "counted from the restart";
}

TEST_F(AudioSourceTest, ASourceWithoutAClipPlaysNothing) {
    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playSerial(), 0u);
}

TEST_F(AudioSourceTest, OneShotsMixAtTheSourcesVolumeTimesTheirOwn) {
    source.volume = 0.5f;
    source.PlayOneShot(OneSecondClip(), 0.6f);
    source.PlayOneShot(nullptr, 1);
    // The null clip queued nothing, so one shot comes out, at 0.5 * 0.6 = 0.3.
    auto shots = AudioSource::DrainOneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.3f);
    EXPECT_EQ(shots[0].clip->name, "horn");
    EXPECT_TRUE(AudioSource::DrainOneShots().empty());
    EXPECT_FALSE(source.isPlaying()) << "a one-shot leaves the source's own clip alone";
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSound) {
    scene.Begin();
    source.loop = true;
    source.Play();
    speaker.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ASourceSetToPlayOnAwakeStartsWhenItsObjectIsSwitchedOn) {
    source.playOnAwake = true;
    source.loop = true;
    speaker.SetActive(false);
    scene.Begin();
    EXPECT_FALSE(source.isPlaying());
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, EverySourceIsKnownToTheDeviceUntilItIsFreed) {
    auto& all = AudioSource::All();
    EXPECT_NE(std::find(all.begin(), all.end(), &source), all.end());
    const AudioSource* gone = nullptr;
    {
        AudioSource temporary;
        // The address is kept outside the block so that the list can be searched for it after the
        // destructor has run.
        gone = &temporary;
        EXPECT_NE(std::find(all.begin(), all.end(), gone), all.end());
    }
    EXPECT_EQ(std::find(all.begin(), all.end(), gone), all.end());
}

}  // namespace
}  // namespace mr::test
