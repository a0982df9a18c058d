// Animators: states chosen by triggers, bools and exit times; clips moving properties and making their
// events' calls at set times; playback speed; the current state's name.
#include <functional>
#include <memory>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Builds a clip from its parts. Tracks and events are taken by value and moved in, so a caller can
// pass temporaries or keep its own vector. With the defaults the clip moves nothing, makes no
// calls and plays once; pass `loop` to have it start over.
AnimationClipPtr Clip(float length, std::vector<AnimTrack> tracks = {}, std::vector<AnimEvent> events = {},
                      bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->length = length;
    c->loop = loop;
    c->tracks = std::move(tracks);
    c->events = std::move(events);
    return c;
}

// A condition met by a set trigger. Bool conditions are written out in the tests with `If` and
// `IfNot` in place of `Trigger`.
AnimatorCondition Trigger(const std::string& name) { return {AnimatorCondition::Trigger, name}; }

// A panel: "Closed" and "Open", moved between by the triggers "Open" and "Close".
AnimatorControllerPtr Panel() {
    // A fresh controller on each call, so two animators given a Panel() do not share one.
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Closed", Clip(0.5f)}, {"Open", Clip(0.5f)}};
    // Neither transition has an exit time, so the half-second clips hold nothing back: a trigger
    // moves the panel in the very next step, even 0.1 s into a clip.
    c->transitions = {{"Closed", "Open", {Trigger("Open")}}, {"Open", "Closed", {Trigger("Close")}}};
    c->defaultState = "Closed";
    return c;
}

// One panel with an animator and a recorder that writes to `journal`. The members are initialised
// in the order they are declared, so `journal` must stay above `recorder`, which takes it as an
// argument, and `panel` above the components added to it.
class AnimatorTest : public SceneTest {
protected:
    Journal journal;
    GameObject& panel = scene.CreateObject("panel");
    Animator& animator = panel.AddComponent<Animator>();
    Recorder& recorder = panel.AddComponent<Recorder>(journal, "panel");
    void SetUp() override {
        SceneTest::SetUp();
        scene.Begin();
        // Beginning the scene can write entries of its own to the journal. They are cleared so
        // that a test comparing the whole journal starts from an empty one.
        journal.clear();
    }
    // The journal without its lifecycle entries. The filter looks for "awake" and "enable"
    // anywhere in an entry, so an event mark holding either word would vanish too. Lines a test
    // pushes itself, such as "step 0", are kept.
    Journal Marks() const {
        Journal out;
        for (auto& e : journal)
            if (e.find("awake") == std::string::npos && e.find("enable") == std::string::npos) out.push_back(e);
        return out;
    }
};

