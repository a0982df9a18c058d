// A frame reaches only the behaviours on active objects, and changes that frame steps make to
// what is active take effect as in a walk over every behaviour in attach order: one switched on
// after the current one still steps this frame, one switched on before it waits, one switched
// off or destroyed does not step, one attached during the frame waits for the next.
#include <functional>
#include <ostream>

#include "Recorder.h"
#include "SceneTest.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// A recorder that also runs an action in its frame step, once.
class Actor : public Cloneable<Actor, Recorder> {
public:
    using Cloneable::Cloneable;
    std::function<void()> once;   // run in the next frame step
    void Update() override {
        Recorder::Update();
        if (auto f = std::move(once)) {
            once = nullptr;
            f();
        }
    }
};

struct WalkCase {
    const char* what;
    // What behaviour "a" (attached first) does in its step, on objects a, b (second), c (third).
    std::function<void(Scene&, GameObject& a, GameObject& b, GameObject& c)> act;
    Journal updates;   // the frame steps of that frame
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class FrameWalk : public SceneTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FrameWalk, ChangesMadeInAFrameStepTakeEffectInAttachOrder) {
    Journal journal;
    GameObject& b = scene.CreateObject("b");
    GameObject& a = scene.CreateObject("a");
    GameObject& c = scene.CreateObject("c");
    // Attach order: b's behaviour first, then a's, then c's.
    b.AddComponent<Recorder>(journal, "b");
    Actor& actor = a.AddComponent<Actor>(journal, "a");
    c.AddComponent<Recorder>(journal, "c");
    scene.Begin();
    Step();   // starts and first steps
    journal.clear();
    actor.once = [&] { GetParam().act(scene, a, b, c); };
    Step();
    Journal updates;
    for (auto& e : journal)
        if (e.find(":update") != std::string::npos) updates.push_back(e);
    EXPECT_EQ(updates, GetParam().updates);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameWalk,
    ::testing::Values(
        WalkCase{"nothing", [](Scene&, GameObject&, GameObject&, GameObject&) {}, {"b:update", "a:update", "c:update"}},
        WalkCase{"switch off a later one", [](Scene&, GameObject&, GameObject&, GameObject& c) { c.SetActive(false); },
                 {"b:update", "a:update"}},
        WalkCase{"destroy a later one", [](Scene& s, GameObject&, GameObject&, GameObject& c) { s.Destroy(&c); },
                 {"b:update", "a:update"}},
        WalkCase{"switch an earlier one off and on",
                 [](Scene&, GameObject&, GameObject& b, GameObject&) {
                     b.SetActive(false);
                     b.SetActive(true);
                 },
                 {"b:update", "a:update", "c:update"}},
        WalkCase{"switch a later one off and on",
                 [](Scene&, GameObject&, GameObject&, GameObject& c) {
                     c.SetActive(false);
                     c.SetActive(true);
                 },
                 {"b:update", "a:update", "c:update"}},
        WalkCase{"attach a new one",
                 [](Scene&, GameObject& a, GameObject&, GameObject&) { a.AddComponent<Recorder>(); },
                 {"b:update", "a:update", "c:update"}}));

TEST_F(SceneTest, BehavioursUnderAnInactiveParentStepAgainWhenItIsSwitchedOn) {
    Journal journal;
    GameObject& level = scene.CreateObject("level");
    GameObject& car = level.AddChild("car");
    car.AddComponent<Recorder>(journal, "car");
    GameObject& hidden = level.AddChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    scene.Begin();
    Step();
    level.SetActive(false);
    journal.clear();
    Steps(2);
    EXPECT_TRUE(journal.empty()) << "nothing under an inactive parent steps";
    level.SetActive(true);
    journal.clear();
    Step();
    EXPECT_EQ(EntriesOf(journal, "car:update").size(), 1u);
    EXPECT_TRUE(EntriesOf(journal, "hidden").empty()) << "its own flag still holds it back";
    GameObject& copy = scene.Instantiate(level, nullptr);
    journal.clear();
    Step();
    EXPECT_EQ(EntriesOf(journal, "car:update").size(), 2u) << "the copy's car steps too";
    EXPECT_TRUE(EntriesOf(journal, "hidden:update").empty()) << "and its hidden part stays hidden";
    EXPECT_FALSE(copy.Find("hidden")->activeInHierarchy());
}

}  // namespace
}  // namespace mr::test
