// The fixed order of one frame, seen by one behaviour that takes part in every step.
#include <memory>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/contacts/Collider2D.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

Routine NoteNextFrame(Recorder& r) {
    // Runs inside StartCoroutine, before the next Step, which is why this entry comes first in the
    // expected journal.
    r.Note("routine first part");
    co_await WaitFrame();
    r.Note("routine");
}

// A controller that leaves "Idle" on the trigger "Go" for a clip making `call` at its start.
AnimatorControllerPtr GoController(std::function<void()> call) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    // The event stands at time 0, so it is due in the same frame in which the trigger starts the
    // clip.
    clip->events = {{0, std::move(call)}};
    auto c = std::make_shared<AnimatorController>();
    // "Idle" has no clip, so nothing is noted until the transition to "Go".
    c->states = {{"Idle", nullptr}, {"Go", clip}};
    c->transitions = {{"Idle", "Go", {{AnimatorCondition::Trigger, "Go"}}}};
    c->defaultState = "Idle";
    return c;
}

using FrameOrderTest = SceneTest;

TEST_F(FrameOrderTest, PointerThenContactsThenFrameStepsThenRoutinesAndDelayedCallsThenAnimatorsThenLateSteps) {
    Journal journal;
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& o = canvas.AddChild("r");
    o.AddComponent<RectTransform>();
    o.AddComponent<UIImage>();
    o.AddComponent<Collider2D>(Collider2D::Box({1, 1}));
    Animator& animator = o.AddComponent<Animator>();
    Recorder& r = o.AddComponent<Recorder>(journal, "r");
    // Set only after the Recorder is attached, because the clip's callback is made from it.
    animator.controller = GoController(r.Marks("animated"));
    GameObject& partner = scene.CreateObject("partner");
    partner.AddComponent<Collider2D>(Collider2D::Box({1, 1}));
    // The partner stays off through the first step, so the contact begins in the measured frame.
    partner.SetActive(false);
    scene.Begin();
    // Uses up the one-time start calls, which the clear then drops from the journal.
    Step();
    journal.clear();

    // The press only waits here: "r:down" is noted in Step, after the routine's first part,
    // although the routine is started later.
    scene.pointers().Press(0, {960, 540});
    partner.SetActive(true);
    o.GetComponent<Animator>()->SetTrigger("Go");
    // Even a delay of 0 does not call at once; the call comes in Step, after the routines.
    r.Invoke(&Recorder::Delayed, 0);
    r.StartCoroutine(NoteNextFrame(r));
    Step();
    EXPECT_EQ(journal, (Journal{"r:routine first part", "r:down", "r:contact partner", "r:update", "r:routine",
                                "r:delayed", "r:animated", "r:late"}));
}

}  // namespace
}  // namespace mr::test
