// Storage that refuses writes: a small tmpfs mounted as the data directory, filled up or made
// read-only (runs as root; skipped elsewhere). The game goes on with what it has in memory, says
// once that progress cannot be saved, never harms the file already there, and the next save after
// the storage recovers writes the values held in memory.
#include <sys/mount.h>

#include <functional>

#include "SaveFixture.h"
#include "save/SaveFailureNotice.h"

namespace mr::test {
namespace {

// One way for storage to refuse: how to make it refuse and how to let it write again.
struct Refusal {
    // This name ends the generated test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<bool(const std::filesystem::path&)> refuse;
    std::function<bool(const std::filesystem::path&)> recover;
    bool renames;   // a file can still be renamed (set aside)
};

// A tmpfs given a size refuses writes beyond it, here 64 blocks of 4096 bytes. Both remounts pass
// the same options, so the limit stays the same.
constexpr const char* kMountOptions = "size=256k";

// Fills the file system of `dir` with one file until no byte more fits.
bool FillUp(const std::filesystem::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Each block is flushed so that a full disk shows on the stream at once, and the next write in
    // the condition then ends the loop. 256 KiB hold at most 64 such blocks. The cap of 1000 stops
    // the loop after about 4 MB should the directory lie on something larger.
    for (int i = 0; i < 1000 && filler.write(block.data(), std::streamsize(block.size())); ++i) filler.flush();
    filler.close();
    std::ofstream probe(dir / "probe", std::ios::binary);
    // True means the storage refused: 8192 more bytes did not fit. If they did fit, the result is
    // false and the test stops at its ASSERT instead of going on with a disk that still writes.
    return !(probe << std::string(8192, 'y')).flush();
}

// A full disk still renames, because a rename needs no new data blocks, while a read-only mount
// refuses renames too. The last field of each entry records this, and the set-aside test picks its
// expectations by it.
const Refusal kRefusals[] = {
    {"full_disk", FillUp,
     [](const std::filesystem::path& dir) {
         std::error_code ec;
         std::filesystem::remove(dir / "filler", ec);
         std::filesystem::remove(dir / "probe", ec);
         return !ec;
     },
     true},
    {"read_only",
     [](const std::filesystem::path& dir) {
         // A remount changes the flags of the mount in place and keeps its files. The kernel
         // refuses to go read-only while a file there is open for writing, which would make this
         // return false.
         return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kMountOptions) == 0;
     },
     [](const std::filesystem::path& dir) {
         // A remount replaces the old flags, so leaving out MS_RDONLY is what makes the mount
         // writable again.
         return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT, kMountOptions) == 0;
     },
     false},
};

// GoogleTest finds this by argument lookup and prints the name in its messages; without it the
// parameter would appear as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusingStorageTest : public SaveFixture, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The mount comes after the base set-up and covers the directory, so each test begins on
        // an empty file system. The mount is tried only as root, and a skip returns before
        // `mounted` is set.
        if (::geteuid() != 0 || ::mount("tmpfs", dir.c_str(), "tmpfs", 0, kMountOptions) != 0)
            GTEST_SKIP() << "needs root to mount a small tmpfs as the data directory";
        mounted = true;
    }
    void TearDown() override {
        // TearDown runs after a skipped SetUp too, hence the check. MNT_DETACH takes the mount out
        // of the tree even while a file in it is still open, where a plain unmount would fail as
        // busy.
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
        SaveFixture::TearDown();
    }

    // Steps one frame of `seconds`.
    void Frame(float seconds) {
        Time::Advance(seconds);
        scene.Frame();
    }

    // How many trace lines have the event `ev`.
    int Events(const std::string& ev) const {
        std::istringstream lines(trace.str());
        int n = 0;
        // Each trace line must be a JSON object, as the parse throws on anything else. A line
        // without an "ev" key compares as null and adds nothing.
        for (std::string line; std::getline(lines, line);) n += Json::parse(line)["ev"] == ev;
        return n;
    }

    bool mounted = false;
};

