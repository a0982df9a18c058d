// --list-objects names what a script can aim at on the screen shown at the end of the run: the
// objects a tap or a drag at their centre reaches, and none of a hidden screen or under a panel.
#include <gtest/gtest.h>

#include <ostream>

#include "support/CommandLineRun.h"
#include "support/GameLoopRun.h"

namespace mr {
namespace {

using testing::PastLoading;
using testing::RunGame;
using testing::Tap;
using testing::TempDir;

struct ScreenCase {
    std::string name;
    std::string script;                 // what brings the screen up
    double seconds;                     // how long the run goes
    std::vector<std::string> listed;    // lines that must be there
    std::vector<std::string> unlisted;  // names that must not
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ListObjects : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ListObjects, NamesWhatATapOrADragReachesOnTheScreenShown) {
    TempDir dir;
    const ScreenCase& c = GetParam();
    std::string script = dir.Write("script.jsonl", c.script);
    auto run = RunGame("--headless --data-dir " + dir.File("data") + " --script " + script + " --frames " +
                       std::to_string(long(c.seconds * 60)) + " --list-objects");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& line : c.listed) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    for (const std::string& name : c.unlisted)
        EXPECT_EQ(run.output.find("  " + name + " "), std::string::npos) << name << "\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ListObjects,
    ::testing::Values(
        ScreenCase{"Loading", "", 1, {"in scene Loading", "  TapToStart  [tap]  Canvas/TapToStart"}, {"PlayButton"}},
        ScreenCase{"MainMenu", PastLoading(), 5.5,
                   {"in scene Main", "  PlayButton       [tap]  Screens/MainMenu/PlayButton"},
                   {"TapToStart", "LevelSelectBackButton", "Level1"}},
        ScreenCase{"LevelSelection", PastLoading() + Tap(6, "PlayButton"), 8,
                   {"  LevelPages             [drag]  Screens/LevelSelect/LevelPages",
                    "  Level1                 [tap]  Screens/LevelSelect/LevelPages/Content/Page1/Level1",
                    "  LevelSelectBackButton  [tap]  Screens/LevelSelect/Header/LevelSelectBackButton"},
                   {"PlayButton", "GarageButton"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mr