TEST(AnimTrack, ValuesAreLinearBetweenKeysAndHeldBeforeTheFirstAndAfterTheLast) {
    // Two keys share the time 1.5, which makes a jump: the value climbs to 6 there and sets off
    // again from 10.
    AnimTrack track{"", AnimProperty::Active, {{0.5f, 2}, {1.5f, 6}, {1.5f, 10}, {2.5f, 0}}};
    struct Case { float t, value; };
    // Halfway from 0.5 to 1.5 the value is halfway from 2 to 6, so 4. At 1.5 exactly the earlier
    // key wins with 6, while at 2 the later one counts: halfway from 10 down to 0 is 5. Times 0
    // and 4 lie outside the keys and take the nearest key's value.
    const Case cases[] = {
        {0, 2},  {0.5f, 2}, {1, 4},  {1.25f, 5}, {1.5f, 6},   // the first of two keys at one time
        {2, 5},  {2.5f, 0}, {4, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(track.Sample(c.t), c.value, 1e-5f) << "at " << c.t;
    EXPECT_EQ(AnimTrack{}.Sample(1), 0) << "no keys";
}

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTheCurrentStateIsNamed) {
    animator.controller = Panel();
    EXPECT_EQ(animator.GetCurrentStateName(), "Closed") << "the default state before the first step";
    animator.SetTrigger("Open");
    animator.Step(0.1f);
    EXPECT_EQ(animator.GetCurrentStateName(), "Open");
    EXPECT_TRUE(animator.IsInState("Open"));
    // No trigger is set for this step. It shows that the state stays put once the trigger that led
    // to it is spent.
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Open")) << "a trigger is used up by its transition";
    animator.SetTrigger("Close");
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Closed"));
}

// Dropped on purpose, not latched: a latched "Close" would re-close a panel that was just opened.
TEST_F(AnimatorTest, ATriggerNoTransitionCanTakeIsDroppedAtTheEndOfTheStep) {
    animator.controller = Panel();
    animator.SetTrigger("Close");   // already closed: nothing can take it
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Closed"));
    animator.SetTrigger("Open");
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Open"));
    // One more step with nothing set: a Close still waiting from the start would find its
    // transition now that the panel is open.
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Open")) << "the old Close must not re-close the panel just opened";
}

TEST_F(AnimatorTest, BoolsHoldTransitionsUntilTheyHaveTheRightValue) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Hidden", nullptr}, {"Shown", nullptr}};
    // The two transitions test the same bool with opposite senses, so at each value one of the
    // states is at rest and the other is left.
    c->transitions = {{"Hidden", "Shown", {{AnimatorCondition::If, "Active"}}},
                      {"Shown", "Hidden", {{AnimatorCondition::IfNot, "Active"}}}};
    c->defaultState = "Hidden";
    animator.controller = c;
    EXPECT_FALSE(animator.GetBool("Active"));
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Hidden"));
    animator.SetBool("Active", true);
    EXPECT_TRUE(animator.GetBool("Active"));
    animator.Step(0.1f);
    // The second step matters: if taking the transition used the bool up, `IfNot` would now hold
    // and lead back to Hidden.
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Shown")) << "a bool stays set, unlike a trigger";
    animator.SetBool("Active", false);
    animator.Step(0.1f);
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionLeavesWhenTheClipHasPlayed) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Load", Clip(1)}, {"Idle", nullptr}};
    // No conditions, an exit time in use, and that exit time at 1, the end of the clip.
    AnimatorTransition done{"Load", "Idle", {}, true, 1};
    c->transitions = {done};
    c->defaultState = "Load";
    animator.controller = c;
    // Three steps of 0.25 reach 0.75, short of the end. The fourth lands on 1 exactly, since
    // quarters add up without rounding, and reaching the exit time is enough to leave.
    for (int i = 0; i < 3; ++i) animator.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Load"));
    animator.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ClipEventsMakeTheirCallsAtTheirTimesOnce) {
    auto c = std::make_shared<AnimatorController>();
    // The last event is listed after the one at time 1 but belongs at 0.5, so the calls must
    // follow the times and not the list. The two events that share 0.5 keep their listed order:
    // "swap", then "delayed".
    c->states = {{"Load", Clip(1, {}, {{0, recorder.Marks("begin")}, {0.5f, recorder.Marks("swap")},
                                       {1, recorder.Marks("end")}, {0.5f, [this] { recorder.Delayed(); }}})}};
    c->defaultState = "Load";
    animator.controller = c;
    for (int i = 0; i < 6; ++i) {
        journal.push_back("step " + std::to_string(i));
        animator.Step(0.25f);
    }
    // Step 0 covers 0 to 0.25 and includes the event at time 0. An event is called in the step
    // that reaches its time: 0.5 in step 1, 1 in step 3. Steps 4 and 5 stay empty because the clip
    // does not loop.
    EXPECT_EQ(journal, (Journal{"step 0", "panel:begin", "step 1", "panel:swap", "panel:delayed", "step 2",
                                "step 3", "panel:end", "step 4", "step 5"}));
}

TEST_F(AnimatorTest, PlaybackSpeedScalesTheClipsTime) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Load", Clip(1, {}, {{0.5f, recorder.Marks("half")}})}};
    c->defaultState = "Load";
    animator.controller = c;
    animator.speed = 2;
    // At speed 2 a step of 0.125 moves the clip by 0.25, so the event at 0.5 is due in the second
    // step, not the first.
    animator.Step(0.125f);
    EXPECT_TRUE(Marks().empty());
    animator.Step(0.125f);
    EXPECT_EQ(Marks(), (Journal{"panel:half"}));
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
}

TEST_F(AnimatorTest, ALoopingClipCallsItsEventsOnEveryRound) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Blink", Clip(1, {}, {{0.5f, recorder.Marks("blink")}}, true)}};
    c->defaultState = "Blink";
    animator.controller = c;
    // Twelve steps of 0.25 make three seconds, so three rounds of the one-second clip with one
    // blink in each.
    for (int i = 0; i < 12; ++i) animator.Step(0.25f);
    EXPECT_EQ(Marks(), (Journal{"panel:blink", "panel:blink", "panel:blink"}));
}

