// The audio model made heard through OpenAL Soft's wave backend, measured by
// sox: loops, stops, one-shots, volume, switched-off objects.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "device/al/SoundOutput.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"

namespace mr {
namespace {

// The wave file OpenAL Soft records into; its configuration is read once per process.
std::string WavePath() {
    // Removes the recordings' folder when the test program ends.
    struct Cleanup {
        std::string dir;
        ~Cleanup() { std::system(("rm -rf '" + dir + "'").c_str()); }
    };
    // The process id keeps test programs running side by side out of each other's folder. The path
    // must match the one built below, or the recordings would be left behind.
    static Cleanup cleanup{"/tmp/mazerally-sound-" + std::to_string(getpid())};
    // Runs once, on the first call. The folder has to exist before the configuration is written
    // into it, and ALSOFT_CONF must be set before OpenAL Soft reads its configuration, so each
    // test calls WavePath() before it opens an output.
    static const std::string path = [] {
        std::string dir = "/tmp/mazerally-sound-" + std::to_string(getpid());
        std::system(("mkdir -p " + dir).c_str());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(dir + "/alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << dir << "/out.wav\n";
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        return dir + "/out.wav";
    }();
    return path;
}

// A figure of `sox stat` for the recording (its line starts with "RMS     amplitude", "Maximum amplitude"); -1 when missing.
double Stat(const std::string& figure) {
    FILE* pipe = popen(("sox '" + WavePath() + "' -n stat 2>&1").c_str(), "r");
    std::string text;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
    if (pipe) pclose(pipe);
    size_t at = text.find(figure);
    size_t colon = at == std::string::npos ? at : text.find(':', at);
    return colon == std::string::npos ? -1 : std::strtod(text.c_str() + colon + 1, nullptr);
}
double Rms() { return Stat("RMS     amplitude"); }

// Seconds of sound the wave file holds so far (its header read for the rate and frame size); 0 before any.
double SecondsRecorded() {
    std::ifstream in(WavePath(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto number = [&](size_t at, int size) {
        unsigned long v = 0;
        for (int k = size - 1; k >= 0; --k) v = v * 256 + static_cast<unsigned char>(bytes[at + size_t(k)]);
        return v;
    };
    const size_t format = bytes.find("fmt "), data = bytes.find("data");
    if (format == std::string::npos || data == std::string::npos || bytes.size() < format + 24) return 0;
    const unsigned long rate = number(format + 12, 4), frameBytes = number(format + 20, 2);
    if (rate == 0 || frameBytes == 0) return 0;
    return double(bytes.size() - std::min(bytes.size(), data + 8)) / double(frameBytes) / double(rate);
}

// Lets the output's mixer run until the recording holds `seconds` of sound (however slowly the machine runs it).
void RecordFor(double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (SecondsRecorded() < seconds && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
double Peak() { return Stat("Maximum amplitude"); }

// A 440 Hz sine at about half of the 16-bit range (16000 of 32767). One second holds 440 whole
// cycles, so a looped Tone(1) wraps almost without a jump.
AudioClipPtr Tone(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(size_t(clip->sampleRate * seconds));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = int16_t(std::sin(6.2831853 * 440 * double(i) / clip->sampleRate) * 16000);
    return clip;
}

// How the source is set up before the recording.
enum class SourceSetup { Loop, LoopQuiet, Music, LoopStopped, OneShot, SwitchedOff, Disabled, NeverPlayed };

class Recording : public ::testing::Test {
protected:
    // Records 0.4 s of what the output makes of one source set up this way; the RMS amplitude.
    double Record(SourceSetup setup) {
        RecordOnly(setup);
        return Rms();
    }
    // Records 0.4 s of one source set up this way.
    void RecordOnly(SourceSetup setup) {
        WavePath();
        Time::Reset();
        Scene scene("Sound");
        GameObject& o = scene.CreateObject("Speaker");
        auto& source = o.AddComponent<AudioSource>();
        source.clip = Tone(1);
        source.loop = true;
        source.volume = setup == SourceSetup::LoopQuiet ? 0.2f : 1.f;
        source.music = setup == SourceSetup::Music;
        scene.Begin();
        SoundOutput output;
        EXPECT_TRUE(output.Open());
        if (setup == SourceSetup::OneShot) source.PlayOneShot(Tone(0.3f), 1);
        else if (setup != SourceSetup::NeverPlayed) source.Play();
        if (setup == SourceSetup::SwitchedOff) o.SetActive(false);
        if (setup == SourceSetup::LoopStopped) source.Stop();
        if (setup == SourceSetup::Disabled) source.enabled = false;
        output.Update();
        RecordFor(0.4);
        output.Update();
        output.Close();
    }
};

TEST_F(Recording, HearsLoopsAndOneShotsAtTheirVolume) {
    RecordOnly(SourceSetup::Loop);
    double loud = Rms(), loudPeak = Peak();
    RecordOnly(SourceSetup::LoopQuiet);
    double quietPeak = Peak();
    double shot = Record(SourceSetup::OneShot);
    EXPECT_GT(loud, 0.05);
    // Peaks are compared because the peak of a steady tone does not depend on how much silence the
    // recording holds, while RMS does. Dividing by the loud peak cancels any gain common to both.
    EXPECT_NEAR(quietPeak / loudPeak, 0.2, 0.03) << "volume 0.2 against 1";
    // The one-shot sounds for 0.3 s of the 0.4 s, so silence lowers its RMS and the limit is lower
    // than the loop's.
    EXPECT_GT(shot, 0.02);
}

TEST_F(Recording, TheChannelVolumesScaleMusicAndSoundApart) {
    RecordOnly(SourceSetup::Loop);
    double full = Peak();
    // The mixer volumes are static and outlive the scene and the output. Each is set back to 1
    // after its recordings; otherwise the later ones, here and in other tests, would be scaled
    // too.
    AudioMixer::musicVolume = 0.3f;
    RecordOnly(SourceSetup::Music);
    double music = Peak();
    RecordOnly(SourceSetup::Loop);
    double soundBesideQuietMusic = Peak();
    AudioMixer::musicVolume = 1;
    AudioMixer::soundVolume = 0.5f;
    RecordOnly(SourceSetup::Loop);
    double sound = Peak();
    RecordOnly(SourceSetup::Music);
    double musicBesideQuietSound = Peak();
    AudioMixer::soundVolume = 1;
    EXPECT_NEAR(music / full, 0.3, 0.03);
    EXPECT_NEAR(soundBesideQuietMusic / full, 1, 0.03);
    EXPECT_NEAR(sound / full, 0.5, 0.03);
    EXPECT_NEAR(musicBesideQuietSound / full, 1, 0.03);
}

// The limit of 0.001 lies far below the 0.05 and 0.02 that audible recordings must exceed. A
// failure prints the setup's position in SourceSetup, so 3 means LoopStopped.
TEST_F(Recording, IsSilentForStoppedUnplayedSwitchedOffAndDisabledSources) {
    for (SourceSetup s : {SourceSetup::LoopStopped, SourceSetup::NeverPlayed, SourceSetup::SwitchedOff, SourceSetup::Disabled})
        EXPECT_LT(Record(s), 0.001) << int(s);
}

TEST_F(Recording, ARestartIsSeenAndAStopEndsTheVoice) {
    WavePath();
    Scene scene("Sound");
    GameObject& o = scene.CreateObject("Speaker");
    auto& source = o.AddComponent<AudioSource>();
    source.clip = Tone(1);
    source.loop = true;
    scene.Begin();
    SoundOutput output;
    ASSERT_TRUE(output.Open());
    source.Play();
    output.Update();
    // The count is read only after Update(), which is where the output takes up what the source
    // was told.
    EXPECT_EQ(output.voicesPlaying(), 1);
    source.Play();
    output.Update();
    EXPECT_EQ(output.voicesPlaying(), 1) << "a restart reuses the voice";
    source.Stop();
    output.Update();
    EXPECT_EQ(output.voicesPlaying(), 0);
}

TEST_F(Recording, OneShotsShareASmallPool) {
    WavePath();
    SoundOutput output;
    ASSERT_TRUE(output.Open());
    Scene scene("Sound");
    auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
    scene.Begin();
    // Asks for three times as many one-shots as there are voices. Each lasts a second, so none
    // should end and free its voice before the count is read.
    for (int i = 0; i < 3 * SoundOutput::kOneShotVoices; ++i) source.PlayOneShot(Tone(1), 0.1f);
    output.Update();
    EXPECT_EQ(output.voicesPlaying(), SoundOutput::kOneShotVoices);
    // The queue of one-shots is shared by all sources. One update must empty it completely, so
    // requests that found no voice are not left over to sound late or leak into another test.
    EXPECT_TRUE(AudioSource::DrainOneShots().empty());
}

}  // namespace
}  // namespace mr
