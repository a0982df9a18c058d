// Timed routines: started on a behaviour, first part at once, waits of one frame, scaled and real
// seconds, and their end when the owner's object is switched off or destroyed.
#include "Recorder.h"
#include "SceneTest.h"
#include "Scripted.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Notes "tick n" once a frame, for ever.
Routine TickEveryFrame(Recorder& r) {
    // There is no exit, so this routine ends only when something stops it. `n` lives on across the
    // waits; `r` is held by reference and must outlive the routine.
    for (int n = 0;; ++n) {
        r.Note("tick " + std::to_string(n));
        co_await WaitFrame();
    }
}

// Has no note before its wait, so an entry in the journal proves that the wait has ended.
Routine WaitScaled(Recorder& r, float seconds) {
    co_await WaitSeconds(seconds);
    r.Note("scaled done");
}

Routine WaitReal(Recorder& r, float seconds) {
    co_await WaitRealSeconds(seconds);
    r.Note("real done");
}

// Recorders write their frame handlers into the same journal as the routines, which is why the
// tests compare RoutineNotes and not the whole journal.
class RoutineTest : public SceneTest {
protected:
    Journal journal;
    // Leaves the recorder's journal null, and Note drops entries until a test sets it. Awake and
    // enable are therefore not recorded here.
    Recorder& Add(const std::string& objectName, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->AddChild(objectName) : scene.CreateObject(objectName);
        Recorder& r = o.AddComponent<Recorder>();
        r.label = objectName;
        return r;
    }
    // Only the entries written by routines.
    Journal RoutineNotes() const {
        // The words are searched for anywhere in an entry, label included, so an object's name
        // must not contain "tick", "done" or "part".
        Journal out;
        for (auto& e : journal)
            if (e.find("tick") != std::string::npos || e.find("done") != std::string::npos ||
                e.find("part") != std::string::npos)
                out.push_back(e);
        return out;
    }
    void SetUp() override {
        SceneTest::SetUp();
        scene.Begin();
    }
};

TEST_F(RoutineTest, TheFirstPartRunsAtOnceAndTheRestOneFrameLater) {
    Recorder& r = Add("r");
    // Set before the start, because "tick 0" is written inside the StartCoroutine call itself.
    r.journal = &journal;
    r.StartCoroutine(TickEveryFrame(r));
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0"}));
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0", "r:tick 1"}));
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0", "r:tick 1", "r:tick 2"}));
}

TEST_F(RoutineTest, ARoutineStartedDuringAFrameStepResumesInTheNextFrameNotThisOne) {
    Recorder& r = Add("r");
    r.journal = &journal;
    Step();
    auto& starter = scene.CreateObject("starter").AddComponent<Scripted>();
    starter.onUpdate = [&](Scripted&) {
        r.StartCoroutine(TickEveryFrame(r));
        starter.onUpdate = nullptr;
    };
    // The routine starts in the middle of this step, from an Update. Its first part runs there,
    // but the step must not also resume it, or "tick 1" would show up one frame early.
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0"}));
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0", "r:tick 1"}));
}

// framesUntilDone is seconds / (timeScale * dt), rounded up and at least 1. One second at scale
// 0.5 in frames of 0.25 gains 0.125 a frame and takes 8.
struct ScaledWaitCase {
    float timeScale;
    float dt;
    float seconds;
    int framesUntilDone;
};

void PrintTo(const ScaledWaitCase& c, std::ostream* os) {
    *os << c.seconds << "s at scale " << c.timeScale << " in frames of " << c.dt;
}

class ScaledWaitTest : public RoutineTest, public ::testing::WithParamInterface<ScaledWaitCase> {};

