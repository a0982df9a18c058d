// The radar costs at most one draw call: level 1 painted in a real window with
// the radar on and off, the same seed and frames, the last frame's draw calls compared.
#include <gtest/gtest.h>

#include "GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::TempDir;

// The draw calls of the last frame of level 1 a moment after its start; -1 when not traced.
int DrawCalls(bool radar) {
    TempDir dir;
    std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    dir.Write("data/Settings.json", radar ? "{\"radar\":true}" : "{\"radar\":false}");
    std::string script = dir.Write("script.jsonl", testing::PastLoading() + testing::Tap(6, "PlayButton") +
                                                       testing::Tap(8, "Level1"));
    GameTrace run = testing::TraceOf(testing::RunGame(
        "--seed 1 --dt 0.0166667 --size 1280x640 --data-dir " + data + " --script " + script + " --trace --frames 660",
        testing::UnderXvfb()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto painted = run.Of("painted");
    return painted.empty() ? -1 : painted.back().value("drawCalls", -1);
}

TEST(RadarDraw, CostsAtMostOneDrawCall) {
    int with = DrawCalls(true), without = DrawCalls(false);
    ASSERT_GT(without, 0);
    EXPECT_LE(with - without, 1) << with << " draw calls with the radar, " << without << " without";
    EXPECT_GE(with, without);
}

}  // namespace
}  // namespace mr
