// Delayed calls: after their seconds of scaled time, once, dropped with their owner or on request.
#include "Recorder.h"
#include "SceneTest.h"
#include "Scripted.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Runs each test against a recorder that has already lived through its first frame, with the
// journal emptied afterwards so only later entries count. In these tests one step is enough for a
// delay of 0.25, while 0.5 needs two.
class DelayedCallTest : public SceneTest {
protected:
    Journal journal;
    Recorder* r = nullptr;
    void SetUp() override {
        SceneTest::SetUp();
        r = &scene.CreateObject("r").AddComponent<Recorder>(journal, "r");
        scene.Begin();
        Step();
        journal.clear();
    }
    // Only the entries of delayed calls.
    Journal Calls() const { return EntriesOf(journal, "r:delayed"); }
};

TEST_F(DelayedCallTest, ADelayedCallRunsOnceAfterItsSecondsOfScaledTime) {
    r->Invoke(&Recorder::Delayed, 0.5f);
    Step();
    EXPECT_TRUE(Calls().empty());
    Step();
    EXPECT_EQ(Calls().size(), 1u);
    Steps(4);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, ADelayedCallIsHeldWhileTheTimeScaleIsZero) {
    Time::timeScale = 0;
    r->Invoke(&Recorder::Delayed, 0.25f);
    // Far more steps than the delay needs, so a call counting unscaled time would have run by now.
    Steps(10);
    EXPECT_TRUE(Calls().empty());
    Time::timeScale = 1;
    Step();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, ACallWithNoDelayMadeDuringAFrameRunsInTheNextFrame) {
    auto& caller = scene.CreateObject("caller").AddComponent<Scripted>();
    caller.onUpdate = [&](Scripted&) {
        r->Invoke(&Recorder::Delayed, 0);
        // Clears itself, so only the first update asks for a call.
        caller.onUpdate = nullptr;
    };
    Step();
    EXPECT_TRUE(Calls().empty());
    Step();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, CancelInvokeDropsTheOwnersCallsOnly) {
    auto& other = scene.CreateObject("other").AddComponent<Recorder>(journal, "other");
    r->Invoke(&Recorder::Delayed, 0.25f);
    // A call given as a lambda belongs to `r` as well, so CancelInvoke has to drop both forms.
    r->Invoke([this] { r->Mark("marked"); }, 0.25f);
    other.Invoke(&Recorder::Delayed, 0.25f);
    r->CancelInvoke();
    Step();
    EXPECT_TRUE(EntriesOf(journal, "r:delayed").empty());
    EXPECT_TRUE(EntriesOf(journal, "r:marked").empty());
    EXPECT_EQ(EntriesOf(journal, "other:delayed").size(), 1u) << "another behaviour's call stays";
}

TEST_F(DelayedCallTest, TheCallsOfADestroyedOwnerAreDropped) {
    r->Invoke(&Recorder::Delayed, 0.25f);
    // `r` may dangle after this; Calls reads only the fixture's journal, which outlives the
    // object.
    scene.Destroy(r->gameObject);
    Steps(2);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace mr::test
