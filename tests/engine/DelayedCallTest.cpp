// Operations reached by name: delayed calls, calls with one argument, unknown names.
#include "Recorder.h"
#include "SceneTest.h"
#include "Scripted.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Named operations of every argument kind, each writing what it got.
class Operations : public Cloneable<Operations, Behaviour> {
public:
    std::string got;   // the last call, as "name=value"
    void None() { got = "None"; }
    void Whole(int v) { got = "Whole=" + std::to_string(v); }
    // std::to_string prints a float with six decimals, so 0.5 is noted as "Number=0.500000" and 3
    // as "Number=3.000000".
    void Number(float v) { got = "Number=" + std::to_string(v); }
    void Flag(bool v) { got = std::string("Flag=") + (v ? "true" : "false"); }
    void Text(std::string v) { got = "Text=" + v; }

protected:
    // Calls by name reach only what is registered here. The operation's parameter type decides
    // what the given argument is turned into before the call.
    void RegisterOperations() override {
        Register("None", &Operations::None);
        Register("Whole", &Operations::Whole);
        Register("Number", &Operations::Number);
        Register("Flag", &Operations::Flag);
        Register("Text", &Operations::Text);
    }
};

struct CallCase {
    std::string operation;
    // Left as {} it means the call carries no argument at all, which is not the same as an empty
    // text.
    OpArg argument;
    std::string expected;
};

// GoogleTest finds this by argument lookup and uses it to print a case, so it must stay in the
// namespace of CallCase.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.expected; }

class NamedOperationTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(NamedOperationTest, AnOperationCalledByNameGetsItsArgumentInItsOwnType) {
    Operations ops;
    ASSERT_TRUE(ops.CallOperation(GetParam().operation, GetParam().argument));
    EXPECT_EQ(ops.got, GetParam().expected);
}

// The rows where the types differ show the conversions: the text "12" is read as 12, the whole
// number 3 becomes 3.0, 1 and 0 become true and false, and 2 becomes the text "2". An operation
// that wants a number but gets no argument receives 0.
INSTANTIATE_TEST_SUITE_P(Arguments, NamedOperationTest,
                         ::testing::Values(CallCase{"None", {}, "None"}, CallCase{"Whole", 4, "Whole=4"},
                                           CallCase{"Whole", std::string("12"), "Whole=12"},
                                           CallCase{"Number", 0.5f, "Number=0.500000"},
                                           CallCase{"Number", 3, "Number=3.000000"},
                                           CallCase{"Flag", 1, "Flag=true"}, CallCase{"Flag", 0, "Flag=false"},
                                           CallCase{"Text", std::string("Garage"), "Text=Garage"},
                                           CallCase{"Text", 2, "Text=2"}, CallCase{"Whole", {}, "Whole=0"}), ::mr::test::ReadableCaseName());

TEST(NamedOperations, AnUnknownNameCallsNothing) {
    Operations ops;
    EXPECT_FALSE(ops.CallOperation("OpenButtons"));
    EXPECT_FALSE(ops.HasOperation("OpenButtons"));
    EXPECT_TRUE(ops.HasOperation("Text"));
    EXPECT_EQ(ops.got, "");
}

class DelayedCallTest : public SceneTest {
protected:
    Journal journal;
    // Points at a component held by an object in the scene, so it is set anew for each test.
    Recorder* r = nullptr;
    void SetUp() override {
        SceneTest::SetUp();
        r = &scene.CreateObject("r").AddComponent<Recorder>(journal, "r");
        scene.Begin();
        // Uses up the first frame, so that its one-time entries are cleared below and do not mix
        // with what a test expects.
        Step();
        journal.clear();
    }
    // Only the entries of delayed calls.
    Journal Calls() const { return EntriesOf(journal, "r:delayed"); }
};

TEST_F(DelayedCallTest, ADelayedCallRunsOnceAfterItsSecondsOfScaledTime) {
    // One step covers 0.25 s but not 0.5 s, so the call is still waiting after the first step and
    // runs in the second.
    r->Invoke("Delayed", 0.5f);
    Step();
    EXPECT_TRUE(Calls().empty());
    Step();
    EXPECT_EQ(Calls().size(), 1u);
    // Further steps prove that the call was dropped once it ran and does not repeat.
    Steps(4);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, ADelayedCallIsHeldWhileTheTimeScaleIsZero) {
    // The delay counts scaled time, so ten steps at scale 0 bring it no closer. Back at scale 1, a
    // single step covers the 0.25 s.
    Time::timeScale = 0;
    r->Invoke("Delayed", 0.25f);
    Steps(10);
    EXPECT_TRUE(Calls().empty());
    Time::timeScale = 1;
    Step();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, ACallWithNoDelayMadeDuringAFrameRunsInTheNextFrame) {
    auto& caller = scene.CreateObject("caller").AddComponent<Scripted>();
    caller.onUpdate = [&](Scripted&) {
        // Delayed calls run after the updates of a frame, so a call made here with no delay could
        // still run in this frame. The empty list after the first step shows that it is held for
        // the next one.
        r->Invoke("Delayed", 0);
        caller.onUpdate = nullptr;
    };
    Step();
    EXPECT_TRUE(Calls().empty());
    Step();
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelayedCallTest, CancelInvokeDropsTheCallsOfOneNameOrAll) {
    r->Invoke("Delayed", 0.25f);
    r->Invoke("Mark", 0.25f);
    r->CancelInvoke("Delayed");
    Step();
    // The bare "r:" is the entry of Mark, whose text is empty because no argument was given.
    EXPECT_EQ(journal, (Journal{"r:update", "r:", "r:late"})) << "Mark ran (with no argument), Delayed did not";
    journal.clear();
    r->Invoke("Delayed", 0.25f);
    r->Invoke("Mark", 0.25f);
    // Without a name, both waiting calls go.
    r->CancelInvoke();
    Step();
    EXPECT_EQ(journal, (Journal{"r:update", "r:late"}));
}

TEST_F(DelayedCallTest, TheCallsOfADestroyedOwnerAreDropped) {
    r->Invoke("Delayed", 0.25f);
    scene.Destroy(r->gameObject);
    // Two steps pass the 0.25 s, so a call that had survived its owner would show up here.
    Steps(2);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace mr::test
