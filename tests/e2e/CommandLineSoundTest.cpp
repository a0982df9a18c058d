// Sound through OpenAL Soft's wave backend: a tap on the visual test scene's
// button is heard; a run without the tap stays silent.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

#include "support/CommandLineRun.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

using testing::RunGame;
using testing::TempDir;

// The RMS amplitude that sox measures in a recording (-1 when it cannot).
double RmsOf(const std::string& wav) {
    FILE* pipe = popen(("sox '" + wav + "' -n stat 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
    size_t at = text.find("RMS     amplitude");
    size_t colon = at == std::string::npos ? at : text.find(':', at);
    return colon == std::string::npos ? -1 : std::strtod(text.c_str() + colon + 1, nullptr);
}

struct SoundCase {
    std::string script;   // what the run does
    bool heard;           // the recording is not silent
};
// How a case shows in test names and messages.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.script; }

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, IsHeardOnlyWhenTheSceneMakesIt) {
    TempDir dir;
    std::string wav = dir.File("out.wav");
    std::string conf = dir.Write("alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + wav + "\n");
    std::string script = dir.Write("script.jsonl", GetParam().script);
    // 400 frames last well beyond the 0.25 s beep on any machine (frames follow the real clock).
    auto run = RunGame("--data-dir " + dir.Dir() + " --scene visual-test --size 640x320 --frames 400 --script " + script,
                       "env ALSOFT_CONF=" + conf + " " + testing::UnderXvfb());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no sound device"), std::string::npos) << run.output;
    double rms = RmsOf(wav);
    ASSERT_GE(rms, 0) << "no recording at " << wav;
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

}  // namespace
}  // namespace mr
