// The best results per level in Records.json: what a win betters, what the file holds, and how a file
// that cannot be right is brought into range or replaced by its last good copy.
#include "SaveFixture.h"
#include "save/LevelRecords.h"

namespace mr::test {
namespace {

const char* const kRecords = "Records.json";

// `n` hint names as JSON strings, comma-separated.
std::string Hints(int n) {
    // The comma goes before each name but the first, so Hints(2) gives "hint0","hint1" with
    // nothing to trim, and Hints(0) gives an empty string that still makes a valid empty list
    // between brackets.
    std::string out;
    for (int i = 0; i < n; ++i) out += std::string(i ? "," : "") + "\"hint" + std::to_string(i) + "\"";
    return out;
}

class LevelRecordsTest : public SaveFixture {
protected:
    // Starts a records keeper of `levels` levels in a scene of its own, as the game's start does.
    LevelRecords& Start(int levels = 4) {
        // The new scene is built first and the assignment then destroys the one before, so a
        // reference returned by an earlier Start must not be used after this call.
        own = std::make_unique<Scene>("Main");
        LevelRecords& records = own->CreateObject("LevelRecords").AddComponent<LevelRecords>();
        // The level count is set before the scene begins because loading fits the file to it: six
        // entries read with four levels here are cut to four.
        records.levels.assign(size_t(levels), LevelRecords::Best{});
        own->Begin();
        Time::Advance(1.f / 60);
        own->Frame();
        return records;
    }
    std::unique_ptr<Scene> own;   // the keeper's scene
};

TEST_F(LevelRecordsTest, AWinBettersEachPartOfTheBestOnItsOwn) {
    struct Win {
        int stars;
        float seconds;
        int points;
        bool stars_, seconds_, points_, newBest;   // what it bettered, and whether the panel says "new best"
        LevelRecords::Best after;
    };
    // The rows run in order against the same level, so each `after` builds on the row before it.
    // In the fourth, 3 stars beat 2 while 52 s and 650 points lose to 50 s and 700, which leaves
    // {3, 50, 700}: a best no single win reached.
    const Win wins[] = {
        {2, 50.f, 700, true, true, true, false, {2, 50.f, 700}},     // the first win: a record, not a new best
        {1, 55.f, 600, false, false, false, false, {2, 50.f, 700}},  // worse in every way
        {2, 50.f, 700, false, false, false, false, {2, 50.f, 700}},  // equal is not better
        {3, 52.f, 650, true, false, false, true, {3, 50.f, 700}},    // more stars only
        {1, 41.25f, 640, false, true, false, true, {3, 41.25f, 700}},   // faster only
        {1, 60.f, 900, false, false, true, true, {3, 41.25f, 900}},  // more points only
    };
    LevelRecords& records = Start();
    int saves = 0;
    for (const Win& w : wins) {
        SCOPED_TRACE(std::to_string(w.stars) + " stars, " + std::to_string(w.seconds) + " s");
        LevelRecords::Bettered b = records.RecordWin(1, w.stars, w.seconds, w.points);
        EXPECT_EQ(b.stars, w.stars_);
        EXPECT_EQ(b.seconds, w.seconds_);
        EXPECT_EQ(b.points, w.points_);
        EXPECT_EQ(b.NewBest(), w.newBest);
        EXPECT_EQ(records.Of(1), w.after);
        // A win adds one save however many parts it bettered: the count goes 1, 1, 1, 2, 3, 4 over
        // the six rows, the first win's three improvements making a single write.
        saves += w.stars_ || w.seconds_ || w.points_;
        EXPECT_EQ(SavesOf(kRecords), saves) << "written exactly when something improved";
    }
    EXPECT_EQ(records.Of(0), LevelRecords::Best{}) << "other levels untouched";
    EXPECT_EQ(records.StarsIn(0, 4), 3);
}

TEST_F(LevelRecordsTest, TheFileHoldsOneEntryPerLevelAndLoadsBackOnTheNextStart) {
    LevelRecords& first = Start();
    EXPECT_EQ(ReadFile(kRecords), "<missing>") << "a first run writes nothing";
    first.RecordWin(0, 3, 38.125f, 900);
    first.RecordWin(2, 1, 61.5f, 585);
    // Levels not won yet are written as zeros, so an entry's position in the list is its level's
    // index. The time is rounded to two decimals: 38.125 goes in as 38.13, and that is also what
    // the next start reads.
    EXPECT_EQ(ReadFile(kRecords),
              "{\"levels\":[{\"stars\":3,\"bestTime\":38.13,\"bestPoints\":900},"
              "{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0},"
              "{\"stars\":1,\"bestTime\":61.5,\"bestPoints\":585},"
              "{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0}],\"hintsShown\":[]}\n");
    LevelRecords& again = Start();
    EXPECT_EQ(again.Of(0), (LevelRecords::Best{3, 38.13f, 900}));
    EXPECT_EQ(again.Of(2), (LevelRecords::Best{1, 61.5f, 585}));
    EXPECT_EQ(again.StarsIn(0, 4), 4);
    EXPECT_FALSE(again.HintShown("gate"));
    again.MarkHintShown("gate");
    again.MarkHintShown("gate");
    // This start replaces the scene that `again` lives in, so the single "gate" comes from the
    // file and not from memory.
    EXPECT_EQ(Start().hintsShown, std::vector<std::string>{"gate"}) << "kept once, across starts";
    EXPECT_EQ(ReadFile("Records.json.bak"), ReadFile(kRecords)) << "the last good copy is kept";
}

TEST_F(LevelRecordsTest, AResetForgetsEveryRecordAndHintAndWritesTheFile) {
    LevelRecords& records = Start();
    records.RecordWin(1, 3, 20, 500);
    records.MarkHintShown("gate");
    // Resetting clears the records and hints in memory, keeps the list at four levels and writes
    // the file in the same call; no separate save follows.
    records.WriteFirstRun();
    EXPECT_EQ(records.levels, std::vector<LevelRecords::Best>(4));
    EXPECT_TRUE(records.hintsShown.empty());
    EXPECT_EQ(ReadFile(kRecords),
              "{\"levels\":[{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0},"
              "{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0},"
              "{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0},"
              "{\"stars\":0,\"bestTime\":0.0,\"bestPoints\":0}],\"hintsShown\":[]}\n");
    EXPECT_FALSE(Start().HintShown("gate")) << "and the next start reads it so";
}

TEST_F(LevelRecordsTest, WinsOutsideTheLevelsOrTheRangesAreKeptWithinThem) {
    LevelRecords& records = Start();
    // Valid indexes are 0 to 3, so -1 and 4 are the nearest misses on either side. Such a win
    // reports no first win and leaves the file unwritten.
    for (int level : {-1, 4, 1000}) EXPECT_FALSE(records.RecordWin(level, 3, 10, 100).first) << level;
    EXPECT_EQ(ReadFile(kRecords), "<missing>");
    records.RecordWin(3, 9, -5.f, -20);
    EXPECT_EQ(records.Of(3), (LevelRecords::Best{3, 0.f, 0}));
    records.RecordWin(2, 0, 1e9f, 5000000);
    EXPECT_EQ(records.Of(2), (LevelRecords::Best{1, LevelRecords::maxSeconds, LevelRecords::maxPoints}))
        << "a win earns at least one star";
    records.RecordWin(0, 2, 50, 500);
    struct Sum { int first, count, stars; };
    // The best stars are now 2, 0, 1 and 3. A range is cut to the levels that exist: first -2 with
    // count 3 covers -2, -1 and 0 and so gives 2, and first 3 with count 5 counts level 3 alone.
    for (const Sum& c : {Sum{0, 4, 6}, Sum{2, 1, 1}, Sum{3, 1, 3}, Sum{-2, 3, 2}, Sum{3, 5, 3}, Sum{4, 2, 0}, Sum{0, 0, 0}})
        EXPECT_EQ(records.StarsIn(c.first, c.count), c.stars) << c.first << " + " << c.count;
    for (int level : {-1, 4, 1000}) EXPECT_EQ(records.Of(level), LevelRecords::Best{}) << level;
}

TEST_F(LevelRecordsTest, ValuesOutOfRangeAreRepairedLoggedAndTheOriginalKeptAside) {
    // Entry 0 breaks each limit, entry 1 has a time and points without a star, entry 3 is negative
    // and lacks a time, and entries 4 and 5 lie past the four levels.
    const std::string original =
        "{\"levels\":[{\"stars\":7,\"bestTime\":-3,\"bestPoints\":99999999},"
        "{\"stars\":0,\"bestTime\":12.5,\"bestPoints\":5},{\"stars\":2,\"bestTime\":30,\"bestPoints\":400},"
        "{\"stars\":-2,\"bestPoints\":-7},{\"stars\":1},{\"stars\":3}],\"hintsShown\":[" + Hints(40) + "]}";
    WriteFile(kRecords, original);
    LevelRecords& records = Start();
    EXPECT_EQ(records.Of(0), (LevelRecords::Best{3, 0.f, LevelRecords::maxPoints}));
    EXPECT_EQ(records.Of(1), LevelRecords::Best{}) << "no win recorded: no time or points either";
    EXPECT_EQ(records.Of(2), (LevelRecords::Best{2, 30.f, 400}));
    EXPECT_EQ(records.Of(3), LevelRecords::Best{}) << "below zero";
    EXPECT_EQ(records.hintsShown.size(), LevelRecords::kMaxHints);
    EXPECT_EQ(ReadFile("Records.json.unreadable"), original);
    EXPECT_EQ(ReadFile(kRecords), ToJsonLine(records.ToJson())) << "the repaired records are written back";
    for (const char* logged : {"levels[0].stars 7 out of range, set to 3", "levels[0].bestTime -3.0 out of range",
                               "levels[0].bestPoints 99999999 out of range", "levels[1].bestTime 12.5 out of range",
                               "levels[1].bestPoints 5 out of range", "levels holds 6 entries, cut to 4",
                               "hintsShown holds 40 entries, cut to 32", "levels[3].stars -2 out of range, set to 0",
                               "levels[3].bestPoints -7 out of range, set to 0"})
        EXPECT_NE(trace.str().find(logged), std::string::npos) << logged;
}

// A file from before the hints were recorded has no "hintsShown": its levels load, no hint counts as shown,
// and the file is used as it stands (not set aside).
TEST_F(LevelRecordsTest, AFileWithoutHintsLoadsItsLevels) {
    const std::string older = "{\"levels\":[{\"stars\":3,\"bestTime\":30.25,\"bestPoints\":900}]}";
    WriteFile(kRecords, older);
    LevelRecords& records = Start();
    EXPECT_EQ(records.Of(0), (LevelRecords::Best{3, 30.25f, 900}));
    EXPECT_TRUE(records.hintsShown.empty());
    EXPECT_EQ(ReadFile("Records.json.unreadable"), "<missing>");
    // Being short by three levels and a key is no reason to rewrite: the text still lacks the line
    // end that the game's own saves carry.
    EXPECT_EQ(ReadFile(kRecords), older);
}

TEST_F(LevelRecordsTest, AnUnusableFileIsKeptAsideAndTheLastGoodCopyLoaded) {
    const std::string good = "{\"levels\":[{\"stars\":2,\"bestTime\":44.5,\"bestPoints\":630}],\"hintsShown\":[\"gate\"]}\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // These have the wrong structure or type, which makes the whole file unusable; a number merely
    // out of range is repaired instead. A star count of 2.5 belongs here because it is not a whole
    // number.
    const Case cases[] = {
        {"truncated", "{\"levels\":[{\"stars\":2,\"bes"},
        {"no levels key", "{\"stars\":[3,3]}"},
        {"levels not a list", "{\"levels\":{\"stars\":3}}"},
        {"an entry not an object", "{\"levels\":[3]}"},
        {"stars not a number", "{\"levels\":[{\"stars\":\"three\"}]}"},
        {"a time not a number", "{\"levels\":[{\"stars\":1,\"bestTime\":\"fast\"}]}"},
        {"a fractional star", "{\"levels\":[{\"stars\":2.5}]}"},
        {"hints not a list", "{\"levels\":[],\"hintsShown\":\"gate\"}"},
        {"a hint not a name", "{\"levels\":[],\"hintsShown\":[1]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the folder keeps a case from seeing the previous one's kept file, which would
        // push its own to a numbered name such as Records.json.unreadable.1.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        WriteFile(kRecords, good);
        Start();   // loads the good file and keeps its copy
        WriteFile(kRecords, c.text);
        LevelRecords& records = Start();
        EXPECT_EQ(records.Of(0), (LevelRecords::Best{2, 44.5f, 630}));
        EXPECT_TRUE(records.HintShown("gate"));
        EXPECT_EQ(ReadFile("Records.json.unreadable"), c.text);
        std::filesystem::remove(PathOf("Records.json.bak"));
        // With the copy gone and the broken text back in place, the next start has nothing to fall
        // back on and begins with empty records.
        WriteFile(kRecords, c.text);
        EXPECT_EQ(Start().Of(0), LevelRecords::Best{}) << "without a copy: first-run records";
    }
}

}  // namespace
}  // namespace mr::test