TEST_F(AnimatorTest, TracksMovePropertiesLinearlyBetweenKeysOnTheObjectAndItsChildren) {
    GameObject& badge = panel.AddChild("Badge");
    auto& rect = badge.AddComponent<RectTransform>();
    auto& image = badge.AddComponent<UIImage>();
    auto& group = panel.AddComponent<CanvasGroup>();
    GameObject& hint = panel.AddChild("Hint");
    auto c = std::make_shared<AnimatorController>();
    // An empty path means the animator's own object; a name leads to the child of that name. Both
    // Alpha tracks have different targets: the panel's goes to its canvas group, the badge's to
    // its image.
    c->states = {{"Show", Clip(1, {{"", AnimProperty::PositionX, {{0, 0}, {1, 10}}},
                                    {"", AnimProperty::Alpha, {{0, 0}, {1, 1}}},
                                    {"Badge", AnimProperty::AnchoredY, {{0, -100}, {0.5f, 0}}},
                                    {"Badge", AnimProperty::Scale, {{0, 1}, {1, 3}}},
                                    {"Badge", AnimProperty::Alpha, {{0, 1}, {1, 0}}},
                                    {"Hint", AnimProperty::Active, {{0, 0}, {0.5f, 1}}}})}};
    c->defaultState = "Show";
    animator.controller = c;
    // A quarter of the way in, AnchoredY is halfway to its key at 0.5, so -50, and Scale is 1 +
    // 0.25 * 2 = 1.5 on both axes.
    animator.Step(0.25f);
    EXPECT_FLOAT_EQ(panel.transform.localPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f) << "alpha goes to the canvas group when there is one";
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -50);
    EXPECT_FLOAT_EQ(badge.transform.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(badge.transform.localScale.y, 1.5f);
    EXPECT_FLOAT_EQ(image.color.a, 0.75f);
    // The track's linear value here is 0.5, halfway between its keys, and that must still leave
    // the hint inactive.
    EXPECT_FALSE(hint.activeSelf());
    animator.Step(0.5f);
    EXPECT_FLOAT_EQ(panel.transform.localPosition.x, 7.5f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0) << "held at the last key";
    EXPECT_TRUE(hint.activeSelf());
}

TEST_F(AnimatorTest, EveryPropertyATrackNamesIsTheOneItMoves) {
    GameObject& label = panel.AddChild("Label");
    auto& text = label.AddComponent<UIText>();
    auto& labelRect = label.AddComponent<RectTransform>();
    GameObject& car = panel.AddChild("Car");
    auto& sprite = car.AddComponent<SpriteRenderer>();
    // Pairs a track with a way to read the property back. `read` is a function because the value
    // must be taken after the step, not when the table is built.
    struct Case {
        const char* path;
        AnimProperty property;
        std::function<float()> read;
    };
    const Case cases[] = {
        {"Car", AnimProperty::PositionX, [&] { return car.transform.localPosition.x; }},
        {"Car", AnimProperty::PositionY, [&] { return car.transform.localPosition.y; }},
        {"Label", AnimProperty::AnchoredX, [&] { return labelRect.anchoredPosition.x; }},
        {"Label", AnimProperty::AnchoredY, [&] { return labelRect.anchoredPosition.y; }},
        {"Car", AnimProperty::ScaleX, [&] { return car.transform.localScale.x; }},
        {"Car", AnimProperty::ScaleY, [&] { return car.transform.localScale.y; }},
        {"Car", AnimProperty::ColorR, [&] { return sprite.color.r; }},
        {"Car", AnimProperty::ColorG, [&] { return sprite.color.g; }},
        {"Car", AnimProperty::ColorB, [&] { return sprite.color.b; }},
        {"Car", AnimProperty::Alpha, [&] { return sprite.color.a; }},
        {"Label", AnimProperty::ColorR, [&] { return text.color.r; }},
        {"Label", AnimProperty::Alpha, [&] { return text.color.a; }},
    };
    std::vector<AnimTrack> tracks;
    // Each track gets one key with a value of its own, from 0.05 for the first to 0.6 for the
    // twelfth. A track that moved a neighbour's property would then show up as a wrong number. A
    // single key holds for the whole clip, so the length of the step does not matter.
    for (size_t i = 0; i < std::size(cases); ++i)
        tracks.push_back({cases[i].path, cases[i].property, {{0, 0.05f * float(i + 1)}}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Show", Clip(1, tracks)}};
    c->defaultState = "Show";
    animator.controller = c;
    animator.Step(0.1f);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(cases[i].read(), 0.05f * float(i + 1)) << cases[i].path << " track " << i;
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartTheStateItLeadsToButASelfTransitionDoes) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Hidden", nullptr}, {"Open", Clip(1)}};
    // An empty source name stands for whatever state is current. "Again" names Open as both source
    // and target, which makes it a restart asked for by name.
    c->transitions = {{"", "Open", {Trigger("Open")}}, {"Open", "Open", {Trigger("Again")}}};
    c->defaultState = "Hidden";
    animator.controller = c;
    animator.SetTrigger("Open");
    animator.Step(0.25f);
    animator.Step(0.25f);
    ASSERT_TRUE(animator.IsInState("Open"));
    animator.SetTrigger("Open");
    animator.Step(0.25f);
    // Three steps of 0.25, all counted: the step that enters a state also plays the new clip by
    // its full length. The restart below ends at 0.25, not 0, for the same reason.
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f) << "a second Open while open plays on";
    animator.SetTrigger("Again");
    animator.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f) << "from the start again";
}

