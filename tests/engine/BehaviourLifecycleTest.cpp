// When a scene calls the handlers of behaviours: creation, enable, start, frame, late frame, disable.
#include "Recorder.h"
#include "SceneTest.h"
#include "Scripted.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Pins down the order in which a scene calls behaviour handlers. Recorders on different objects
// write "name:handler" entries into one shared journal, so a single comparison shows both which
// handlers ran and how they interleaved across objects. Most tests build objects, call Begin,
// which runs awake and enable, then Step, which runs start, update and late. They often clear the
// journal in between, so that what is compared covers just the change being tested. Scripted
// behaviours make changes from inside a handler.
class BehaviourLifecycleTest : public SceneTest {
protected:
    Journal journal;
    // A new root object carrying a recorder labelled with the object's name.
    Recorder& Add(const std::string& objectName, GameObject* parent = nullptr) {
        // With a parent given, the new object becomes its child instead of a root.
        GameObject& o = parent ? parent->AddChild(objectName) : scene.CreateObject(objectName);
        return o.AddComponent<Recorder>(journal, objectName);
    }
};

TEST_F(BehaviourLifecycleTest, EveryCreationHandlerOfTheActiveObjectsRunsBeforeAnyStart) {
    Recorder& a = Add("a");
    Add("b", a.gameObject);
    Add("c");
    Add("off").gameObject->SetActive(false);
    scene.Begin();
    Step();

    long lastAwake = -1, firstStart = -1;
    // One pass finds the last awake and the first start; -1 means none was seen. The awakes all
    // came first exactly when the last of them lies before the first start.
    for (long i = 0; i < long(journal.size()); ++i) {
        if (journal[i].ends_with(":awake")) lastAwake = i;
        if (journal[i].ends_with(":start") && firstStart < 0) firstStart = i;
    }
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastAwake, firstStart) << ::testing::PrintToString(journal);
    EXPECT_EQ(EntriesOf(journal, "a:awake").size() + EntriesOf(journal, "b:awake").size() +
                  EntriesOf(journal, "c:awake").size(),
              3u);
    EXPECT_TRUE(EntriesOf(journal, "off:").empty()) << "an inactive object is not created";
}

TEST_F(BehaviourLifecycleTest, StartsComeFirstAndLateStepsFollowAllFrameSteps) {
    Add("a");
    Add("b");
    scene.Begin();
    // Drops the awake and enable entries that Begin wrote. The first step then shows both starts
    // ahead of both updates, and the second step has no start.
    journal.clear();
    Steps(2);
    EXPECT_EQ(journal, (Journal{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late",   //
                                "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(BehaviourLifecycleTest, EnableAndDisableFollowTheObjectItsParentsAndTheBehaviour) {
    Recorder& parent = Add("p");
    Recorder& child = Add("c", parent.gameObject);
    scene.Begin();
    Step();
    journal.clear();

    parent.gameObject->SetActive(false);      // both leave
    child.gameObject->SetActive(false);       // already out: nothing
    // The child was switched off in its own right, so its parent's return does not bring it back.
    parent.gameObject->SetActive(true);       // only the parent comes back
    child.SetEnabled(false);                  // the behaviour is off: nothing while its object changes
    child.gameObject->SetActive(true);
    child.SetEnabled(true);                   // back
    EXPECT_EQ(journal, (Journal{"p:disable", "c:disable", "p:enable", "c:enable"}));
    // The journal was cleared after Begin, so an awake found here would be a second one.
    EXPECT_EQ(EntriesOf(journal, "c:awake").size(), 0u) << "creation runs once";
}

TEST_F(BehaviourLifecycleTest, SwitchingABehaviourOffAndOnTellsItOncePerChange) {
    Recorder& r = Add("r");
    scene.Begin();
    Step();
    journal.clear();
    r.SetEnabled(false);
    r.SetEnabled(false);   // already off
    r.SetEnabled(true);
    r.SetEnabled(true);    // already on
    r.SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"r:disable", "r:enable", "r:disable"}));
    journal.clear();
    // The behaviour was left disabled above, so switching its object off tells it nothing. An
    // enable needs both the object active and the behaviour enabled, which is first true again at
    // the last SetActive.
    r.gameObject->SetActive(false);
    r.SetEnabled(true);    // its object is off: told when the object comes back
    EXPECT_TRUE(journal.empty());
    r.gameObject->SetActive(true);
    EXPECT_EQ(journal, (Journal{"r:enable"}));
}

TEST_F(BehaviourLifecycleTest, ABehaviourSwitchedOffAtTheStartIsCreatedButStartsOnlyOnceEnabled) {
    Recorder& r = Add("r");
    // Set before Begin, this holds back enable, start and the frame handlers, but not awake.
    r.enabled = false;
    scene.Begin();
    Steps(2);
    EXPECT_EQ(journal, (Journal{"r:awake"}));
    r.SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable", "r:start", "r:update", "r:late"}));
}

