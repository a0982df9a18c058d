/*
 * Runs a state machine whose current state's clip is sampled onto objects and whose events call
 * back into game code. A step takes transitions, advances the time, applies the tracks, fires the
 * events passed, then tries transitions again and drops leftover triggers. Callbacks may enter
 * another state in the middle of a step, so the code compares the entry count before and after
 * firing and leaves a newly entered state's time alone. The fresh flag marks a state or loop pass
 * whose events at time 0 are still due.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

namespace {
// Gives GetCurrentStateName something lasting to refer to when there is no controller.
const std::string kNoState;

// Writes one channel of an object's colour (image, text and sprite alike).
void SetColorChannel(GameObject& o, AnimProperty p, float v) {
    auto apply = [&](Color& c) {
        switch (p) {
            case AnimProperty::ColorR: c.r = v; break;
            case AnimProperty::ColorG: c.g = v; break;
            case AnimProperty::ColorB: c.b = v; break;
            default: c.a = v; break;
        }
    };
    // No else here: an object with several of these components has each of them coloured.
    if (auto* i = o.GetComponent<UIImage>()) apply(i->color);
    if (auto* t = o.GetComponent<UIText>()) apply(t->color);
    if (auto* s = o.GetComponent<SpriteRenderer>()) apply(s->color);
}

void ApplyProperty(GameObject& o, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::PositionX: o.transform.localPosition.x = v; break;
        case AnimProperty::PositionY: o.transform.localPosition.y = v; break;
        case AnimProperty::AnchoredX:
            if (auto* rt = o.GetComponent<RectTransform>()) rt->anchoredPosition.x = v;
            break;
        case AnimProperty::AnchoredY:
            if (auto* rt = o.GetComponent<RectTransform>()) rt->anchoredPosition.y = v;
            break;
        case AnimProperty::ScaleX: o.transform.localScale.x = v; break;
        case AnimProperty::ScaleY: o.transform.localScale.y = v; break;
        case AnimProperty::Scale: o.transform.localScale.x = o.transform.localScale.y = v; break;
        case AnimProperty::Alpha:
            // A canvas group takes the alpha in place of the object's own colours, which then stay
            // as they are.
            if (auto* g = o.GetComponent<CanvasGroup>()) { g->alpha = v; break; }
            SetColorChannel(o, p, v);
            break;
        case AnimProperty::Active: o.SetActive(v > 0.5f); break;
        default: SetColorChannel(o, p, v); break;
    }
}
}  // namespace

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

const std::string& Animator::GetCurrentStateName() const {
    if (!current.empty()) return current;
    // Before the first step no state has been entered, so the default state that step will enter
    // is reported.
    return controller ? controller->defaultState : kNoState;
}

void Animator::EnsureState() {
    if (current.empty() && controller) EnterState(controller->defaultState);
}

void Animator::EnterState(const std::string& name) {
    // Counts entries rather than comparing names, so that re-entering the same state is noticed
    // too.
    ++entries;
    current = name;
    timeInState = 0;
    freshState = true;
}

void Animator::Play(const std::string& state) {
    EnterState(state);
    // Shows the pose at time 0 at once; the events at time 0 wait for the next Step.
    ApplyTracks();
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        if (c.kind == AnimatorCondition::Trigger && !triggers.count(c.parameter)) return false;
        if (c.kind == AnimatorCondition::If && !GetBool(c.parameter)) return false;
        if (c.kind == AnimatorCondition::IfNot && GetBool(c.parameter)) return false;
    }
    if (t.hasExitTime) {
        const AnimatorState* s = controller->FindState(current);
        float len = s && s->clip ? s->clip->length : 0;
        // With a clip of 2 s and an exit time of 0.75 the transition waits for 1.5 s in the state.
        // Without a clip the length is 0 and there is no wait.
        if (timeInState < t.exitTime * len) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    for (auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        // A transition from any state skips its own target, or it would restart that state for as
        // long as its conditions hold.
        if (t.from.empty() && t.to == current) continue;
        if (!ConditionsHold(t)) continue;
        // The first transition in list order that fits wins and uses up its triggers, so one
        // trigger does not drive a second hop.
        for (auto& c : t.conditions)
            if (c.kind == AnimatorCondition::Trigger) triggers.erase(c.parameter);
        EnterState(t.to);
        return true;
    }
    return false;
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState* s = controller->FindState(current);
    if (!s || !s->clip) return;
    const unsigned long entered = entries;
    for (auto& e : s->clip->events) {
        // The start of the span is excluded and its end included, so an event on the border of two
        // steps fires in the first one alone.
        bool due = (freshState && e.time <= 0) || (e.time > from && e.time <= to);
        if (!due) continue;
        if (e.call) e.call();
        if (entries != entered || !gameObject->activeInHierarchy()) return;   // a callback moved on
    }
}

void Animator::ApplyTracks() {
    if (!controller) return;
    const AnimatorState* s = controller->FindState(current);
    if (!s || !s->clip) return;
    for (auto& track : s->clip->tracks) {
        GameObject* target = track.path.empty() ? gameObject : gameObject->FindPath(track.path);
        if (target) ApplyProperty(*target, track.property, track.Sample(timeInState));
    }
}

// Each round of transitions stops after eight hops, so states whose conditions lead in a circle
// cannot hang the step.
void Animator::Step(float dt) {
    if (!controller || !gameObject) return;
    EnsureState();
    // Transitions on triggers and bools are taken before the clip moves on.
    for (int guard = 0; guard < 8 && TryTransitions(); ++guard) {}
    const unsigned long entered = entries;
    const AnimatorState* s = controller->FindState(current);
    float before = freshState ? -1.f : timeInState;
    float len = s && s->clip ? s->clip->length : 0;
    float step = dt * speed * (s ? s->speed : 1);
    timeInState += step;
    if (s && s->clip && s->clip->loop && len > 0 && timeInState > len) {
        // Fires what is left of this pass before the time wraps. With a length of 2 s and a time
        // of 2.5 s, events up to 2 fire here, the time becomes 0.5, and the call further down
        // fires those from 0 to 0.5.
        FireEvents(before, len);
        if (entries == entered) {
            timeInState -= len * float(int(timeInState / len));
            before = -0.0f;
            freshState = true;
        }
    }
    // A state entered from a callback keeps its own time and its events at time 0.
    if (entries == entered) {
        // The tracks go first, so callbacks see the object posed for this step.
        ApplyTracks();
        FireEvents(before, s && s->clip && !s->clip->loop ? std::min(timeInState, len + step) : timeInState);
        // If a callback entered a state, its flag must stay set for its own events at time 0.
        if (entries == entered) freshState = false;
    }
    // Leaving a state at the end of its clip.
    for (int guard = 0; guard < 8 && TryTransitions(); ++guard) {}
    triggers.clear();   // a trigger no transition could take is dropped
}

}  // namespace mr
