/*
 * Keeps one control focused for keys and pad by asking the live scene which controls a tap would
 * reach. Controls gathers them by hit-testing each one's centre, and Move and Pick choose among
 * them, mostly through ReadingOrder. Follow repairs the focus when the kept control fails that
 * same test. lastPlace outlives the control it was taken from, so a lost focus can land nearby;
 * TurnPage leaves its direction and list behind for the next Pick to use.
 */
#include "engine/ui/KeyFocus.h"

#include <functional>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ButtonRole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyAdjust.h"
#include "engine/ui/KeyScroll.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIButton.h"

namespace mr {

namespace {
// Whether a canvas group above `o` (or on it) turns its buttons off.
bool GroupAllowsClicks(const GameObject& o) {
    // One enabled, non-interactable group anywhere on the way up is enough; a disabled group is
    // passed over.
    for (const GameObject* p = &o; p; p = p->parent)
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled && !g->interactable) return false;
    return true;
}

bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= float(Screen::width) && p.y <= float(Screen::height); }

float SquaredDistance(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude(); }

// Whether `o` is `ancestor` or lies below it.
bool IsUnder(const GameObject& o, const GameObject* ancestor) {
    for (const GameObject* p = &o; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}
}  // namespace

bool KeyFocus::IsControl(const GameObject& o) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return false;
    for (auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        // The button test must come before the handler test: UIButton is itself a click and press
        // handler, so a non-interactable button would otherwise count as a control.
        if (auto* button = dynamic_cast<const UIButton*>(c.get()))
            return button->interactable && GroupAllowsClicks(o);
        if (dynamic_cast<const IPointerClickHandler*>(c.get()) || dynamic_cast<const IPointerDownHandler*>(c.get()) ||
            dynamic_cast<const IKeyAdjustHandler*>(c.get()))
            return true;
    }
    return false;
}

bool KeyFocus::ScreenRect(const GameObject& o, Rect& out) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return false;
    Rect r = rt->CanvasRect();
    auto* canvas = o.GetComponentInParent<Canvas>();
    float f = canvas ? canvas->ScaleFactor() : 1;
    // Canvas units become pixels: at a scale factor of 2, {10, 20, 100, 40} turns into {20, 40,
    // 200, 80}.
    out = {r.x * f, r.y * f, r.width * f, r.height * f};
    return true;
}

GameObject* KeyFocus::ControlAt(Scene& scene, Vec2 screen) {
    // The topmost hit may be a label or image inside a control, so the search climbs to the
    // nearest ancestor that is one.
    for (GameObject* o = PointerRouter::HitTest(scene, screen); o; o = o->parent)
        if (IsControl(*o)) return o;
    return nullptr;
}

std::vector<ReadingOrder::Place> KeyFocus::Controls(Scene& scene) {
    std::vector<ReadingOrder::Place> places;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (o.IsDestroyed() || !o.activeSelf()) return;
        Rect r;
        // The last test drops covered controls: under a dialog's backdrop the hit at the centre
        // leads to another object or to none. Children are visited whatever the outcome for their
        // parent.
        if (IsControl(o) && ScreenRect(o, r) && OnScreen(r.centre()) && ControlAt(scene, r.centre()) == &o)
            places.push_back({&o, r});
        for (auto& child : o.Children()) visit(*child);
    };
    for (auto& root : scene.Roots()) visit(*root);
    return places;
}

bool KeyFocus::FocusedReachable(Scene& scene) const {
    Rect r;
    // The same tests that Controls applies, for the focused object alone.
    return focused && IsControl(*focused) && ScreenRect(*focused, r) && OnScreen(r.centre()) &&
           ControlAt(scene, r.centre()) == focused;
}

GameObject* KeyFocus::MainOf(const std::vector<ReadingOrder::Place>& places) {
    GameObject* best = nullptr;
    int bestRank = 0;
    // On equal ranks the later place wins: ranks 1, 2, 2 give the second 2. The test on best lets
    // a first main button with a negative rank through.
    for (const auto& p : places)
        if (auto* role = p.object->GetComponent<ButtonRole>(); role && role->main && (!best || role->rank >= bestRank)) {
            best = p.object;
            bestRank = role->rank;
        }
    return best;
}

