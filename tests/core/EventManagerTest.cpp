// The event bus and the owners that announce on it: each change is applied by the
// data's owner before (or, for the time warning, after) the handlers; raises run
// over a snapshot of the handler list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

// Writes down what each handler saw, and can act on the bus while a raise runs.
struct Recorder {
    std::vector<std::string>* log = nullptr;   // shared by every recorder of a test
    std::string name;                          // written before each entry
    EventManager* bus = nullptr;
    LevelManager* level = nullptr;             // the run whose counts the handlers see
    // Runs after the recorder has written its own entry, so whatever it does to the bus shows up
    // later in the log. Left empty, the handler only writes.
    std::function<void()> onFlags;             // runs inside the flag handler
    void Flags(int n) {
        log->push_back(name + ":" + std::to_string(n));
        if (onFlags) onFlags();
    }
    // Writes the status handed over beside the one the level holds at that moment; the two agree
    // only if the level changed its field before it raised the event.
    void Status(StatusCurrentLevel s) {
        log->push_back(name + ":" + StatusName(s) + ":" + StatusName(level->statusCurrentLevel));
    }
    void Lives(char c, int n) { log->push_back(name + ":" + std::string(1, c) + std::to_string(n)); }
    // The points just added, then the level's total as the handler finds it: 45 added to 5 reads
    // "45/50".
    void Points(int n) { log->push_back(name + ":" + std::to_string(n) + "/" + std::to_string(level->countPoints)); }
    // The warning handed over, then the level's own flag, which still holds its old value while
    // the handlers run.
    void Warning(bool b) {
        log->push_back(name + ":" + (b ? "true" : "false") + "/" + (level->timeLess10Seconds ? "true" : "false"));
    }
    void Tokens(int t, int p) { log->push_back(name + ":" + std::to_string(t) + "," + std::to_string(p)); }
};

// Puts the bus, the level, the wallet and the sounds into one scene and joins them through a
// session. The tests then change the level or the wallet directly and read in the log what the
// handlers were told and what state they found.
class EventManagerTest : public ::testing::Test {
protected:
    test::TempDir data;   // this test's data directory
    // Declared after the data directory, so it is destroyed first and the directory outlives every
    // object in the scene.
    Scene scene{"Main"};
    EventManager* bus = nullptr;
    LevelManager* level = nullptr;
    PlayerWallet* wallet = nullptr;
    AudioSource* clock = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        // A fatal failure here keeps the test's body from running, so no test works on a data
        // directory that was not set up.
        ASSERT_TRUE(test::ResetRuntime(data.path));
        GameObject& managers = scene.CreateObject("Managers");
        bus = &managers.AddComponent<EventManager>();
        level = &managers.AddComponent<LevelManager>();
        auto& sound = managers.AddComponent<SoundManager>();
        clock = &scene.CreateObject("Clock").AddComponent<AudioSource>();
        // Nothing but zero samples: the tests never listen, they compare the source's play serial
        // before and after.
        clock->clip = std::make_shared<AudioClip>(AudioClip{"clock", 44100, std::vector<int16_t>(44100, 0)});
        sound.notEnoughTime = clock;
        GameObject& keepers = scene.CreateObject("Keepers");
        // The wallet lives on an inactive object, so changing, saving and announcing lives must
        // work there too.
        keepers.SetActive(false);
        wallet = &keepers.AddComponent<PlayerWallet>();
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        // Nothing else in this setup hands the bus to the level or the wallet, so the session gets
        // all its owners before Connect, and is connected before the scene begins.
        session.events = bus;
        session.level = level;
        session.sounds = &sound;
        session.wallet = wallet;
        session.Connect();
        scene.Begin();
    }

    // Comes back by value, and a test subscribes the address of its own local. That local must
    // stay where it is for as long as the event can still be raised.
    Recorder Make(const std::string& name) { return Recorder{&log, name, bus, level, {}}; }

    // livesCount as written in the wallet's file, or -1 when there is none.
    static int SavedLives() {
        std::string text;
        if (!Storage::ReadAll(Storage::persistentDataPath() + "DataTokens.json", text)) return -1;
        Json saved;
        int lives = -1;
        // A file that does not parse counts as no save, just like a missing one.
        if (!ParseJson(text, saved)) return -1;
        ReadField(saved, "livesCount", lives);
        return lives;
    }
};

