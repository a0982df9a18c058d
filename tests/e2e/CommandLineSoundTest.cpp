// Sound through OpenAL Soft's wave backend: a tap on the visual test scene's
// button is heard; a run without the tap stays silent; every sound of the game
// is heard under -1 dBFS, and so is the mix of a level in play.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

#include "support/CommandLineRun.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

using testing::RunGame;
using testing::TempDir;

// What sox measures in a recording: its peak and RMS amplitude (-1 each when it cannot).
struct Level {
    double peak = -1, rms = -1;
};
Level LevelOf(const std::string& wav) {
    FILE* pipe = popen(("sox '" + wav + "' -n stat 2>&1").c_str(), "r");
    if (!pipe) return {};
    std::string text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
    auto field = [&text](const std::string& name) {
        size_t at = text.find(name);
        size_t colon = at == std::string::npos ? at : text.find(':', at);
        return colon == std::string::npos ? -1 : std::strtod(text.c_str() + colon + 1, nullptr);
    };
    return {field("Maximum amplitude"), field("RMS     amplitude")};
}

// -1 dBFS as an amplitude.
constexpr double kHeadroom = 0.891;

// A recording device for one run: the sound system's configuration naming the wave file it writes.
struct Recording {
    TempDir dir;
    std::string wav = dir.File("out.wav");
    std::string conf = dir.Write("alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + wav + "\n");
    // Runs the game with these arguments under Xvfb into the recording.
    testing::GameRun Run(const std::string& args) {
        return RunGame("--data-dir " + dir.Dir() + " " + args, "env ALSOFT_CONF=" + conf + " " + testing::UnderXvfb());
    }
};

struct SoundCase {
    std::string script;   // what the run does
    bool heard;           // the recording is not silent
};
// How a case shows in test names and messages.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.script; }

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, IsHeardOnlyWhenTheSceneMakesIt) {
    Recording rec;
    std::string script = rec.dir.Write("script.jsonl", GetParam().script);
    // 400 frames last well beyond the 0.25 s beep on any machine (frames follow the real clock).
    auto run = rec.Run("--scene visual-test --size 640x320 --frames 400 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no sound device"), std::string::npos) << run.output;
    double rms = LevelOf(rec.wav).rms;
    ASSERT_GE(rms, 0) << "no recording at " << rec.wav;
    if (GetParam().heard) EXPECT_GT(rms, 0.005);
    else EXPECT_LT(rms, 0.0005);
}

INSTANTIATE_TEST_SUITE_P(Table, Sound,
                         ::testing::Values(SoundCase{"{\"at\": 0.05, \"tap\": \"VisualButton\"}\n", true},
                                           SoundCase{"{\"at\": 0.05, \"tap\": \"Panel\"}\n", false}), ::mr::test::ReadableCaseName());

TEST(SoundDevice, MissingIsReportedOnceAndTheRunGoesOnSilent) {
    TempDir dir;
    std::string conf = dir.Write("alsoft.conf", "[general]\ndrivers=nosuchdriver\n");
    std::string script = dir.Write("script.jsonl", "{\"at\": 0.05, \"tap\": \"VisualButton\"}\n");
    auto run = RunGame("--data-dir " + dir.Dir() + " --scene visual-test --size 640x320 --frames 20 --script " + script,
                       "env ALSOFT_CONF=" + conf + " " + testing::UnderXvfb());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    size_t first = run.output.find("no sound device");
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no sound device", first + 1), std::string::npos) << run.output;
}

// Each sound of the game, tapped on the sound board, is heard, and never above -1 dBFS.
class EverySound : public ::testing::TestWithParam<const char*> {};

TEST_P(EverySound, IsHeardUnderMinusOneDbfs) {
    Recording rec;
    std::string script = rec.dir.Write("script.jsonl", std::string("{\"at\": 0.05, \"tap\": \"Sound_") + GetParam() + "\"}\n");
    auto run = rec.Run("--scene sound-board --size 640x320 --frames 400 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Level level = LevelOf(rec.wav);
    ASSERT_GE(level.rms, 0) << "no recording at " << rec.wav;
    EXPECT_GT(level.rms, 0.005) << GetParam();
    EXPECT_GT(level.peak, 0.2) << GetParam() << " is heard too quietly";
    EXPECT_LE(level.peak, kHeadroom) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound,
                         ::testing::Values("pickup", "pickup_clock", "pickup_fuel", "flag", "parking_open", "crash",
                                           "win", "loss", "refused", "gate_open", "one_way", "smoke", "level_music_0", "level_music_1",
                                           "win", "loss", "refused", "gate_open", "one_way", "bridge", "level_music_0", "level_music_1",
                                           "level_music_2"),
                         ::mr::test::ReadableCaseName());

// The game plays itself into level 1 and collects there: menu music, the engine, the level's music and the
// pickups' cues together stay under -1 dBFS and are heard clearly.
TEST(SoundMix, OfALevelInPlayStaysUnderMinusOneDbfs) {
    Recording rec;
    auto run = rec.Run("--autopilot --seed 3 --dt 0.0166667 --frames 1500 --trace --size 960x540");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    ASSERT_NE(run.output.find("\"ev\":\"level_start\""), std::string::npos) << "the run reached no level";
    Level level = LevelOf(rec.wav);
    ASSERT_GE(level.rms, 0) << "no recording at " << rec.wav;
    EXPECT_LE(level.peak, kHeadroom);
    EXPECT_GT(level.rms, 0.05) << "the mix is quiet";
}

}  // namespace
}  // namespace mr
