// The save file's own rules: what a keeper's start clears from the data directory, and the
// fingerprint the trace gives each saved text.
#include "SaveFixture.h"
#include "save/SaveBatch.h"
#include "save/SaveFile.h"

namespace mr::test {
namespace {

class SaveFileTest : public SaveFixture {};

// The rule under test: a kept file's name, with or without .bak, then .tmp and at least one digit
// up to the end. `Data.json.tmp12x` fails at its last letter and `Data.json.tmp` for want of a
// digit, so both stay.
TEST_F(SaveFileTest, AKeepersStartRemovesTheTemporaryFilesOfItsInterruptedSavesAndNothingElse) {
    struct Case {
        const char* file;
        bool removed;
    };
    const Case cases[] = {
        {"Data.json.tmp48213", true},      // an interrupted save
        {"Data.json.bak.tmp7", true},      // an interrupted copy
        {"DataTokens.json.tmp0", true},    // another keeper's
        {"Data.json.tmp", false},          // no digits
        {"Data.json.tmpx", false},
        {"Data.json.tmp12x", false},
        {"Xata.json.tmp123", false},       // digits past another name's prefix
        {"Data.json.unreadable", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases) WriteFile(c.file, "x");
    const std::string journalLeftover = std::string(SaveBatch::fileName) + ".tmp31";   // an interrupted journal
    WriteFile(journalLeftover, "x");
    // Both keepers are started because the leftovers belong to the files of both, Data.json and
    // DataTokens.json.
    scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    StartScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Comparing with "x" shows that a file left in place also kept its content.
        EXPECT_EQ(ReadFile(c.file), c.removed ? "<missing>" : "x");
    }
    EXPECT_EQ(ReadFile(journalLeftover), "<missing>");
}

TEST_F(SaveFileTest, EachSavedTextHasItsOwnSixteenDigitFingerprint) {
    // FNV-1a over 64 bits: the published values of these texts.
    const std::pair<std::string, std::string> cases[] = {
        {"", "cbf29ce484222325"},
        {"a", "af63dc4c8601ec8c"},
        {"foobar", "85944171f73967e8"},
    };
    // The empty text gives the bare starting value of the hash, since no byte is mixed in. The
    // other two also check the order of the steps for each byte.
    for (const auto& [text, fingerprint] : cases) EXPECT_EQ(SaveFile::TextHash(text), fingerprint) << text;
    // Two balances one token apart must differ in the trace, or a changed save would look like a
    // repeated one.
    EXPECT_NE(SaveFile::TextHash("{\"tokensCount\":100}"), SaveFile::TextHash("{\"tokensCount\":101}"));
}

// A journal left in the folder means that a batch was cut short, and the next start writes the
// files it lists. Entries that name anything but a plain .json save file directly in the folder
// are passed over, and the good entry beside them is still written.
TEST_F(SaveFileTest, AStartCompletesTheSavesOfAnInterruptedBatchAndOnlyFilesOfTheFolder) {
    struct Case {
        const char* what;
        std::string journal;
        const char* wallet;   // the wallet file after the start
    };
    const std::string wallet = "{\"livesCount\":3,\"maxLivesCount\":5,\"tokensCount\":4321}\n";
    // The game's folder inside this test's own, so that the names outside it stay this test's too.
    const std::filesystem::path game = dir / "game";
    // Joining a folder with an absolute path yields the absolute path alone, so such a name would
    // leave the folder if it were not refused.
    const std::string absolute = (dir / "abs.json").string();
    const Json save = Json{{"file", "DataTokens.json"}, {"text", wallet}};
    const Case cases[] = {
        {"a whole journal", ToJsonLine(Json{{"saves", Json::array({save})}}), "\"tokensCount\":4321"},
        {"names outside the folder",
         ToJsonLine(Json{{"saves", Json::array({save, Json{{"file", "../outside.json"}, {"text", "x"}},
                                                Json{{"file", absolute}, {"text", "x"}},
                                                Json{{"file", SaveBatch::fileName}, {"text", "x"}}})}}),
         "\"tokensCount\":4321"},
        {"garbage", "{\"saves\":[", "\"tokensCount\":100"},
        {"a journal that is no object", "[1,2]", "\"tokensCount\":100"},
        {"saves that are no list", "{\"saves\":5}", "\"tokensCount\":100"},
        {"names the game keeps no file under",
         ToJsonLine(Json{{"saves", Json::array({save, Json{{"file", ".hidden.json"}, {"text", "x"}},
                                                Json{{"file", "notes.txt"}, {"text", "x"}},
                                                Json{{"file", ".json"}, {"text", "x"}},
                                                Json{{"file", "sub/inner.json"}, {"text", "x"}}})}}),
         "\"tokensCount\":4321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from nothing: a wallet file left by the case before would hide whether
        // this journal was applied.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(game.string()));
        // The fixture's helpers resolve names against `dir`, while storage now works one level
        // below, hence the "game/" prefix here and in the checks.
        WriteFile(std::string("game/") + SaveBatch::fileName, c.journal);
        Scene own("Main");
        PlayerWallet& keeper = own.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        // The first-run balance shows which way the start went: 4321 means the journal was
        // applied, 100 that it was dropped and the wallet wrote its own values.
        keeper.tokensCount = 100;
        keeper.maxLivesCount = 5;
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        EXPECT_NE(ReadFile("game/DataTokens.json").find(c.wallet), std::string::npos) << ReadFile("game/DataTokens.json");
        // The journal goes in every case, the unreadable ones too, so that no later start meets it
        // again. This also covers the entry that names the journal itself.
        EXPECT_EQ(ReadFile(std::string("game/") + SaveBatch::fileName), "<missing>");
        EXPECT_FALSE(std::filesystem::exists(dir / "outside.json"));
        EXPECT_FALSE(std::filesystem::exists(absolute));
        // "sub" stands for sub/inner.json: not even the folder of a refused name may be created.
        for (const char* kept : {".hidden.json", "notes.txt", ".json", "sub"})
            EXPECT_FALSE(std::filesystem::exists(game / kept)) << kept;
    }
}

// Saves made inside a batch wait for the outermost one to end. The inner batch ends first and
// writes nothing, and the wallet, saved with 70 and then 60, reaches the disk with 60.
TEST_F(SaveFileTest, ABatchWritesItsSavesAtItsEndAndLeavesNoJournal) {
    PlayerWallet& keeper = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    CarRecords& records = scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    StartScene();
    {
        SaveBatch outer;
        keeper.tokensCount = 70;
        keeper.Saved();
        {
            SaveBatch inner;
            records.cars[0].statusCar = true;
            records.Saved();
        }
        EXPECT_EQ(ReadFile("DataTokens.json").find("\"tokensCount\":70"), std::string::npos) << "held until the end";
        keeper.tokensCount = 60;
        keeper.Saved();
    }
    EXPECT_NE(ReadFile("DataTokens.json").find("\"tokensCount\":60"), std::string::npos);
    EXPECT_EQ(Json::parse(ReadFile("Data.json"))["cars"][0]["statusCar"], true);
    EXPECT_EQ(ReadFile(SaveBatch::fileName), "<missing>");
}

// Each path storage changed, with the journal's content when it was written (as the browser's mirror hears them).
std::vector<std::string> changedPaths;
// Filled when the journal is written. Its removal is reported under the same name, but by then
// there is nothing to read, so the earlier text stays.
std::string journalSeen;
// The journal has to be read inside this call, because the batch has removed it by the time the
// test can look.
void Heard(const std::string& path) {
    changedPaths.push_back(std::filesystem::path(path).filename().string());
    std::string text;
    if (changedPaths.back() == SaveBatch::fileName && Storage::ReadAll(path, text)) journalSeen = text;
}

// The order is what makes a batch recoverable: the journal with every text comes before the first
// file is touched and goes only after the last one is in place. A stop in between leaves a journal
// from which a start can finish the work.
TEST_F(SaveFileTest, ABatchOfSeveralFilesWritesItsJournalFirstWithEveryFileAndRemovesItLast) {
    PlayerWallet& keeper = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    CarRecords& records = scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    StartScene();
    changedPaths.clear();
    journalSeen.clear();
    // Set only after the start, so that the keepers' first-run writes are not in the list.
    Storage::changed = &Heard;
    {
        SaveBatch purchase;
        keeper.tokensCount = 70;
        keeper.Saved();
        records.cars[0].statusCar = true;
        records.Saved();
    }
    {
        SaveBatch single;   // one file alone needs no journal: its rename is whole already
        keeper.tokensCount = 60;
        keeper.Saved();
    }
    // Reset before the checks, because a failing ASSERT leaves the test at once and the hook would
    // go on into later tests.
    Storage::changed = nullptr;
    // The purchase gives the first four entries, the second journal entry being its removal. The
    // last entry is the single save, which goes without a journal.
    EXPECT_EQ(changedPaths, (std::vector<std::string>{SaveBatch::fileName, "DataTokens.json", "Data.json",
                                                      SaveBatch::fileName, "DataTokens.json"}));
    Json journal;
    ASSERT_TRUE(ParseJson(journalSeen, journal)) << journalSeen;
    ASSERT_EQ(journal["saves"].size(), 2u);
    EXPECT_EQ(journal["saves"][0]["file"], "DataTokens.json");
    EXPECT_NE(journal["saves"][0]["text"].get<std::string>().find("\"tokensCount\":70"), std::string::npos);
    EXPECT_EQ(journal["saves"][1]["file"], "Data.json");
    // Data.json was not saved again after the purchase, so it can be compared whole. The wallet
    // file now holds 60, so its journal text is only searched for 70.
    EXPECT_EQ(journal["saves"][1]["text"].get<std::string>(), ReadFile("Data.json"));
}

}  // namespace
}  // namespace mr::test
