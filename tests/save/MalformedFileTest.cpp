// Save files that cannot be used are kept aside and the game starts as on a first run.
#include <sys/stat.h>

#include <functional>

#include "SaveFixture.h"

namespace mr::test {
namespace {

// The scene lives only inside StartKeepers, so what the tests check of the game's state is copied
// into the three fields below before it is destroyed.
class MalformedFileTest : public SaveFixture {
protected:
    // Starts a scene of its own with all three keepers configured for a first run.
    void StartKeepers() {
        Scene own("Main");
        PlayerWallet& wallet = own.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        // These values are what a first run keeps when no file can be used, so 100 tokens after a
        // start shows that nothing was taken from the broken file.
        wallet.livesCount = 3;
        wallet.maxLivesCount = 5;
        wallet.tokensCount = 100;
        CarRecords& records = own.CreateObject("CarRecords").AddComponent<CarRecords>();
        records.cars[0].statusCar = true;
        records.cars[0].maxCountFuel = 60;
        LevelProgress& progress = own.CreateObject("LevelProgress").AddComponent<LevelProgress>();
        progress.statusLevelComply = std::vector<bool>(4, false);
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        firstRunTokens = wallet.tokensCount;
        firstRunOwned = records.cars[0].statusCar && records.cars[0].maxCountFuel == 60;
        firstRunProgress = progress.statusLevelComply == std::vector<bool>(4, false);
    }

    int firstRunTokens = 0;          // the wallet's tokens after the start
    bool firstRunOwned = false;      // car 0 as configured after the start
    bool firstRunProgress = false;   // no level complete after the start
};

// Text nested `depth` arrays deep, optionally unclosed.
std::string Nested(int depth, bool closed) {
    return std::string(size_t(depth), '[') + (closed ? std::string(size_t(depth), ']') : "");
}

TEST_F(MalformedFileTest, EveryUnusableFileIsKeptAsideAndTheGameStartsAfresh) {
    // Every text is tried in each of the three files, so one row often spoils keys of several
    // keepers: `livesCount` for the wallet, `cars` for the car records, `statusLevelComply` for
    // the progress. 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, 1e999 is past
    // the largest double, and the deep nesting could exhaust the stack of a reader that calls
    // itself once per bracket.
    const std::vector<std::pair<const char*, std::string>> contents = {
        {"empty", ""},
        {"truncated", "{\"livesCount\":3,\"cars\":[{\"statusCar\":tr"},
        {"not JSON", "lives=3 tokens=100"},
        {"not an object", "[true,false]"},
        {"two values", "{} {}"},
        {"wrong types", "{\"livesCount\":\"3\",\"cars\":{},\"statusLevelComply\":\"all\"}"},
        {"wrong types inside arrays", "{\"tokensCount\":1.5,\"cars\":[{\"Colors\":[1]}],\"statusLevelComply\":[0]}"},
        {"a byte-order mark before a whole file",
         "\xEF\xBB\xBF{\"livesCount\":3,\"tokensCount\":100,\"cars\":[],\"statusLevelComply\":[]}"},
        {"huge numbers",
         "{\"tokensCount\":1e999,\"cars\":[{\"fuelCount\":1e999}],\"statusLevelComply\":[1e999]}"},
        {"numbers past 32 bits",
         "{\"livesCount\":4294967296,\"currentCar\":99999999999999999999,\"statusLevelComply\":[true,2]}"},
        {"invalid UTF-8", "{\"livesCount\":3,\"name\":\"\xff\xfe\",\"cars\":[],\"statusLevelComply\":[]}"},
        {"deeply nested arrays", Nested(200000, true)},
        {"deeply nested, unclosed", Nested(200000, false)},
        {"deep nesting inside a key", "{\"cars\":" + Nested(100000, true) + ",\"statusLevelComply\":" +
                                          Nested(100000, true) + ",\"livesCount\":" + Nested(100000, true) + "}"},
    };
    const char* files[] = {"DataTokens.json", "Data.json", "Progress.json"};
    for (const auto& [what, text] : contents) {
        for (const char* file : files) {
            SCOPED_TRACE(std::string(what) + " in " + file);
            // An empty folder leaves no last good copy to load in place of the broken file, and
            // makes the other two keepers start on a first run too.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            WriteFile(file, text);
            StartKeepers();
            EXPECT_EQ(ReadFile(std::string(file) + ".unreadable"), text);
            EXPECT_EQ(firstRunTokens, 100);
            EXPECT_TRUE(firstRunOwned);
            EXPECT_TRUE(firstRunProgress);
            EXPECT_NE(ReadFile("DataTokens.json"), "<missing>");
            EXPECT_NE(ReadFile("Data.json"), "<missing>");
            // The progress keeper writes nothing until a level is won, so this also shows that a
            // broken Progress.json was moved away and not just copied.
            EXPECT_EQ(ReadFile("Progress.json"), "<missing>");
        }
    }
}

TEST_F(MalformedFileTest, AnEarlierKeptFileIsNeverOverwritten) {
    for (int round = 0; round < 3; ++round) {
        // From the second round on, the start before has put a good file here; breaking it again
        // makes another kept copy, which must take the next number: no suffix, then .1, then .2.
        WriteFile("DataTokens.json", "broken " + std::to_string(round));
        StartKeepers();
    }
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable"), "broken 0");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.1"), "broken 1");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.2"), "broken 2");
}