TEST_F(EventManagerTest, RaiseWalksTheListAsItStoodWhenItBegan) {
    Recorder a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
    // The first raise began with a, b and c. So c is still called although a has just removed it,
    // and d, added meanwhile, has to wait. Afterwards the list holds b and d, which is what the
    // second raise walks.
    a.onFlags = [&] {
        bus->CollectFlagsEvent.Unsubscribe(&a, &Recorder::Flags);
        bus->CollectFlagsEvent.Subscribe(&d, &Recorder::Flags);
        bus->CollectFlagsEvent.Unsubscribe(&c, &Recorder::Flags);
    };
    bus->CollectFlagsEvent.Subscribe(&a, &Recorder::Flags);
    bus->CollectFlagsEvent.Subscribe(&b, &Recorder::Flags);
    bus->CollectFlagsEvent.Subscribe(&c, &Recorder::Flags);
    level->CollectFlags(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
    log.clear();
    level->CollectFlags(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:2", "d:2"}));
    // Both raises counted, 1 + 2, whatever happened to the handlers.
    EXPECT_EQ(level->countCollectFlags, 3);
}

TEST_F(EventManagerTest, ReentrantRaiseRunsWholeInsideTheOuterOne) {
    Recorder r = Make("r"), s = Make("s");
    int depth = 0;
    r.onFlags = [&] {
        // The depth is raised before the inner call, so r answers only its first call with another
        // raise; without that check it would recurse without end.
        if (depth++ == 0) level->CollectFlags(5);
    };
    bus->CollectFlagsEvent.Subscribe(&r, &Recorder::Flags);
    bus->CollectFlagsEvent.Subscribe(&s, &Recorder::Flags);
    level->CollectFlags(1);
    // The inner raise reaches both handlers before the outer one goes on to s, so s hears 5 before
    // 1. A handler can't rely on hearing amounts in the order they were raised.
    EXPECT_EQ(log, (std::vector<std::string>{"r:1", "r:5", "s:5", "s:1"}));
    EXPECT_EQ(level->countCollectFlags, 6);
}

TEST_F(EventManagerTest, DuplicateEntriesRunOncePerEntryAndLeaveOneAtATime) {
    Recorder a = Make("a"), b = Make("b");
    bus->PointsCurrentLevelEvent.Subscribe(&a, &Recorder::Points);
    bus->PointsCurrentLevelEvent.Subscribe(&b, &Recorder::Points);
    bus->PointsCurrentLevelEvent.Subscribe(&a, &Recorder::Points);
    level->AddPoints(5);
    // The handler of a runs twice, yet the total reads 5 each time: the points are added once per
    // change, not once per entry.
    EXPECT_EQ(log, (std::vector<std::string>{"a:5/5", "b:5/5", "a:5/5"}));
    log.clear();
    bus->PointsCurrentLevelEvent.Unsubscribe(&a, &Recorder::Points);   // the last entry goes
    // The object matches but the method does not, and both must match for an entry to go. Flags
    // and Points take the same argument, so the compiler would not catch such a mix-up.
    bus->PointsCurrentLevelEvent.Unsubscribe(&b, &Recorder::Flags);    // never subscribed: nothing
    level->AddPoints(45);
    // The order shows which entry of a went: had the first one gone, b would come before a.
    EXPECT_EQ(log, (std::vector<std::string>{"a:45/50", "b:45/50"}));
}

TEST_F(EventManagerTest, LivesChangeByKindSaveAndHandOnTheLivesNow) {
    struct Case { char kind; int amount; int before; int after; };
    // A kind other than plus or minus leaves the lives alone but is still saved and announced.
    // Minus has no floor: one taken from 0 gives -1.
    const Case cases[] = {
        {' ', 5, 3, 3}, {'+', 1, 3, 4}, {'-', 1, 1, 0}, {'-', 1, 0, -1}, {'x', 2, 3, 3},
    };
    Recorder r = Make("r");
    bus->CheckCountLivesEvent.Subscribe(&r, &Recorder::Lives);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + std::to_string(c.amount));
        log.clear();
        wallet->livesCount = c.before;
        // With the last case's file gone, lives read back below can only come from this case's
        // save.
        std::filesystem::remove(Storage::persistentDataPath() + "DataTokens.json");
        wallet->ChangeLives(c.kind, c.amount);
        EXPECT_EQ(wallet->livesCount, c.after);
        // The handler gets the kind and the resulting lives, not the amount: '+' with 1 on 3 lives
        // is written as "r:+4".
        EXPECT_EQ(log, (std::vector<std::string>{"r:" + std::string(1, c.kind) + std::to_string(c.after)}));
        EXPECT_EQ(SavedLives(), c.after);
    }
}

TEST_F(EventManagerTest, HandlersSeeTheNewStatusAndPoints) {
    Recorder r = Make("r");
    bus->LevelStatusEvent.Subscribe(&r, &Recorder::Status);
    level->ChangeStatus(StatusCurrentLevel::pause);
    level->ChangeStatus(StatusCurrentLevel::process);
    // In each entry the status handed over and the level's own agree, so a handler may read
    // either.
    EXPECT_EQ(log, (std::vector<std::string>{"r:pause:pause", "r:process:process"}));
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::process);
}

