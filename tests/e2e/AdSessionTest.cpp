// The built-in advertisements through the real binary with `--ads play`: a
// rewarded video closed early and asked for again plays again, and the one
// watched to the end pays; the trace tells every show and how it ended.
#include <gtest/gtest.h>

#include "GameLoopRun.h"

namespace mr {
namespace {

using testing::GameTrace;
using testing::PastLoading;
using testing::PlayScript;
using testing::SaveFile;
using testing::Tap;
using testing::TempDir;

TEST(AdSession, ALifeVideoClosedEarlyIsOfferedAgainAndTheOneWatchedPays) {
    TempDir dir;
    std::string data = dir.File("data");
    Json wallet = {{"theFirstCollectionOfTheFlag", true}, {"theFirstCollectionOfTheItem", true},
                   {"theFirstCollectionOfTheClock", true}, {"theFirstCollectionOfTheFuel", true},
                   {"livesCount", 2}, {"maxLivesCount", 5}, {"tokensCount", 100}};
    ASSERT_TRUE(Storage::SetDataDirectory(data));
    ASSERT_TRUE(Storage::WriteAtomic(data + "/DataTokens.json", ToJsonLine(wallet)));
    std::string script = PastLoading() + Tap(6, "PlayButton") + Tap(8, "LifeAdButton") + Tap(10.5, "AdCloseButton") +
                         Tap(11.5, "LifeAdButton");
    GameTrace run = PlayScript(dir, data, script, 19, 1, "--ads play");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> shown, results;
    for (const Json& e : run.Of("ad_show")) shown.push_back(e.value("placement", ""));
    for (const Json& e : run.Of("ad_finish")) results.push_back(e.value("result", ""));
    EXPECT_EQ(shown, (std::vector<std::string>{"Rewarded_Android", "Rewarded_Android"})) << run.output;
    EXPECT_EQ(results, (std::vector<std::string>{"skipped", "finished"})) << run.output;
    int paid = run.Find("lives", 3);
    ASSERT_GE(paid, 0) << run.output;
    EXPECT_GT(run.At(paid), 17.4f) << "the life comes when the second video has run its six seconds";
    EXPECT_EQ(SaveFile(data, "DataTokens.json").value("livesCount", 0), 3);
}

}  // namespace
}  // namespace mr
