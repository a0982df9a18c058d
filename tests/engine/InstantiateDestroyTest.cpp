// Copies of objects (deep, with fresh behaviours) and destroyed objects (memory kept, out of every system).
#include <memory>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/contacts/Collider2D.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// A behaviour with state of its own and an operation that changes it.
class Counter : public Cloneable<Counter, Behaviour> {
public:
    int value = 0;                    // changed by Bump
    std::vector<int> history{1, 2};   // a field that must be copied, not shared
    void Bump() { ++value; }
};

class InstantiateDestroyTest : public SceneTest {
protected:
    Journal journal;
};

TEST_F(InstantiateDestroyTest, ACopyIsDeepWithItsOwnComponentsChildrenAndActiveFlags) {
    GameObject& item = scene.CreateObject("Flag");
    item.tag = "Flag";
    // The values differ on every axis that matters, so a copy that fell back to default transforms
    // would be noticed.
    item.transform.localPosition = {2, 3};
    item.transform.localScale = {0.5f, 0.5f, 1};
    item.transform.localEulerAngles = {0, 0, 90};
    auto& counter = item.AddComponent<Counter>();
    counter.value = 7;
    item.AddComponent<Collider2D>(Collider2D::Circle(0.4f));
    item.AddComponent<SpriteRenderer>().material.SetFloat("_DissolveAmount", 0.25f);
    item.AddChild("Glow").AddComponent<SpriteRenderer>();
    // An inactive child has to be copied too and keep its own flag; the check on child 1 below
    // relies on this order.
    item.AddChild("Hidden").SetActive(false);
    GameObject& pool = scene.CreateObject("Pool");
    scene.Begin();

    GameObject& copy = scene.Instantiate(item, &pool);
    EXPECT_EQ(copy.name, "Flag");
    EXPECT_EQ(copy.tag, "Flag");
    EXPECT_EQ(copy.parent, &pool);
    EXPECT_EQ(copy.transform.localPosition, (Vec3{2, 3}));
    EXPECT_EQ(copy.transform.localScale, (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(copy.transform.localEulerAngles, (Vec3{0, 0, 90}));
    ASSERT_EQ(copy.childCount(), 2);
    EXPECT_EQ(copy.GetChild(0)->name, "Glow");
    EXPECT_NE(copy.GetChild(0)->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_FALSE(copy.GetChild(1)->activeSelf());

    Counter* copied = copy.GetComponent<Counter>();
    // Stops the test here if the copy shares the original's behaviour, since the checks that
    // follow would then compare an object with itself.
    ASSERT_NE(copied, &counter);
    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->gameObject, &copy);
    // Growing the copy's vector to three entries must leave the original's at two.
    copied->history.push_back(3);
    EXPECT_EQ(counter.history.size(), 2u);
    EXPECT_EQ(copy.GetComponent<Collider2D>()->radius, 0.4f);
    // Writes 1 to the copy's material only; the original has to go on reading 0.25.
    copy.GetComponent<SpriteRenderer>()->material.SetFloat("_DissolveAmount", 1);
    EXPECT_EQ(item.GetComponent<SpriteRenderer>()->material.GetFloat("_DissolveAmount"), 0.25f)
        << "each renderer keeps its own material";
}

TEST_F(InstantiateDestroyTest, CopiesOfBehavioursStartFreshAndCallTheirOwnOperations) {
    GameObject& original = scene.CreateObject("car");
    original.AddComponent<Recorder>(journal, "car");
    auto& counter = original.AddComponent<Counter>();
    scene.Begin();
    Step();
    // Bumped before the copy is made, so the copy takes over the value 1 and any later difference
    // comes from its own call.
    counter.Bump();
    journal.clear();

    GameObject& copy = scene.Instantiate(original, nullptr);
    // Awake and enable run inside Instantiate, while start waits for the next step.
    EXPECT_EQ(journal, (Journal{"car:awake", "car:enable"}));
    journal.clear();
    Step();
    // The copy carries the name "car" as well, so the entries of the two look alike. There is one
    // start, the copy's, as the original started earlier. Both updates come before both late
    // steps.
    EXPECT_EQ(journal, (Journal{"car:start", "car:update", "car:update", "car:late", "car:late"}));

    Counter* copied = copy.GetComponent<Counter>();
    copied->Invoke(&Counter::Bump, 0);
    Step();
    // The copy began at 1 and its delayed Bump makes 2. A call still bound to the original would
    // leave 1 here and 2 there.
    EXPECT_EQ(copied->value, 2);
    EXPECT_EQ(counter.value, 1) << "the copy's delayed call acts on the copy";
}

TEST_F(InstantiateDestroyTest, ACopyOfASwitchedOffTemplateWaitsUntilSwitchedOn) {
    GameObject& original = scene.CreateObject("template");
    original.AddComponent<Recorder>(journal, "t");
    // Switched off before Begin, so the template never wakes and the journal stays empty until the
    // copy is switched on.
    original.SetActive(false);
    scene.Begin();
    GameObject& copy = scene.Instantiate(original, nullptr);
    Step();
    EXPECT_TRUE(journal.empty());
    copy.SetActive(true);
    Step();
    // Awake and enable were held back too, so switching on brings the whole sequence, and only
    // once, as the template is still off.
    EXPECT_EQ(journal, (Journal{"t:awake", "t:enable", "t:start", "t:update", "t:late"}));
}

// A clip that makes `call` at its start, played from the default state.
AnimatorControllerPtr MarkingController(std::function<void()> call) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // Looping keeps the clip running after its first second, so the animator still has something
    // to play when its object is destroyed.
    clip->loop = true;
    clip->events = {{0, std::move(call)}};
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Loop", clip}};
    c->defaultState = "Loop";
    return c;
}

TEST_F(InstantiateDestroyTest, ADestroyedObjectStaysInMemoryAndTakesPartInNothing) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& below = canvas.AddChild("below");
    below.AddComponent<RectTransform>();
    below.AddComponent<UIImage>();
    below.AddComponent<Recorder>(journal, "below");
    // Added after "below" and so drawn over it: while it lives, it is the one in the way of a
    // press at this point.
    GameObject& doomed = canvas.AddChild("doomed");
    doomed.AddComponent<RectTransform>();
    doomed.AddComponent<UIImage>();
    doomed.AddComponent<Collider2D>();
    Animator& animator = doomed.AddComponent<Animator>();
    Recorder& r = doomed.AddComponent<Recorder>(journal, "doomed");
    animator.controller = MarkingController(r.Marks("animated"));
    doomed.AddChild("part").AddComponent<Recorder>(journal, "part");
    GameObject& partner = scene.CreateObject("partner");
    partner.AddComponent<Collider2D>();
    partner.SetActive(false);
    scene.Begin();
    Step();
    // Still pending when the object is destroyed, as is the routine below, so both have something
    // to lose.
    r.Invoke(&Recorder::Delayed, 0.25f);
    // The recorder comes in as a parameter, not a capture. A coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, which here is a temporary gone after this
    // statement.
    r.StartCoroutine([](Recorder& self) -> Routine {
        for (;;) {
            co_await WaitFrame();
            self.Note("routine");
        }
    }(r));
    journal.clear();

    scene.Destroy(&doomed);
    // The second call must have no effect: the journal below holds one disable for each behaviour,
    // parent before child.
    scene.Destroy(&doomed);
    EXPECT_EQ(journal, (Journal{"doomed:disable", "part:disable"}));
    journal.clear();
    // Switched on only now, so a collider still taking part would report a new contact in the
    // steps that follow.
    partner.SetActive(true);
    scene.pointers().Press(0, {960, 540});
    Steps(3);

    EXPECT_TRUE(EntriesOf(journal, "doomed:").empty()) << ::testing::PrintToString(journal);
    EXPECT_TRUE(EntriesOf(journal, "part:").empty());
    EXPECT_EQ(EntriesOf(journal, "below:down").size(), 1u) << "the press goes through to what is below";
    // The reference is still good to read after the destroy and the steps; the object keeps its
    // name but can no longer be found by it.
    EXPECT_EQ(doomed.name, "doomed");
    EXPECT_TRUE(doomed.IsDestroyed());
    EXPECT_FALSE(doomed.activeInHierarchy());
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_EQ(scene.Find("part"), nullptr);
    // Only "below" is left, so the destroyed object has also gone from its parent's children.
    EXPECT_EQ(canvas.childCount(), 1);
    EXPECT_EQ(scene.RunningRoutines(), 0);
    // The behaviours can no longer be reached through the object, even though the object itself
    // can still be read.
    EXPECT_EQ(doomed.GetComponent<Recorder>(), nullptr);
}

}  // namespace
}  // namespace mr::test
