// The save file's own rules: what a keeper's start clears from the data directory, and the
// fingerprint the trace gives each saved text.
#include "SaveFixture.h"
#include "save/SaveFile.h"

namespace mr::test {
namespace {

class SaveFileTest : public SaveFixture {};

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
    scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    StartScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(ReadFile(c.file), c.removed ? "<missing>" : "x");
    }
}

TEST_F(SaveFileTest, EachSavedTextHasItsOwnSixteenDigitFingerprint) {
    // FNV-1a over 64 bits: the published values of these texts.
    const std::pair<std::string, std::string> cases[] = {
        {"", "cbf29ce484222325"},
        {"a", "af63dc4c8601ec8c"},
        {"foobar", "85944171f73967e8"},
    };
    for (const auto& [text, fingerprint] : cases) EXPECT_EQ(SaveFile::TextHash(text), fingerprint) << text;
    EXPECT_NE(SaveFile::TextHash("{\"tokensCount\":100}"), SaveFile::TextHash("{\"tokensCount\":101}"));
}

}  // namespace
}  // namespace mr::test
