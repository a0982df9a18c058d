/*
 * Builds animator controllers in code, from clips of keyed tracks, timed calls and the transitions
 * between states. Small helpers make the clips and transitions, and each public builder joins them
 * into a new controller with a default state. Tracks find their targets by child path, so the
 * objects using a controller must have children of those names. Callers set triggers to change
 * state, and the calls in a clip let other code act at set moments.
 */
#include "scenes/PanelAnimations.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "menus/ReplayOnShow.h"

namespace mr {

namespace {
constexpr float kShrunk = 0.9f;
constexpr int kPulseBeats = 3;
// Three beats of 1.2 seconds make a pulse of 3.6 seconds.
constexpr float kPulseBeat = 1.2f;   // seconds

// A clip of the given tracks and events.
AnimationClipPtr Clip(const std::string& name, float length, std::vector<AnimTrack> tracks,
                      std::vector<AnimEvent> events = {}, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

// A transition taken on a trigger.
AnimatorTransition OnTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({AnimatorCondition::Trigger, trigger});
    return t;
}

// A transition taken when the state's clip has played.
AnimatorTransition AtEnd(const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1;
    return t;
}
}  // namespace

AnimatorControllerPtr PanelAnimations::ShowHide(float seconds, const std::string& scalePath,
                                                std::vector<AnimEvent> openEvents,
                                                std::vector<AnimEvent> closedEvents, bool withNoNextLevel) {
    auto hidden = Clip("Hidden", 0, {{"Body", AnimProperty::Active, {{0, 0}}}});
    // Body is switched on at time 0, while its alpha is still 0, so it appears through the fade
    // and not at full strength.
    auto open = Clip("Open", seconds,
                     {{"Body", AnimProperty::Active, {{0, 1}}},
                      {"Body", AnimProperty::Alpha, {{0, 0}, {seconds, 1}}},
                      {scalePath, AnimProperty::Scale, {{0, kShrunk}, {seconds, 1}}}},
                     std::move(openEvents));
    // A second "on" key just before the end holds Body on through the fade: for 0.2 seconds, on at
    // 0.198 and off at 0.2.
    float last = seconds * 0.99f;
    // Replaces the times the caller gave, so these calls fall on the key that switches Body off;
    // the opening calls keep their own times.
    for (AnimEvent& e : closedEvents) e.time = seconds;
    auto closed = Clip("Closed", seconds,
                       {{"Body", AnimProperty::Active, {{0, 1}, {last, 1}, {seconds, 0}}},
                        {"Body", AnimProperty::Alpha, {{0, 1}, {seconds, 0}}},
                        {scalePath, AnimProperty::Scale, {{0, 1}, {seconds, kShrunk}}}},
                       std::move(closedEvents));
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Hidden", hidden, 1}, {"Open", open, 1}, {"Closed", closed, 1}};
    // "Close" leads only out of "Open", so a panel that is hidden or already closed has no closing
    // to play.
    c->transitions = {OnTrigger("", "Open", "Open"), OnTrigger("Open", "Closed", "Close")};
    if (withNoNextLevel) {
        c->states.push_back({"NoNextLevel", Clip("NoNextLevel", 0, {{"Body", AnimProperty::Active, {{0, 0}}}}), 1});
        c->transitions.push_back(OnTrigger("", "NoNextLevel", "NoNextLevel"));
    }
    c->defaultState = "Hidden";
    return c;
}

AnimatorControllerPtr PanelAnimations::Click() {
    // Presses down to 90 % in 0.06 seconds and takes 0.1 to return. It must end at 1, as "Idle"
    // has no clip to restore the size.
    auto click = Clip("Click", 0.16f, {{"", AnimProperty::Scale, {{0, 1}, {0.06f, 0.9f}, {0.16f, 1}}}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", nullptr, 1}, {"Click", click, 1}};
    c->transitions = {OnTrigger("", "Click", "Click"), AtEnd("Click", "Idle")};
    c->defaultState = "Idle";
    return c;
}

AnimatorControllerPtr PanelAnimations::LoadingTransition(LoadingCalls calls) {
    const float end = kLoadLength;
    auto idle = Clip("Idle", 0, {{"Cover", AnimProperty::Active, {{0, 0}}}});
    // The logo and its line show only while the cover is opaque: never see-through over a panel below.
    const std::vector<AnimKey> whileCovered{{0, 0}, {kCoveredAt, 0}, {kCoveredAt + 0.04f, 1}, {0.56f, 1}, {0.6f, 0}, {end, 0}};
    // The cover is opaque from 0.35 to 0.6 seconds. The first two calls fall at 0.40 and 0.45,
    // inside that span, so the change of screen stays unseen. These times do not scale with
    // kLoadLength, so altering either means checking that order again.
    auto load = Clip("Load", end,
                     {{"Cover", AnimProperty::Active, {{0, 1}, {end * 0.99f, 1}, {end, 0}}},
                      {"Cover", AnimProperty::Alpha, {{0, 0}, {kCoveredAt, 1}, {0.6f, 1}, {end, 0}}},
                      {"Cover/Logo", AnimProperty::Alpha, whileCovered},
                      {"Cover/Loading", AnimProperty::Alpha, whileCovered}},
                     {{kCoveredAt + 0.05f, std::move(calls.covered)},
                      {kCoveredAt + 0.1f, std::move(calls.startLevel)},
                      {end, std::move(calls.ended)}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", idle, 1}, {"Load", load, 1}};
    // "Load" also leads to itself, so a trigger during a running transition starts it over.
    c->transitions = {OnTrigger("", "Load", "Load"), OnTrigger("Load", "Load", "Load"), AtEnd("Load", "Idle")};
    c->defaultState = "Idle";
    return c;
}

Animator& PanelAnimations::AddPulse(GameObject& object) {
    Animator& animator = object.AddComponent<Animator>();
    animator.controller = Pulse();
    auto& replay = object.AddComponent<ReplayOnShow>();
    replay.animator = &animator;
    // Taken from the controller, so the replayed state follows if Pulse renames it.
    replay.state = animator.controller->defaultState;
    return animator;
}

AnimatorControllerPtr PanelAnimations::Pulse() {
    // Three beats, then the object rests at its own size (a screen at rest costs no drawing).
    std::vector<AnimKey> beats{{0, 1}};
    // Each beat peaks halfway and returns to 1. Beat 0 peaks at 0.6 seconds and ends at 1.2; beat
    // 2 ends at 3.6, exactly the clip's length.
    for (int beat = 0; beat < kPulseBeats; ++beat) {
        beats.push_back({(float(beat) + 0.5f) * kPulseBeat, 1.06f});
        beats.push_back({float(beat + 1) * kPulseBeat, 1});
    }
    auto pulse = Clip("Pulse", kPulseBeats * kPulseBeat, {{"", AnimProperty::Scale, std::move(beats)}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Pulse", pulse, 1}};
    c->defaultState = "Pulse";
    return c;
}

}  // namespace mr
