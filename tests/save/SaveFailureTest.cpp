// A save that cannot be written is reported as what it is: `save_failed` with
// the file and the reason in the trace and the log file, never as `save`.
#include <functional>

#include "SaveFixture.h"
#include "engine/data/DebugLog.h"

namespace mr::test {
namespace {

class SaveFailureTest : public SaveFixture {
protected:
    // The trace lines of kind `ev` about `file`.
    std::vector<Json> Lines(const std::string& ev, const std::string& file) const {
        std::istringstream lines(trace.str());
        std::vector<Json> found;
        for (std::string line; std::getline(lines, line);) {
            Json j = Json::parse(line);
            if (j["ev"] == ev && j.value("file", "") == file) found.push_back(j);
        }
        return found;
    }
};

TEST_F(SaveFailureTest, AWriteThatFailsIsTracedAndLoggedWithItsReasonAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;   // makes the next write of the wallet fail
        const char* reason;                              // a word of the reason given
    };
    const Case cases[] = {
        {"a directory in the file's place",
         [](const std::filesystem::path& data) {
             std::filesystem::remove(data / PlayerWallet::fileName);
             std::filesystem::create_directories(data / PlayerWallet::fileName / "inside");
         },
         "directory"},
        {"the data directory gone",
         [](const std::filesystem::path& data) { std::filesystem::remove_all(data); },
         "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        Scene own("Main");
        PlayerWallet& wallet = own.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        wallet.tokensCount = 100;
        own.Begin();
        trace.str("");
        c.spoil(dir);
        wallet.tokensCount = 120;
        wallet.Saved();
        EXPECT_TRUE(Lines("save", PlayerWallet::fileName).empty()) << trace.str();
        std::vector<Json> failed = Lines("save_failed", PlayerWallet::fileName);
        ASSERT_EQ(failed.size(), 1u) << trace.str();
        EXPECT_NE(failed[0].value("reason", "").find(c.reason), std::string::npos) << failed[0].dump();
        EXPECT_NE(trace.str().find("save_failed DataTokens.json: "), std::string::npos) << "no log line";
        EXPECT_EQ(wallet.tokensCount, 120) << "the game goes on with its values";
    }
}

TEST_F(SaveFailureTest, TheLogFileNamesTheFileThatCouldNotBeSaved) {
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    StartScene();
    std::filesystem::remove(PathOf(PlayerWallet::fileName));
    std::filesystem::create_directories(PathOf(PlayerWallet::fileName) + "/inside");
    wallet.Saved();
    EXPECT_NE(ReadFile(DebugLog::kFileName).find("save_failed DataTokens.json: "), std::string::npos)
        << ReadFile(DebugLog::kFileName);
}

}  // namespace
}  // namespace mr::test