TEST_F(BehaviourLifecycleTest, ObjectsSwitchedOnDuringTheFrameStepsGetHandlersFromTheNextStepThatReachesThem) {
    Recorder& before = Add("before");   // earlier in the frame order than the switcher
    auto& switcher = scene.CreateObject("switcher").AddComponent<Scripted>();
    Recorder& after = Add("after");     // later in the frame order
    Recorder& fresh = Add("fresh");     // never active so far
    fresh.gameObject->SetActive(false);
    scene.Begin();
    Step();
    // Both have already started, so on their return they get enable without a second start.
    before.gameObject->SetActive(false);
    after.gameObject->SetActive(false);
    journal.clear();

    switcher.onUpdate = [&](Scripted&) {
        journal.push_back("switch");
        before.gameObject->SetActive(true);
        after.gameObject->SetActive(true);
        fresh.gameObject->SetActive(true);
        // Clearing the handler limits the switching to one step; the second step's journal has no
        // "switch".
        switcher.onUpdate = nullptr;
    };
    Step();
    // Awake and enable run inside SetActive. The update pass has already gone by "before", so that
    // one gets just its late handler, while "after" is still ahead and gets both. "fresh" has not
    // started, so neither update nor late reaches it until its start at the head of the next step.
    EXPECT_EQ(journal, (Journal{"switch", "before:enable", "after:enable", "fresh:awake", "fresh:enable",
                                "after:update", "before:late", "after:late"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"fresh:start", "before:update", "after:update", "fresh:update",   //
                                "before:late", "after:late", "fresh:late"}));
}

TEST_F(BehaviourLifecycleTest, ObjectsSwitchedOnDuringTheLateStepsWaitForTheNextFrame) {
    auto& switcher = scene.CreateObject("switcher").AddComponent<Scripted>();
    Recorder& later = Add("later");
    scene.Begin();
    Step();
    later.gameObject->SetActive(false);
    switcher.onLate = [&](Scripted&) {
        later.gameObject->SetActive(true);
        switcher.onLate = nullptr;
    };
    journal.clear();
    Step();
    // "later" comes after the switcher in the frame order, so the running late pass still reaches
    // it; its update has to wait for the next step.
    EXPECT_EQ(journal, (Journal{"later:enable", "later:late"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"later:update", "later:late"}));
}

TEST_F(BehaviourLifecycleTest, ABehaviourAddedToALiveObjectIsCreatedAtOnceAndStartsNextFrame) {
    auto& adder = scene.CreateObject("adder").AddComponent<Scripted>();
    GameObject& target = scene.CreateObject("added");
    scene.Begin();
    adder.onUpdate = [&](Scripted&) {
        target.AddComponent<Recorder>(journal, "added");
        adder.onUpdate = nullptr;
    };
    Step();
    // Although "added" follows the adder in the frame order, it gets no update or late in this
    // step, because it has not started yet.
    EXPECT_EQ(journal, (Journal{"added:awake", "added:enable"}));
    Step();
    EXPECT_EQ(journal, (Journal{"added:awake", "added:enable", "added:start", "added:update", "added:late"}));
}

TEST_F(BehaviourLifecycleTest, CreationHandlersMayAddComponentsAndSiblingsWhileTheSceneBegins) {
    GameObject& holder = scene.CreateObject("holder");
    GameObject& first = holder.AddChild("first");
    holder.AddChild("second").AddComponent<Recorder>(journal, "second");
    auto& grower = first.AddComponent<Scripted>();
    grower.onAwake = [&](Scripted& self) {
        // The components of this object and the children of its parent both grow while Begin is
        // still going through them. Newcomers, and "second", which already stood behind the
        // grower, must neither be skipped nor be awakened twice.
        for (int i = 0; i < 8; ++i) self.gameObject->AddComponent<Recorder>(journal, "own" + std::to_string(i));
        for (int i = 0; i < 8; ++i) holder.AddChild("sibling").AddComponent<Recorder>(journal, "sibling");
    };
    scene.Begin();
    EXPECT_EQ(EntriesOf(journal, "second:awake").size(), 1u);
    EXPECT_EQ(EntriesOf(journal, "sibling:awake").size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(EntriesOf(journal, "own" + std::to_string(i) + ":awake").size(), 1u);
}

TEST_F(BehaviourLifecycleTest, NothingRunsBeforeTheSceneBegins) {
    Recorder& r = Add("r");
    r.gameObject->SetActive(false);
    r.gameObject->SetActive(true);
    r.gameObject->AddComponent<Recorder>(journal, "late-added");
    EXPECT_TRUE(journal.empty());
    scene.Begin();
    // Awake and enable run as a pair for one component before the next component gets its awake.
    EXPECT_EQ(journal, (Journal{"r:awake", "r:enable", "late-added:awake", "late-added:enable"}));
}

}  // namespace
}  // namespace mr::test