TEST_F(MalformedFileTest, FilesThatOnlyLookLikeKeptCopiesAreLeftAlone) {
    // A kept copy is named with nothing after .unreadable, or with a dot and a number. These end
    // in a bare dot, a stray letter or ten and eleven digits, too many to count as a number; were
    // one counted, the new copy would not get the plain name.
    const char* lookalikes[] = {"DataTokens.json.unreadable.", "DataTokens.json.unreadable.7x",
                                "DataTokens.json.unreadable.9999999999", "DataTokens.json.unreadable.99999999999",
                                "DataTokens.json.unreadableX"};
    for (const char* name : lookalikes) WriteFile(name, "theirs");
    WriteFile("DataTokens.json", "broken");
    StartKeepers();
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable"), "broken") << "the first kept copy: none of those counts";
    for (const char* name : lookalikes) EXPECT_EQ(ReadFile(name), "theirs") << name;
}

TEST_F(MalformedFileTest, OnlyTheNewestSetAsideCopiesAreKept) {
    // Three copies are kept. Round 3 writes .3 and the unnumbered one goes; round 4 writes .4, not
    // the name just freed, and .1 goes; round 5 writes .5 and .2 goes. Numbers keep growing, so
    // the highest is the newest.
    for (int round = 0; round < 6; ++round) {
        WriteFile("DataTokens.json", "broken " + std::to_string(round));
        StartKeepers();
    }
    for (const char* gone : {"", ".1", ".2"})
        EXPECT_EQ(ReadFile(std::string("DataTokens.json.unreadable") + gone), "<missing>") << gone;
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.3"), "broken 3");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.4"), "broken 4");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.5"), "broken 5");
}

TEST_F(MalformedFileTest, ManyCopiesFromBeforeArePrunedAtOnceAndThePageIsToldOfEachOneRemoved) {
    for (const char* older : {"", ".1", ".2", ".3", ".4"})
        WriteFile(std::string("DataTokens.json.unreadable") + older, std::string("older") + older);
    // Static storage lets the lambda below use the list without capturing it; the clear then
    // empties it should the test run again in the same process.
    static std::vector<std::string> told;
    told.clear();
    Storage::changed = [](const std::string& path) { told.push_back(path); };
    WriteFile("DataTokens.json", "broken");
    StartKeepers();
    Storage::changed = nullptr;
    for (const char* gone : {"", ".1", ".2"}) {
        EXPECT_EQ(ReadFile(std::string("DataTokens.json.unreadable") + gone), "<missing>") << gone;
        // The new copy becomes .5, which makes six, so three must go in this one start, each
        // reported once by its full path.
        EXPECT_EQ(std::count(told.begin(), told.end(), PathOf(std::string("DataTokens.json.unreadable") + gone)), 1)
            << gone << ": the browser's copy of the folder forgets it too";
    }
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.3"), "older.3");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.4"), "older.4");
    EXPECT_EQ(ReadFile("DataTokens.json.unreadable.5"), "broken");
}

TEST_F(MalformedFileTest, WhatStandsInASaveFilesPlaceIsNamedInTheLog) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* named;
    };
    // The kind and size have to be checked before reading: opening a FIFO to read waits for a
    // writer, and /dev/zero has no end. In the last row the comma expression creates the file and
    // yields its path, and the file is then stretched to 100 << 20 = 104857600 bytes.
    const Case cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }, "is a folder"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "is not a regular file"},
        {"a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "is not a regular file"},
        {"100 MB", [](const std::string& path) { std::filesystem::resize_file((std::ofstream(path), path), 100 << 20); },
         "is too large (104857600 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        trace.str("");
        c.make(PathOf("Data.json"));
        StartKeepers();
        EXPECT_NE(trace.str().find("Data.json kept aside as " + PathOf("Data.json.unreadable") + ": " + c.named),
                  std::string::npos)
            << trace.str().substr(0, 2000);
        EXPECT_TRUE(firstRunOwned);
    }
}

TEST_F(MalformedFileTest, AKeyWrittenTwiceIsLoggedAndTheLastOneTaken) {
    WriteFile("DataTokens.json", "{\"livesCount\":2,\"tokensCount\":5,\"maxLivesCount\":5,\"tokensCount\":900}");
    StartKeepers();
    EXPECT_EQ(firstRunTokens, 900);
    // The trace holds each log line as JSON, in which the quotes around the key are escaped, so
    // the search text needs a backslash before each of them.
    EXPECT_NE(trace.str().find("DataTokens.json: key \\\"tokensCount\\\" appears more than once"), std::string::npos)
        << trace.str().substr(0, 2000);
    EXPECT_EQ(trace.str().find("livesCount\\\" appears"), std::string::npos);
}

TEST_F(MalformedFileTest, KeysOfNestedObjectsAreNotTakenForKeysWrittenTwice) {
    StartKeepers();   // the first-run files, written by the game
    trace.str("");
    StartKeepers();   // read back: each car's "currentHorn" sits beside the records' own "currentHorn"
    EXPECT_EQ(trace.str().find("appears more than once"), std::string::npos) << trace.str().substr(0, 2000);
    // The inner `tokensCount` belongs to another object: it neither counts as a second one nor
    // gives the wallet its value, which is 7 and not 1.
    WriteFile("DataTokens.json", "{\"a\":{\"tokensCount\":1},\"livesCount\":2,\"tokensCount\":7,\"maxLivesCount\":5}");
    trace.str("");
    StartKeepers();
    EXPECT_EQ(firstRunTokens, 7);
    EXPECT_EQ(trace.str().find("appears more than once"), std::string::npos) << trace.str().substr(0, 2000);
}

TEST_F(MalformedFileTest, ADirectoryInTheFilesPlaceIsMovedAsideNotWrittenOver) {
    // The inner folder makes the directory non-empty, so moving it aside must carry its contents
    // along and leave the name free for a new file.
    std::filesystem::create_directories(PathOf("Data.json") + "/inside");
    StartKeepers();
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("Data.json.unreadable") + "/inside"));
    EXPECT_TRUE(firstRunOwned);
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("Data.json")));
}

}  // namespace
}  // namespace mr::test