TEST_P(ScaledWaitTest, AScaledWaitEndsOnceItsSecondsOfScaledTimeHavePassed) {
    const ScaledWaitCase c = GetParam();
    Recorder& r = Add("r");
    r.journal = &journal;
    Time::timeScale = c.timeScale;
    r.StartCoroutine(WaitScaled(r, c.seconds));
    // Stops one frame short, so the test fails for a wait that ends early as well as for one that
    // ends late.
    Steps(c.framesUntilDone - 1, c.dt);
    EXPECT_TRUE(RoutineNotes().empty()) << "still waiting after " << c.framesUntilDone - 1 << " frames";
    Step(c.dt);
    EXPECT_EQ(RoutineNotes(), (Journal{"r:scaled done"}));
}

// 0.75 s in frames of 0.5 needs 1.5 frames and so ends in the second. A wait of 0 s still takes
// one frame.
INSTANTIATE_TEST_SUITE_P(Waits, ScaledWaitTest,
                         ::testing::Values(ScaledWaitCase{1, 0.25f, 1, 4}, ScaledWaitCase{0.5f, 0.25f, 1, 8},
                                           ScaledWaitCase{2, 0.25f, 1, 2}, ScaledWaitCase{1, 0.5f, 0.75f, 2},
                                           ScaledWaitCase{1, 0.25f, 0, 1}), ::mr::test::ReadableCaseName());

// Both waits ask for 0.5 s, which is two default steps. At time scale 0 the scaled one gains
// nothing, however many frames pass.
TEST_F(RoutineTest, AScaledWaitHoldsAtTimeScaleZeroWhileARealTimeWaitRunsOn) {
    Recorder& r = Add("r");
    r.journal = &journal;
    Time::timeScale = 0;
    r.StartCoroutine(WaitScaled(r, 0.5f));
    r.StartCoroutine(WaitReal(r, 0.5f));
    Steps(2);
    EXPECT_EQ(RoutineNotes(), (Journal{"r:real done"}));
    Steps(20);
    EXPECT_EQ(RoutineNotes(), (Journal{"r:real done"})) << "held while time stands still";
    Time::timeScale = 1;
    // The 22 frames at scale 0 counted for nothing, so the scaled wait still needs its full two
    // steps: the first is not enough.
    Step();
    EXPECT_EQ(RoutineNotes().size(), 1u);
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:real done", "r:scaled done"}));
}

// "a" writes tick 0 at the start and one more in each of the three steps. "b" gets as far as tick
// 1 before it is switched off.
TEST_F(RoutineTest, ARoutineEndsWhenItsOwnersObjectIsSwitchedOffNotWhenAnotherObjectIs) {
    Recorder& a = Add("a");
    Recorder& b = Add("b");
    a.journal = b.journal = &journal;
    a.StartCoroutine(TickEveryFrame(a));
    b.StartCoroutine(TickEveryFrame(b));
    Step();
    b.gameObject->SetActive(false);
    Step();
    // Switching back on does not revive the routine; it was ended and not just paused.
    b.gameObject->SetActive(true);
    Step();
    EXPECT_EQ(EntriesOf(journal, "a:tick"), (Journal{"a:tick 0", "a:tick 1", "a:tick 2", "a:tick 3"}));
    EXPECT_EQ(EntriesOf(journal, "b:tick"), (Journal{"b:tick 0", "b:tick 1"})) << "not resumed when back on";
    EXPECT_EQ(scene.RunningRoutines(&a), 1);
    EXPECT_EQ(scene.RunningRoutines(&b), 0);
}

// The child is never switched off itself: it stops being active through its parent, and that is
// enough to end its routine.
TEST_F(RoutineTest, SwitchingOffAParentOrDestroyingTheObjectEndsItsRoutines) {
    Recorder& parent = Add("parent");
    Recorder& child = Add("child", parent.gameObject);
    Recorder& doomed = Add("doomed");
    child.StartCoroutine(TickEveryFrame(child));
    doomed.StartCoroutine(TickEveryFrame(doomed));
    EXPECT_EQ(scene.RunningRoutines(), 2);
    parent.gameObject->SetActive(false);
    scene.Destroy(doomed.gameObject);
    // Counted before any Step, so the routines must end within the SetActive and Destroy calls and
    // not at the next frame.
    EXPECT_EQ(scene.RunningRoutines(), 0);
    child.journal = doomed.journal = &journal;
    Steps(2);
    EXPECT_TRUE(RoutineNotes().empty());
}