// Two saves fail in a row, with 150 and then 175 tokens. Each must leave the file and the memory
// alone and trace one save_failed, but only the first may raise the banner. The save after
// recovery must then write 175.
TEST_P(RefusingStorageTest, TheGameGoesOnSaysSoOnceKeepsTheOldFileAndSavesOnceTheStorageRecovers) {
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    wallet.livesCount = 3;
    wallet.maxLivesCount = 5;
    wallet.tokensCount = 100;
    GameObject& banner = scene.CreateObject("Banner");
    scene.CreateObject("Notice").AddComponent<SaveFailureNotice>().banner = &banner;
    // The start has to come before the refusal, since it writes the wallet file that the failed
    // saves are compared with.
    StartScene();
    const std::string before = ReadFile(PlayerWallet::fileName);
    ASSERT_NE(before.find("\"tokensCount\":100"), std::string::npos) << before;
    EXPECT_FALSE(banner.activeSelf());

    ASSERT_TRUE(GetParam().refuse(dir));
    const int savesBefore = SavesOf(PlayerWallet::fileName);
    // One round for each failed save. `tokens == 150` below is true in the first round only, so
    // the second round expects the banner to stay down throughout.
    for (int tokens : {150, 175}) {
        wallet.tokensCount = tokens;
        wallet.Saved();
        Frame(1.f / 60);
        EXPECT_EQ(ReadFile(PlayerWallet::fileName), before) << "the file already there is left as it was";
        EXPECT_EQ(wallet.tokensCount, tokens) << "the game goes on with the value in memory";
        EXPECT_EQ(banner.activeSelf(), tokens == 150) << "the banner comes up at the first failure only";
        for (int f = 0; f < 234; ++f) Frame(1.f / 60);   // 3.9 seconds: the banner stays up four
        EXPECT_EQ(banner.activeSelf(), tokens == 150) << "the banner stays up four seconds";
        // With the frame after the save, 235 frames make about 3.92 seconds at the check above;
        // these 66 bring it to 301 frames, about 5.02 seconds, past the four the banner lasts.
        for (int f = 0; f < 66; ++f) Frame(1.f / 60);    // five seconds: the banner has gone again
        EXPECT_FALSE(banner.activeSelf());
    }
    EXPECT_EQ(SavesOf(PlayerWallet::fileName), savesBefore) << "a failed write is not traced as a save";
    EXPECT_EQ(Events("save_failed"), 2);
    EXPECT_EQ(Events("notice"), 1) << "the message is shown once";
    // Checked while the storage still refuses: a failed save has to clear away its own temporary
    // file, not leave that to a later start.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    ASSERT_TRUE(GetParam().recover(dir));
    // No value is set between the last failed save and this one, so the 175 in the file can only
    // come from memory.
    wallet.Saved();
    EXPECT_NE(ReadFile(PlayerWallet::fileName).find("\"tokensCount\":175"), std::string::npos)
        << "the next save after recovery writes what the game holds";
    EXPECT_EQ(SavesOf(PlayerWallet::fileName), savesBefore + 1);
}

// The start meets a file it cannot parse and tries to rename it. On the full disk that works and
// the name is free for new saves. On the read-only mount it fails, and saving stays held back even
// after recovery, because writing would destroy the only copy.
TEST_P(RefusingStorageTest, AnUnusableFileThatCannotBeSetAsideIsNeverWrittenOver) {
    WriteFile(PlayerWallet::fileName, "garbage");
    ASSERT_TRUE(GetParam().refuse(dir));
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    wallet.tokensCount = 100;
    StartScene();
    ASSERT_TRUE(GetParam().recover(dir));
    // Drops the lines of the start, so that the counts below cover only the save that follows.
    trace.str("");
    wallet.Saved();
    const std::string log = trace.str();
    if (GetParam().renames) {
        EXPECT_EQ(ReadFile("DataTokens.json.unreadable"), "garbage");
        EXPECT_NE(ReadFile(PlayerWallet::fileName).find("\"tokensCount\":100"), std::string::npos);
        EXPECT_EQ(Events("save_failed"), 0) << log;
        return;
    }
    EXPECT_EQ(ReadFile(PlayerWallet::fileName), "garbage") << "still not written over once the storage recovers";
    EXPECT_EQ(Events("save_failed"), 1) << log;
    EXPECT_NE(log.find("held back"), std::string::npos) << log;
}

TEST_P(RefusingStorageTest, ADamagedFileThatCannotBeSetAsideStillHasItsLastGoodCopyLoaded) {
    const std::string good = "{\"theFirstCollectionOfTheFlag\":true,\"theFirstCollectionOfTheItem\":false,"
                             "\"crashIntoACarForTheFirstTime\":false,\"theFirstTimeIsNotEnoughTime\":false,"
                             "\"theParkingLotWasOpenedForTheFirstTime\":false,\"theFirstCollectionOfTheClock\":false,"
                             "\"theFirstCollectionOfTheFuel\":false,\"livesCount\":4,\"maxLivesCount\":5,"
                             "\"tokensCount\":11630}\n";
    // JSON cut off in the middle, so that loading has to turn to the .bak copy beside it.
    WriteFile(PlayerWallet::fileName, "{\"tokensCount\":");
    WriteFile("DataTokens.json.bak", good);
    ASSERT_TRUE(GetParam().refuse(dir));
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    // The configured values differ from those in the copy (250 against 11630 tokens, 3 lives
    // against 4), so the checks show which source was taken.
    wallet.tokensCount = 250;
    wallet.livesCount = 3;
    StartScene();
    EXPECT_EQ(wallet.tokensCount, 11630);
    EXPECT_EQ(wallet.livesCount, 4);
    EXPECT_TRUE(wallet.theFirstCollectionOfTheFlag);
    ASSERT_TRUE(GetParam().recover(dir));
    EXPECT_EQ(ReadFile("DataTokens.json.bak"), good) << "the last good copy is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Table, RefusingStorageTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mr::test
