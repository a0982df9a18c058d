// Scripted input through the real binary: taps reach buttons through the
// normal pointer routing; malformed scripts and missing objects are refused
// by line with a non-zero exit.
#include <gtest/gtest.h>

#include <ostream>

#include "support/CommandLineRun.h"
#include "scenes/VisualTestScene.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

using testing::RunGame;
using testing::TempDir;

// Runs the visual test scene headless with a script and the trace on.
testing::GameRun RunScript(const TempDir& dir, const std::string& script, int frames = 40) {
    std::string file = dir.Write("script.jsonl", script);
    return RunGame("--data-dir " + dir.Dir() + " --headless --trace --scene visual-test --frames " +
                   std::to_string(frames) + " --script " + file);
}

struct TapCase {
    std::string script;
    bool clicked;   // the button's action ran
};
// How a case shows in test names and messages.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.script; }

class ScriptTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(ScriptTaps, ReachTheButtonOnlyWhenAimedAtIt) {
    TempDir dir;
    auto run = RunScript(dir, GetParam().script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    bool clicked = run.output.find(VisualTestScene::kClickedLine) != std::string::npos;
    EXPECT_EQ(clicked, GetParam().clicked) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptTaps,
    ::testing::Values(TapCase{"{\"at\": 0.1, \"tap\": \"VisualButton\"}\n", true},
                      TapCase{"{\"at\": 0.1, \"tap\": \"Canvas/Panel/VisualButton\"}\n", true},
                      TapCase{"\n{\"at\": 0.2, \"press\": \"VisualButton\"}\n{\"at\": 0.3, \"release\": \"VisualButton\"}\n", true},
                      // pressed, dragged off the button and released there: no click
                      TapCase{"{\"at\": 0.1, \"press\": \"VisualButton\"}\n"
                              "{\"at\": 0.2, \"drag\": \"VisualButton\", \"dx\": -700, \"dy\": 0}\n"
                              "{\"at\": 0.3, \"release\": \"VisualButton\", \"dx\": -700}\n",
                              false},
                      TapCase{"{\"at\": 0.1, \"tap\": \"VisualButton\", \"dx\": 0, \"dy\": 300}\n", false},
                      TapCase{"{\"at\": 0.1, \"tap\": \"Panel\"}\n", false},
                      TapCase{"{\"at\": 5, \"tap\": \"VisualButton\"}\n", false}), ::mr::test::ReadableCaseName());

struct RefusedCase {
    std::string secondLine;   // follows a good first line
    std::string mentioned;    // the message names this
};
// How a case shows in test names and messages.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.secondLine; }

class ScriptRefusals : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ScriptRefusals, NameTheLineAndExitNonZero) {
    TempDir dir;
    auto run = RunScript(dir, "{\"at\": 0, \"tap\": \"Panel\"}\n" + GetParam().secondLine + "\n");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().mentioned), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(VisualTestScene::kClickedLine), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRefusals,
    ::testing::Values(RefusedCase{"tap VisualButton", "not JSON"},
                      RefusedCase{"[1, 2]", "not a JSON object"},
                      // a number single precision cannot hold is named as such
                      RefusedCase{"{\"at\": 1e39, \"tap\": \"VisualButton\"}", "number overflow parsing '1e39'"},
                      RefusedCase{"{\"tap\": \"VisualButton\"}", "\"at\""},
                      RefusedCase{"{\"at\": -1, \"tap\": \"VisualButton\"}", "\"at\""},
                      RefusedCase{"{\"at\": \"soon\", \"tap\": \"VisualButton\"}", "\"at\""},
                      RefusedCase{"{\"at\": 1}", "exactly one"},
                      RefusedCase{"{\"at\": 1, \"tap\": \"A\", \"press\": \"B\"}", "exactly one"},
                      RefusedCase{"{\"at\": 1, \"tap\": 3}", "\"tap\""},
                      RefusedCase{"{\"at\": 1, \"tap\": \"VisualButton\", \"dx\": \"far\"}", "\"dx\""},
                      RefusedCase{"{\"at\": 1, \"tap\": \"VisualButton\", \"colour\": 1}", "colour"},
                      RefusedCase{"{\"at\": 1, \"key\": \"banana\"}", "banana"},
                      RefusedCase{"{\"at\": 1, \"key\": \"left\", \"hold\": -2}", "hold"},
                      // well formed, but nothing of that name is there when its time comes
                      RefusedCase{"{\"at\": 0.1, \"tap\": \"NoSuchButton\"}", "NoSuchButton"},
                      RefusedCase{"{\"at\": 0.1, \"tap\": \"Canvas/NoSuchPanel/VisualButton\"}", "NoSuchPanel"}), ::mr::test::ReadableCaseName());

TEST(ScriptRefusal, CutsALineOfAMegabyteInItsMessage) {
    TempDir dir;
    const std::string line = "{\"at\": 1, \"tap\": \"" + std::string(1 << 20, 'x');
    auto run = RunScript(dir, line + "\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("line 1: not JSON"), std::string::npos) << run.output.substr(0, 400);
    EXPECT_LT(run.output.size(), 2000u) << run.output.substr(0, 400);
}

}  // namespace
}  // namespace mr