TEST_F(EventManagerTest, TimeWarningCallsHandlersBeforeItChangesState) {
    Recorder r = Make("r");
    bus->NotEnoughTimeEvent.Subscribe(&r, &Recorder::Warning);
    unsigned long plays = clock->playSerial();
    level->WarnTime(true);
    // The reverse of a status change: the handlers are told true while the level still says false,
    // so they can tell a new warning from a standing one.
    EXPECT_EQ(log, (std::vector<std::string>{"r:true/false"}));
    EXPECT_TRUE(level->timeLess10Seconds);
    EXPECT_EQ(clock->playSerial(), plays + 1);
    level->WarnTime(false);
    EXPECT_EQ(log.back(), "r:false/true");
    EXPECT_FALSE(level->timeLess10Seconds);
    EXPECT_EQ(clock->playSerial(), plays + 1);   // false plays nothing
}

TEST_F(EventManagerTest, TokensArePassedOnUnchanged) {
    Recorder r = Make("r");
    bus->CheckCountTokensEvent.Subscribe(&r, &Recorder::Tokens);
    // Raised on the bus itself; no owner changes or saves anything first.
    bus->CheckCountTokens(120, 35);
    EXPECT_EQ(log, (std::vector<std::string>{"r:120,35"}));
}

TEST_F(EventManagerTest, TheLastFlagOpensTheParking) {
    LevelHelper& helper = scene.CreateObject("Level").AddComponent<LevelHelper>();
    helper.barrier = &helper.gameObject->AddChild("Barrier");
    level->levelHelper = &helper;
    // Set by hand, as no level is loaded here. The barrier must stay up at 1 and 2 collected and
    // go down when the count reaches 3.
    level->maxCountFlagInLevel = 3;
    level->CollectFlags(1);
    level->CollectFlags(1);
    EXPECT_TRUE(helper.barrier->activeSelf()) << "two flags of three";
    level->CollectFlags(1);
    EXPECT_FALSE(helper.barrier->activeSelf()) << "the third flag";
}

TEST_F(EventManagerTest, EachChangeIsTracedWithItsNewValue) {
    std::ostringstream trace;
    Trace::Enable(&trace);
    // Written straight into the fields, so neither this nor the lives below is announced; they
    // only give the later changes their starting values.
    level->maxCountFlagInLevel = 8;
    wallet->livesCount = 2;
    level->CollectFlags(3);
    level->ChangeStatus(StatusCurrentLevel::pause);
    wallet->ChangeLives('-', 1);
    level->AddPoints(45);
    level->AddPoints(5);
    // The stream is a local of this test, so tracing has to let go of it before the test returns.
    Trace::Enable(nullptr);
    std::vector<Json> events;   // the announced changes (a save, say, may come between)
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        Json j;
        ASSERT_TRUE(ParseJson(line, j)) << line;
        const std::string kind = j["ev"];
        if (kind == "flags" || kind == "status" || kind == "lives" || kind == "points") events.push_back(j);
    }
    // Points and lives are traced as totals after the change: 45 and then 5 added give 45 and 50,
    // and one life taken from 2 gives 1.
    const std::vector<Json> expected = {
        {{"ev", "flags"}, {"value", 3}, {"max", 8}}, {{"ev", "status"}, {"value", "pause"}},
        {{"ev", "lives"}, {"value", 1}},             {{"ev", "points"}, {"value", 45}},
        {{"ev", "points"}, {"value", 50}},
    };
    // Fatal, because the loop below indexes the traced events by the expected ones.
    ASSERT_EQ(events.size(), expected.size()) << trace.str();
    // Only the expected keys are compared, so a traced line may carry further fields.
    for (size_t i = 0; i < expected.size(); ++i)
        for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(events[i][key], value) << trace.str();
}

// No recorder is subscribed here, so each change must come from its owner and not depend on anyone
// listening. That includes the time warning, whose flag is set only after the handlers' turn.
TEST_F(EventManagerTest, RaisesWithoutHandlersStillApplyTheirChange) {
    level->maxCountFlagInLevel = 8;
    wallet->livesCount = 2;
    level->CollectFlags(3);
    level->AddPoints(45);
    level->ChangeStatus(StatusCurrentLevel::win);
    wallet->ChangeLives('+', 1);
    level->WarnTime(true);
    EXPECT_EQ(level->countCollectFlags, 3);
    EXPECT_EQ(level->countPoints, 45);
    EXPECT_EQ(level->statusCurrentLevel, StatusCurrentLevel::win);
    EXPECT_EQ(wallet->livesCount, 3);
    EXPECT_TRUE(level->timeLess10Seconds);
}

}  // namespace
}  // namespace mr
