// A game killed at any moment while saving leaves every save file whole: the last state or the one before.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "SaveFixture.h"
#include "engine/data/Json.h"
#include "save/LevelRecords.h"

namespace mr::test {
namespace {

// Forks a child that saves numbered states without pause, kills it after a random delay and
// examines the files it leaves. The child sends each number through a pipe before saving, so the
// last number read is the newest state a file can hold. As a state depends on its number alone,
// the parent can rebuild the exact text of that state and of the one before, and each file must
// equal one of them. New keepers are then started on the same directory to show that the leftovers
// are cleared.
constexpr int levels = 20;   // progress entries; state k is written as the bits of k

// Puts state `k` into the four keepers; every field that a state sets depends on k alone.
void SetState(int k, PlayerWallet& wallet, CarRecords& records, LevelProgress& progress, LevelRecords& best) {
    // Neighbouring states must differ in every file, or the last and the previous one could not be
    // told apart. The token count does this for the wallet, the fuel for the cars and bit 0 for
    // the progress.
    wallet.tokensCount = k;
    wallet.maxLivesCount = 6;
    wallet.livesCount = k % 7;
    wallet.theFirstCollectionOfTheFlag = k % 2;
    for (int i = 0; i < CarRecords::carCount; ++i) {
        // At most 59.9, which stays below the tank of 60. Like the lives, 0 to 6 of 6, it is in
        // range, so the restart finds nothing to repair.
        records.cars[i].fuelCount = float((k + i) % 600) * 0.1f;
        records.cars[i].maxCountFuel = 60;
        records.cars[i].Colors = std::vector<bool>(7, (k + i) % 3 == 0);
        records.cars[i].horns = std::vector<bool>(6, false);
    }
    records.currentHorn = k % CarRecords::hornCount;
    records.LicensePlate = {true, k % 2 == 1};
    progress.statusLevelComply.resize(levels);
    for (int l = 0; l < levels; ++l) progress.statusLevelComply[l] = (k >> l) & 1;
    best.levels.resize(levels);
    for (int l = 0; l < levels; ++l) best.levels[l] = {1 + (k + l) % 3, float((k + l) % 900) * 0.25f, (k * 7 + l) % 2000};
}

// The four keepers on one scene.
struct Keepers {
    // Declared first because members are initialised in order and the references below are made
    // from it.
    Scene scene{"Main"};
    PlayerWallet& wallet = scene.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
    CarRecords& records = scene.CreateObject("CarRecords").AddComponent<CarRecords>();
    LevelProgress& progress = scene.CreateObject("LevelProgress").AddComponent<LevelProgress>();
    LevelRecords& best = scene.CreateObject("LevelRecords").AddComponent<LevelRecords>();
};

// The exact text each file holds after state `k` was saved.
struct StateTexts {
    std::string wallet, records, progress, best;
};
StateTexts TextsOf(int k) {
    Keepers keepers;
    SetState(k, keepers.wallet, keepers.records, keepers.progress, keepers.best);
    return {ToJsonLine(keepers.wallet.ToJson()), ToJsonLine(keepers.records.ToJson()),
            ToJsonLine(keepers.progress.ToJson()), ToJsonLine(keepers.best.ToJson())};
}

// The child: announces each state on `fd`, then saves it, for ever.
[[noreturn]] void SaveForEver(int fd) {
    Trace::Enable(nullptr);
    ::alarm(30);   // never outlives a stuck test
    Keepers keepers;
    for (int k = 0;; ++k) {
        SetState(k, keepers.wallet, keepers.records, keepers.progress, keepers.best);
        // Announced before the first save of the state: the other way round, a file could hold a
        // state the parent never heard of. On failure _exit leaves without running the test
        // program's own cleanup in the child, and the parent then notices that the child was not
        // killed.
        if (::write(fd, &k, sizeof k) != sizeof k) ::_exit(3);
        // A kill between two of these leaves the earlier files at state k and the later ones at k
        // - 1, which is why each file is judged by itself.
        keepers.wallet.Saved();
        keepers.records.Saved();
        keepers.progress.Saved();
        keepers.best.Saved();
    }
}

class CrashTest : public SaveFixture {};

TEST_F(CrashTest, KilledWhileSavingEveryFileHoldsTheLastOrThePreviousState) {
    constexpr int kills = 200;
    // The fixed seed repeats the delays, but where in a save a kill lands still depends on
    // scheduling.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    const char* names[] = {"DataTokens.json", "Data.json", "Progress.json", "Records.json"};
    constexpr int files = 4;
    int atLast[files] = {}, atPrevious[files] = {}, missing[files] = {}, leftovers = 0;
    std::vector<int> lastStates;
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        // Each run starts from an empty directory, so a file left by the run before cannot pass
        // for one of this child's.
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForEver(pipeFds[1]);
        }
        ::close(pipeFds[1]);
        int k = -1, announced = 0;
        // Waits for the first number, so the delay is counted from a child that has begun saving,
        // and k is at least 0.
        ASSERT_EQ(::read(pipeFds[0], &announced, sizeof announced), ssize_t(sizeof announced));
        ::usleep(useconds_t(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Reads the numbers still in the pipe and keeps the last. The loop ends at end of file,
        // which comes only because the child is dead and the parent has closed its own write end;
        // with that end open, read would wait for ever.
        for (k = announced; ::read(pipeFds[0], &announced, sizeof announced) == sizeof announced;) k = announced;
        ::close(pipeFds[0]);
        lastStates.push_back(k);

        const StateTexts last = TextsOf(k), previous = k > 0 ? TextsOf(k - 1) : StateTexts{};
        const std::string* lastText[] = {&last.wallet, &last.records, &last.progress, &last.best};
        const std::string* previousText[] = {&previous.wallet, &previous.records, &previous.progress, &previous.best};
        for (int f = 0; f < files; ++f) {
            SCOPED_TRACE(names[f]);
            const std::string text = ReadFile(names[f]);
            if (text == "<missing>") {
                // Once state 1 is announced, all four saves of state 0 have returned.
                EXPECT_EQ(k, 0);   // only the very first save of a file can be missing
                ++missing[f];
                continue;
            }
            Json parsed;
            EXPECT_TRUE(ParseJson(text, parsed));
            if (text == *lastText[f]) ++atLast[f];
            else if (k > 0 && text == *previousText[f]) ++atPrevious[f];
            else ADD_FAILURE() << "not a saved state: " << text.substr(0, 120);
        }
        // Counted before the restart below, which clears these files.
        for (auto& entry : std::filesystem::directory_iterator(dir))
            leftovers += entry.path().filename().string().find(".tmp") != std::string::npos;

        // The next start loads every file that is there and clears what the crash left behind.
        Keepers restart;
        restart.progress.statusLevelComply = std::vector<bool>(levels, false);
        restart.best.levels.assign(levels, LevelRecords::Best{});
        restart.scene.Begin();
        Time::Advance(1.f / 60);
        restart.scene.Frame();
        for (auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string file = entry.path().filename().string();
            EXPECT_EQ(file.find(".unreadable"), std::string::npos) << file;
            EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;
        }
    }
    std::sort(lastStates.begin(), lastStates.end());
    std::cout << "[ figures  ] " << kills << " kills; last state announced: min " << lastStates.front()
              << ", median " << lastStates[lastStates.size() / 2] << ", max " << lastStates.back()
              << "; temporary files left by a kill: " << leftovers << "\n";
    for (int f = 0; f < files; ++f)
        std::cout << "[ figures  ] " << names[f] << ": last state " << atLast[f] << ", previous state "
                  << atPrevious[f] << ", not yet written " << missing[f] << "\n";
    EXPECT_EQ(atLast[0] + atPrevious[0] + missing[0], kills);
}

}  // namespace
}  // namespace mr::test