// A single step can pass through more than one transition, as the exit time test below shows. The
// trigger therefore has to be spent by the first one, or Off would go to On and straight back
// within the step.
TEST_F(AnimatorTest, ATriggerMovesOneStateEvenWhenTheNextTransitionWaitsOnTheSameTrigger) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Off", nullptr}, {"On", nullptr}};
    c->transitions = {{"Off", "On", {Trigger("Toggle")}}, {"On", "Off", {Trigger("Toggle")}}};
    c->defaultState = "Off";
    animator.controller = c;
    for (const char* expected : {"On", "Off", "On"}) {
        animator.SetTrigger("Toggle");
        animator.Step(0.1f);
        EXPECT_TRUE(animator.IsInState(expected)) << expected;
    }
}

TEST_F(AnimatorTest, AnExitTimeIsAShareOfTheClipAndAStateWithoutAClipLeavesAtOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Load", Clip(2)}, {"Pause", nullptr}, {"Idle", nullptr}};
    // The exit time is a fraction: 0.5 of the 2 s clip is 1 s, reached by the fourth step. Pause
    // has no clip to wait for, so its exit time of 1 counts as reached on arrival.
    c->transitions = {{"Load", "Pause", {}, true, 0.5f}, {"Pause", "Idle", {}, true, 1}};
    c->defaultState = "Load";
    animator.controller = c;
    for (int i = 0; i < 3; ++i) animator.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Load")) << "0.75 s of a 2 s clip";
    animator.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Idle")) << "half the clip played, and the clipless pause is left the same step";
}

TEST_F(AnimatorTest, AStatesOwnSpeedMultipliesTheAnimatorsSpeed) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Slow", Clip(4), 0.5f}};
    c->defaultState = "Slow";
    animator.controller = c;
    animator.speed = 3;
    animator.Step(0.5f);
    // 0.5 s times the state's 0.5 times the animator's 3 is 0.75, well inside the 4 s clip.
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f);
}

TEST_F(AnimatorTest, ALoopingClipStartsEachRoundFromItsFirstKeyAndItsEventsAtTimeZero) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Pulse", Clip(1, {{"", AnimProperty::PositionX, {{0, 0}, {1, 10}}}},
                                {{0, recorder.Marks("start")}, {0.1f, recorder.Marks("tick")},
                                 {1, recorder.Marks("end")}},
                                true)}};
    c->defaultState = "Pulse";
    animator.controller = c;
    for (int i = 0; i < 6; ++i) {
        journal.push_back("step " + std::to_string(i));
        animator.Step(0.25f);
    }
    // Step 3 lands on time 1 exactly and still belongs to the old round: it calls "end" but not
    // yet "start". The new round's event at time 0 comes with step 4.
    EXPECT_EQ(Marks(), (Journal{"step 0", "panel:start", "panel:tick", "step 1", "step 2", "step 3", "panel:end",
                                "step 4", "panel:start", "panel:tick", "step 5"}));
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(panel.transform.localPosition.x, 5);
    journal.clear();
    // From 0.5 this reaches 2.75, past two round ends, and leaves 0.75. The events are called for
    // one wrap, not for both, so a long step does not pile up calls.
    animator.Step(2.25f);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f) << "a long step wraps by whole rounds";
    EXPECT_EQ(Marks(), (Journal{"panel:end", "panel:start", "panel:tick"})) << "the round's end, then the new round";
}