GameObject* KeyFocus::Pick(Scene& scene) const {
    std::vector<ReadingOrder::Place> places = Controls(scene);
    // Only controls under the turned list compete here, so a main button outside it can't take the
    // focus after a page turn. If none of them is reachable, the ordinary choice below applies.
    if (hasTurned && hasPlace) {
        // The next page comes in from below: its first row; the previous one from above: its last row.
        std::vector<ReadingOrder::Place> inList;
        for (const auto& p : places)
            if (IsUnder(*p.object, turnedList)) inList.push_back(p);
        if (!inList.empty()) {
            ReadingOrder::Rows rows = ReadingOrder::Of(inList);
            return ReadingOrder::NearestAcross(turned == Way::Up ? rows.back() : rows.front(), lastPlace.x).object;
        }
    }
    if (GameObject* main = MainOf(places)) return main;
    if (places.empty()) return nullptr;
    // With no earlier place to be near, the focus starts at the left of the top row.
    if (!hasPlace) return ReadingOrder::Of(places).front().front().object;
    const ReadingOrder::Place* best = nullptr;
    for (const auto& p : places)
        if (!best || SquaredDistance(p.rect.centre(), lastPlace) < SquaredDistance(best->rect.centre(), lastPlace))
            best = &p;
    return best->object;
}

void KeyFocus::Show(Scene& scene) {
    // Must be set before Follow, which returns at once while it is false.
    keysInUse = true;
    Follow(scene);
}

void KeyFocus::Hide() {
    keysInUse = false;
    focused = nullptr;
    // Forgetting the place makes the next Show start afresh instead of near the old spot.
    hasPlace = hasTurned = false;
}

void KeyFocus::Follow(Scene& scene) {
    if (!keysInUse) return;
    if (steering) {
        // Only what Enter would press shows (a hint's continue), the arrows being the car's.
        focused = MainOf(Controls(scene));
        return;
    }
    if (!FocusedReachable(scene)) {
        // Pick reads hasTurned, so it is cleared only afterwards; one page turn steers one pick,
        // and a later loss of focus is handled normally.
        focused = Pick(scene);
        hasTurned = false;
    }
    Rect r;
    if (focused && ScreenRect(*focused, r)) {
        // Refreshed on each call, so a control that moves is tracked and its last position is
        // known once it goes.
        lastPlace = r.centre();
        hasPlace = true;
    }
}

bool KeyFocus::TurnPage(Way way, const GameObject* to) {
    GameObject* list = FindHandlerObject<IKeyScrollHandler>(focused);
    if (!list) return false;
    if (to && IsUnder(*to, list)) return false;   // the step stays inside the list
    bool turned = false;
    // The handler call stands left of the ||, so each handler runs even after one has turned its
    // page. The local turned hides the member of that name, hence this-> below.
    ForEachHandler<IKeyScrollHandler>(list, [&](auto& h) { turned = h.OnKeyScroll(way == Way::Up ? -1 : 1) || turned; });
    if (turned) {
        this->turned = way;
        hasTurned = true;
        turnedList = list;
    }
    return turned;
}

bool KeyFocus::Move(Scene& scene, Way way) {
    // The first key press only reveals the focus and takes no step; the same goes for a press that
    // finds the focused control out of reach.
    if (!keysInUse || !FocusedReachable(scene)) {
        Show(scene);
        return focused != nullptr;
    }
    bool across = way == Way::Left || way == Way::Right;
    int step = way == Way::Left || way == Way::Up ? -1 : 1;
    if (across)
        for (auto& c : focused->Components())
            if (auto* slider = dynamic_cast<IKeyAdjustHandler*>(c.get()); slider && c->IsActiveAndEnabled()) {
                // The key is used up even if the value can't change further, so left and right
                // never leave an active slider; up and down do.
                slider->OnKeyAdjust(step);
                return true;
            }
    ReadingOrder::Rows rows = ReadingOrder::Of(Controls(scene));
    int row = 0, column = 0;
    if (!ReadingOrder::Find(rows, focused, row, column)) return false;
    const ReadingOrder::Place* to = nullptr;
    if (across) {
        // Left and right wrap between rows. With rows of 3 and 2 controls, Right from row 0,
        // column 2 gives c = 3 and goes to the front of row 1; Left from there gives c = -1 and
        // returns to the back of row 0.
        int c = column + step;
        if (c >= 0 && c < int(rows[size_t(row)].size())) to = &rows[size_t(row)][size_t(c)];
        else if (step < 0 && row > 0) to = &rows[size_t(row - 1)].back();
        else if (step > 0 && row + 1 < int(rows.size())) to = &rows[size_t(row + 1)].front();
    } else if (row + step >= 0 && row + step < int(rows.size())) {
        float x = rows[size_t(row)][size_t(column)].rect.centre().x;
        to = &ReadingOrder::NearestAcross(rows[size_t(row + step)], x);
    }
    // Tried before focused changes, since TurnPage finds the list from it. With no row that way a
    // page may still turn. The focus stays put here; Follow picks again once the old control is
    // out of reach.
    if (!across && TurnPage(way, to ? to->object : nullptr)) return true;
    if (!to) return false;
    hasTurned = false;
    focused = to->object;
    lastPlace = to->rect.centre();
    return true;
}

}  // namespace mr
