// The long run (label "soak", not in the default test run): the autopilot plays
// every level in order from a first run, in this process, and after every level
// the three save files are whole and the token balance is what the wins paid
// (points / 2.2, cut to whole numbers) less what the fuel cost.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "autopilot/AutopilotSession.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"

namespace mr {
namespace {

// The first-run balance the content gives.
int FirstRunTokens() {
    std::string text;
    Json content;
    if (!Storage::ReadAll(std::string(MAZERALLY_SOURCE_DIR) + "/assets/game.json", text) || !ParseJson(text, content))
        return -1;
    return content["wallet"].value("tokensCount", -1);
}

// A save file of the data directory as one JSON object, or null with `fault` set.
Json ReadSave(const std::string& dir, const std::string& name, std::string& fault) {
    std::string text;
    Json j;
    if (!Storage::ReadAll(dir + name, text)) fault = name + " cannot be read";
    else if (text.empty() || text.back() != '\n' || !ParseJson(text, j) || !j.is_object())
        fault = name + " is not one JSON object and a line feed: " + text.substr(0, 200);
    return j;
}

// The wallet's balance in the game the autopilot plays.
int Tokens(AutopilotSession& session) { return session.pilot().gameSession()->wallet->tokensCount; }

// Everything wrong with the save files after a run of `level`.
std::vector<std::string> SaveFaults(const std::string& dir, const LevelOutcome& run, int tokens) {
    std::vector<std::string> faults;
    std::string fault;
    const Json wallet = ReadSave(dir, "DataTokens.json", fault);
    if (!fault.empty()) faults.push_back(fault);
    else if (!wallet["tokensCount"].is_number_integer() || !wallet["livesCount"].is_number_integer() ||
             wallet["tokensCount"].get<int>() != tokens)
        faults.push_back("DataTokens.json does not hold the wallet: " + wallet.dump());
    fault.clear();
    const Json records = ReadSave(dir, "Data.json", fault);
    if (!fault.empty()) faults.push_back(fault);
    else if (!records["cars"].is_array() || records["cars"].size() != 20 || !records["cars"][0]["fuelCount"].is_number())
        faults.push_back("Data.json does not hold 20 cars");
    fault.clear();
    const Json progress = ReadSave(dir, "Progress.json", fault);
    if (run.result == StatusCurrentLevel::win) {
        if (!fault.empty()) faults.push_back(fault);
        else if (!progress["statusLevelComply"].is_array() || progress["statusLevelComply"].size() != 60 ||
                 !progress["statusLevelComply"][size_t(run.level)].get<bool>())
            faults.push_back("Progress.json does not mark the level won");
    }
    return faults;
}

TEST(Soak, TheAutopilotPlaysEveryLevelInOrderFromAFirstRunWithWholeSavesAndTheRightBalance) {
    std::random_device random;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mazerally-soak-" + std::to_string(random()));
    const int firstTokens = FirstRunTokens();
    ASSERT_GE(firstTokens, 0);
    {
        AutopilotSession::Options options;
        options.dataDir = dir.string() + "/";
        options.seed = 11;
        AutopilotSession session(options);
        AutopilotJournal& journal = session.pilot().journal;
        std::vector<std::string> faults;
        int wins = 0;
        journal.onOutcome = [&](const LevelOutcome& run) {
            const std::string at = "level " + std::to_string(run.level + 1) + ": ";
            for (const std::string& f : SaveFaults(options.dataDir, run, Tokens(session))) faults.push_back(at + f);
            if (run.result == StatusCurrentLevel::win) {
                ++wins;
                const int paid = int(float(run.points) / 2.2f);
                if (run.tokensPaid != paid)
                    faults.push_back(at + std::to_string(run.points) + " points paid " + std::to_string(run.tokensPaid));
            }
            const int expected = firstTokens + journal.tokensPaidByWins - journal.tokensSpentOnFuel;
            if (Tokens(session) != expected)
                faults.push_back(at + "balance " + std::to_string(Tokens(session)) + ", expected " +
                                 std::to_string(expected));
        };
        session.Run();
        EXPECT_TRUE(session.pilot().finished()) << "stopped after " << session.frames() << " frames, doing "
                                                << session.pilot().phase() << ", " << wins << " levels won";
        EXPECT_EQ(wins, 60);
        EXPECT_GT(journal.fuelPurchases, 0) << "no fuel bought: the balance would not show what the garage takes";
        std::ostringstream all;
        for (const std::string& f : faults) all << f << "\n";
        EXPECT_TRUE(faults.empty()) << all.str();
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace mr