// Routines depend on the object being active, not on the behaviour being enabled:
// SetEnabled(false) leaves them alone, SetActive(false) ends them.
TEST_F(RoutineTest, SwitchingOffOnlyTheBehaviourKeepsItsRoutinesRunning) {
    Recorder& r = Add("r");
    r.journal = &journal;
    r.StartCoroutine(TickEveryFrame(r));
    r.SetEnabled(false);
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:tick 0", "r:tick 1"}));
}

// The object goes off while this body is still running, so the routine's state must survive until
// the next co_await; otherwise the note right after SetActive would run on freed memory.
Routine SwitchOwnOffThenNote(Recorder& r) {
    co_await WaitFrame();
    r.gameObject->SetActive(false);
    r.Note("after switching off");
    co_await WaitFrame();
    r.Note("never");
}

TEST_F(RoutineTest, ARoutineThatSwitchesItsOwnObjectOffRunsToItsNextWaitAndNoFurther) {
    Recorder& r = Add("r");
    r.journal = &journal;
    r.StartCoroutine(SwitchOwnOffThenNote(r));
    Steps(3);
    // These notes contain none of the words RoutineNotes looks for, hence the search by prefix.
    EXPECT_EQ(EntriesOf(journal, "r:after"), (Journal{"r:after switching off"}));
    EXPECT_TRUE(EntriesOf(journal, "r:never").empty());
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnObjectThatIsSwitchedOff) {
    Recorder& r = Add("r");
    r.journal = &journal;
    r.gameObject->SetActive(false);
    // The refusal is reported as id 0, and not even the first part runs: there is no "tick 0".
    EXPECT_EQ(r.StartCoroutine(TickEveryFrame(r)), 0);
    Step();
    EXPECT_TRUE(RoutineNotes().empty());
}

// No journal is set, so the ticks are dropped and only the counts matter. StopAllCoroutines covers
// one owner: the routine of `other` goes on.
TEST_F(RoutineTest, StopCoroutineEndsOneRoutineAndStopAllCoroutinesEndsTheRest) {
    Recorder& r = Add("r");
    Recorder& other = Add("other");
    long first = r.StartCoroutine(TickEveryFrame(r));
    r.StartCoroutine(TickEveryFrame(r));
    r.StartCoroutine(TickEveryFrame(r));
    other.StartCoroutine(TickEveryFrame(other));
    r.StopCoroutine(first);
    EXPECT_EQ(scene.RunningRoutines(&r), 2);
    r.StopAllCoroutines();
    EXPECT_EQ(scene.RunningRoutines(&r), 0);
    EXPECT_EQ(scene.RunningRoutines(&other), 1);
}

// Starts a second routine while the scene is resuming this one, so the scene's set of routines
// changes during its own pass.
Routine Outer(Recorder& r) {
    r.Note("outer part");
    co_await WaitFrame();
    r.StartCoroutine(WaitScaled(r, 0));
    r.Note("outer second part");
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsItsFirstPartAtOnceAndResumesNextFrame) {
    Recorder& r = Add("r");
    r.journal = &journal;
    r.StartCoroutine(Outer(r));
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:outer part", "r:outer second part"}));
    // The inner wait of 0 s began during the step before and ends only now; it must not finish in
    // the frame that started it.
    Step();
    EXPECT_EQ(RoutineNotes(), (Journal{"r:outer part", "r:outer second part", "r:scaled done"}));
    EXPECT_EQ(scene.RunningRoutines(), 0) << "finished routines are let go";
}

}  // namespace
}  // namespace mr::test
