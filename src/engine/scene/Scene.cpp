/*
 * Keeps the object tree and plays its frames. Components enter and leave the three active lists
 * through List, when they are attached or destroyed or their object is switched on or off, and the
 * frame walks read those lists. Attach numbers rise with each component and bound the walks, so
 * late arrivals wait. Removal is deferred: destroyed objects move to the graveyard, while stopped
 * routines and spent delayed calls are marked dead and swept at the end of their own walk.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/contacts/Collider2D.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerRouter.h"
#include "engine/platform/Time.h"

namespace mr {

Scene::Scene(std::string n)
    : name(std::move(n)), contactSystem(std::make_unique<ContactSystem>()),
      pointerRouter(std::make_unique<PointerRouter>()),
      keyFocus(std::make_unique<KeyFocus>()) {}

// Coroutine frames are destroyed in the body, before any member goes, so the locals of a suspended
// routine can still reach the scene's objects.
Scene::~Scene() {
    for (auto& r : routines)
        if (r.handle) r.handle.destroy();
    routines.clear();
    isLive = false;
}

GameObject& Scene::CreateObject(const std::string& objectName) {
    roots.push_back(std::make_unique<GameObject>(objectName, this));
    return *roots.back();
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        // "Menu/Panel/Play" splits into the root name "Menu" and the rest "Panel/Play"; when one
        // root of that name lacks the rest, the next root of the same name is tried.
        std::string first = nameOrPath.substr(0, nameOrPath.find('/'));
        for (auto& r : roots)
            if (r->name == first && !r->IsDestroyed())
                if (GameObject* o = r->FindPath(nameOrPath.substr(first.size() + 1))) return o;
        return nullptr;
    }
    for (auto& r : roots) {
        if (r->IsDestroyed()) continue;
        if (r->name == nameOrPath) return r.get();
        if (GameObject* o = r->Find(nameOrPath)) return o;
    }
    return nullptr;
}

namespace {
void CollectNamed(GameObject& o, const std::string& n, std::vector<GameObject*>& out) {
    if (o.IsDestroyed()) return;
    if (o.name == n) out.push_back(&o);
    for (auto& ch : o.Children()) CollectNamed(*ch, n, out);
}
}  // namespace

std::vector<GameObject*> Scene::FindAll(const std::string& objectName) const {
    std::vector<GameObject*> out;
    for (auto& r : roots) CollectNamed(*r, objectName, out);
    return out;
}

// Copies name, tag, transform, flag and components of `from` into `to`, then the children.
void Scene::CopyInto(const GameObject& from, GameObject& to) {
    to.tag = from.tag;
    to.transform.localPosition = from.transform.localPosition;
    to.transform.localEulerAngles = from.transform.localEulerAngles;
    to.transform.localScale = from.transform.localScale;
    to.SetActiveFlagQuietly(from.active);
    for (auto& c : from.components)
        if (!c->IsDestroyed()) to.Attach(c->Clone());
    for (auto& ch : from.children) CopyInto(*ch, to.AddChild(ch->name));
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    bool wasSuppressed = suppressHooks;
    suppressHooks = true;
    GameObject& copy = parent ? parent->AddChild(original.name) : CreateObject(original.name);
    bool keepActive = original.active;
    CopyInto(original, copy);
    copy.SetActiveFlagQuietly(keepActive);
    suppressHooks = wasSuppressed;
    // The copy is switched on as a whole, once all its components and children exist. Before Begin
    // this is skipped, and Begin's walk reaches the copy if it is active.
    if (isLive && !suppressHooks && copy.activeInHierarchy()) copy.PropagateActivation(true);
    return copy;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    if (object->activeInHierarchy()) object->PropagateActivation(false);
    object->MarkDestroyed();
    auto& list = object->parent ? object->parent->children : roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
    if (it != list.end()) {
        // Moving the pointer out first keeps erase from deleting the object, which callers further
        // up the stack may still be using.
        graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

void Scene::OnComponentAttached(Component* c) {
    c->order = nextAttachOrder++;
    // Contacts are told in the order the shapes joined the scene.
    if (auto* col = dynamic_cast<Collider2D*>(c)) col->SetSceneOrder((unsigned long)c->order);
    if (c->gameObject->activeInHierarchy()) List(c, true);
    if (isLive && !suppressHooks && c->gameObject->activeInHierarchy()) c->OnAttached();
}

void Scene::OnComponentDestroyed(Component* c) {
    // The cast gives null for other components, which StopRoutines ignores. Delayed calls stay
    // queued, as RunDelayedCalls checks that the owner is alive.
    StopRoutines(dynamic_cast<Behaviour*>(c));
    List(c, false);
}

void Scene::OnActivationChanged(Component* c, bool active) { List(c, active); }

void Scene::List(Component* c, bool active) {
    if (active && c->IsDestroyed()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) active ? activeBehaviours.Add(b) : activeBehaviours.Remove(b);
    if (auto* col = dynamic_cast<Collider2D*>(c)) active ? activeColliders.Add(col) : activeColliders.Remove(col);
    if (auto* a = dynamic_cast<Animator*>(c)) active ? activeAnimators.Add(a) : activeAnimators.Remove(a);
}

namespace {
// By index: creation handlers may add components and objects while this runs.
void AwakeAll(GameObject& o) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    for (size_t i = 0; i < o.Components().size(); ++i) {
        Component* c = o.Components()[i].get();
        // Behaviours already awoken are passed over: those an earlier handler of this walk created
        // get their handlers at once, because Begin sets isLive first.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsDestroyed() && !b->awoken())
            b->OnObjectActivated();
        else if (!b && !c->IsDestroyed()) c->OnObjectActivated();
    }
    for (size_t i = 0; i < o.Children().size(); ++i) AwakeAll(*o.Children()[i]);
}
}  // namespace

void Scene::Begin() {
    if (isLive) return;
    isLive = true;
    // Every creation handler first; a behaviour's enable handler follows its own creation.
    for (size_t i = 0; i < roots.size(); ++i) AwakeAll(*roots[i]);
}

void Scene::Frame() {
    pointerRouter->Step(*this);
    contactSystem->Step(activeColliders.All());
    RunStartsAndUpdates();
    RunRoutines();
    RunDelayedCalls();
    RunAnimators();
    RunLateUpdates();
    keyFocus->Follow(*this);
}

// Components attached during a walk wait for the next frame, as in a walk over a list taken at its start.
void Scene::RunStartsAndUpdates() {
    // Taken once for both passes, so a behaviour attached by a start handler is not updated in
    // this frame either. All starts finish before the first update.
    const long end = nextAttachOrder;
    activeBehaviours.ForEach(end, [](Behaviour* b) {
        if (!b->IsDestroyed() && !b->started() && b->awoken() && b->IsActiveAndEnabled()) b->RunStart();
    });
    activeBehaviours.ForEach(end, [](Behaviour* b) {
        if (b->started() && b->IsActiveAndEnabled()) b->Update();
    });
}

void Scene::RunLateUpdates() {
    activeBehaviours.ForEach(nextAttachOrder, [](Behaviour* b) {
        if (b->started() && b->IsActiveAndEnabled()) b->LateUpdate();
    });
}

bool Scene::WaitIsOver(const RoutineWait& w) const {
    // A wait set in frame 7 ends in frame 8 at the earliest, even for zero seconds.
    if (Time::frameCount <= w.afterFrame) return false;
    switch (w.kind) {
        case RoutineWait::Frame: return true;
        case RoutineWait::ScaledSeconds: return Time::time >= w.until;
        case RoutineWait::RealSeconds: return Time::realtimeSinceStartup >= w.until;
    }
    return true;
}

long Scene::AddRoutine(Behaviour* owner, Routine::Handle handle) {
    long id = nextRoutineId++;
    routines.push_back({owner, handle, id});
    // The first part runs at once, up to the first wait.
    size_t index = routines.size() - 1;
    // Resuming may start further routines and make the vector reallocate, so the entry is looked
    // up again by index.
    handle.resume();
    // The routine ended without a wait or was stopped during its first part. The dead entry stays
    // for RunRoutines to sweep, as erasing it here would shift indexes in use there.
    if (handle.done() || routines[index].dead) {
        handle.destroy();
        routines[index].handle = {};
        routines[index].dead = true;
    }
    return id;
}

// Only marks, because a routine may stop itself and destroying a running coroutine is undefined.
// Ids start at 1, which leaves 0 free to mean all of the owner's routines.
void Scene::StopRoutines(Behaviour* owner, long id) {
    if (!owner) return;
    for (auto& r : routines)
        if (r.owner == owner && (id == 0 || r.id == id)) r.dead = true;
}

int Scene::RunningRoutines(const Behaviour* owner) const {
    int n = 0;
    for (auto& r : routines)
        if (!r.dead && (!owner || r.owner == owner)) ++n;
    return n;
}

void Scene::RunRoutines() {
    // Routines added during the walk have already run their first part and are left for the next
    // frame.
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        // The dead test must come first: a dead entry can hold an empty handle, which has no
        // promise to read.
        if (routines[i].dead || !WaitIsOver(routines[i].handle.promise().wait)) continue;
        Routine::Handle h = routines[i].handle;
        h.resume();
        if (h.done()) routines[i].dead = true;
    }
    for (auto& r : routines)
        if (r.dead && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](auto& r) { return r.dead; }),
                   routines.end());
}

// Called at time 5 in frame 100 with a delay of 2, it runs in the first frame after 100 whose
// scaled time is at least 7.
void Scene::AddDelayedCall(Behaviour* owner, std::function<void()> call, float delaySeconds) {
    delayedCalls.push_back({owner, std::move(call), Time::time + delaySeconds, Time::frameCount});
}

void Scene::CancelDelayedCalls(Behaviour* owner) {
    for (auto& d : delayedCalls)
        if (d.owner == owner) d.dead = true;
}

void Scene::RunDelayedCalls() {
    size_t n = delayedCalls.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, since the call may add others and reallocate the vector under the function being
        // run. It is taken at the entry's turn, so a cancellation by an earlier call still counts.
        DelayedCall d = delayedCalls[i];
        if (d.dead || Time::frameCount <= d.afterFrame || Time::time < d.until) continue;
        delayedCalls[i].dead = true;
        if (Component::IsAlive(d.owner) && d.call) d.call();
    }
    delayedCalls.erase(std::remove_if(delayedCalls.begin(), delayedCalls.end(), [](auto& d) { return d.dead; }),
                       delayedCalls.end());
}

void Scene::RunAnimators() {
    activeAnimators.ForEach(nextAttachOrder, [](Animator* a) {
        if (a->IsActiveAndEnabled()) a->Step(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    });
}

}  // namespace mr