TEST_F(AnimatorTest, ALongStepThroughALongLoopKeepsOnlyTheTimePastItsLastWholeRound) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Spin", Clip(2, {}, {}, true)}};
    c->defaultState = "Spin";
    animator.controller = c;
    // 4.5 s holds two whole rounds of 2 s, leaving 0.5. Taking off a single round would leave 2.5,
    // beyond the clip's end.
    animator.Step(4.5f);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerHoldsStill) {
    animator.Step(0.25f);
    EXPECT_EQ(animator.GetCurrentStateName(), "");
    EXPECT_EQ(animator.stateTime(), 0);
}

TEST_F(AnimatorTest, PlayJumpsToAStateWithItsClipFromTheStart) {
    animator.controller = Panel();
    // Gives Closed some played time first, so that the zero below shows Play resetting it.
    animator.Step(0.3f);
    animator.Play("Open");
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(animator.stateTime(), 0);
}

TEST_F(AnimatorTest, PlayShowsTheStatesFirstKeysAtOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", nullptr}, {"Pop", Clip(1, {{"", AnimProperty::Scale, {{0, 0.9f}, {1, 1}}}})}};
    c->defaultState = "Idle";
    animator.controller = c;
    // Play itself must apply the keys at time 0; otherwise the object would keep its old scale
    // until the next step.
    animator.Play("Pop");
    EXPECT_FLOAT_EQ(panel.transform.localScale.x, 0.9f) << "before the next step";
}

TEST_F(AnimatorTest, AStateEnteredFromAClipEventStillCallsItsEventsAtTimeZero) {
    auto c = std::make_shared<AnimatorController>();
    // The event changes the state while the animator is still inside its own Step, so the rest of
    // that step must cope with a different current clip. Second's event at time 0 must be neither
    // lost in the change nor called twice over the three steps.
    c->states = {{"First", Clip(1, {}, {{0.25f, [this] { animator.Play("Second"); }}})},
                 {"Second", Clip(1, {}, {{0, recorder.Marks("second begins")}})}};
    c->defaultState = "First";
    animator.controller = c;
    for (int i = 0; i < 3; ++i) animator.Step(0.25f);
    EXPECT_TRUE(animator.IsInState("Second"));
    EXPECT_EQ(Marks(), (Journal{"panel:second begins"}));
}

// The call a panel's event makes to a behaviour: only while the behaviour is active and enabled, never once
// it is gone.
TEST_F(AnimatorTest, AnEventsCallReachesItsBehaviourOnlyWhileItIsEnabledAndThere) {
    struct Target : Cloneable<Target, Behaviour> {
        int calls = 0;
        void Hit() { ++calls; }
    };
    Target& target = panel.AddComponent<Target>();
    auto c = std::make_shared<AnimatorController>();
    // A looping one-second clip with its event at time 0: after the first 0.1 s, each 1 s step
    // wraps once and makes the event due once. A count that stays the same therefore means the
    // call was held back, not that no event was due.
    c->states = {{"Go", Clip(1, {}, {{0, CallWhileEnabled(target, &Target::Hit)}}, true)}};
    c->defaultState = "Go";
    animator.controller = c;
    animator.Step(0.1f);
    EXPECT_EQ(target.calls, 1);
    // The animator stays enabled and goes on playing, so it is the target's own state that stops
    // the call.
    target.SetEnabled(false);
    animator.Step(1);
    EXPECT_EQ(target.calls, 1) << "a disabled behaviour is not called";
    target.SetEnabled(true);
    animator.Step(1);
    EXPECT_EQ(target.calls, 2);
    panel.DestroyComponent(&target);   // kept in memory, out of the scene
    animator.Step(1);
    EXPECT_EQ(target.calls, 2) << "a behaviour that is gone is not called";
}

TEST_F(AnimatorTest, AnUnscaledAnimatorPlaysWhileTheGameIsHeldStillAndAScaledOneWaits) {
    GameObject& other = scene.CreateObject("other");
    auto& scaled = other.AddComponent<Animator>();
    scaled.controller = Panel();
    animator.controller = Panel();
    animator.unscaledTime = true;
    Time::timeScale = 0;
    // Time comes from the scene's steps here, not from a length handed to Step. Two steps bring
    // the unscaled animator to 0.5, while a time scale of 0 leaves the other where it began.
    Steps(2);
    EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(scaled.stateTime(), 0);
}

}  // namespace
}  // namespace mr::test
