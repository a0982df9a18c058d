#pragma once
// A scene: the tree of objects and the fixed order of one frame
// (pointer events, contacts, frame steps, routines and delayed calls,
// animators, late frame steps; then the key focus follows what the frame
// changed). Drawing is done outside, by the painter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ActiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace mr {

class Behaviour;
class Collider2D;
class Animator;
class ContactSystem;
class PointerRouter;
class KeyFocus;

class Scene {
public:
    std::string name;   // "Loading", "Main", ...

    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Makes a new root object.
    GameObject& CreateObject(const std::string& objectName);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    std::vector<std::unique_ptr<GameObject>>& RootsMutable() { return roots; }
    // First object (depth-first over the roots) of that name, or by path "Root/Child".
    GameObject* Find(const std::string& nameOrPath) const;
    // Every object of that name, in depth-first order.
    std::vector<GameObject*> FindAll(const std::string& objectName) const;

    // A deep copy of `original` under `parent` (nullptr: a root), with copies of its components.
    GameObject& Instantiate(const GameObject& original, GameObject* parent);
    // Removes an object and its subtree from play; the memory stays valid until the scene ends.
    void Destroy(GameObject* object);

    // Runs the creation handler of every behaviour of the active objects, each followed by its
    // enable handler; start handlers come with the first frame. From now on objects switched on
    // get their handlers at once.
    void Begin();
    bool live() const { return isLive; }
    // A number no other scene of this process has had (an address may come again, this does not).
    long serial() const { return serialNumber; }

    // One frame after the clock has advanced (Time::Advance).
    void Frame();

    ContactSystem& contacts() { return *contactSystem; }
    PointerRouter& pointers() { return *pointerRouter; }
    // Where the keys and the pad stand on the screen.
    KeyFocus& focus() { return *keyFocus; }
    const KeyFocus& focus() const { return *keyFocus; }
    // The animators on active objects, in attach order.
    const std::vector<Animator*>& animators() const { return activeAnimators.All(); }
    // How many components one frame walks: the behaviours, shapes and animators on active objects.
    size_t FrameWalkSize() const {
        return activeBehaviours.All().size() + activeColliders.All().size() + activeAnimators.All().size();
    }

    // Timed routines and delayed calls, owned by behaviours.
    long AddRoutine(Behaviour* owner, Routine::Handle handle);
    void StopRoutines(Behaviour* owner, long id = 0);
    int RunningRoutines(const Behaviour* owner = nullptr) const;
    void AddDelayedCall(Behaviour* owner, std::function<void()> call, float delaySeconds);
    void CancelDelayedCalls(Behaviour* owner);

    // Bookkeeping from GameObject.
    void OnComponentAttached(Component* c);
    void OnComponentDestroyed(Component* c);
    // A component's object became active / inactive in the hierarchy.
    void OnActivationChanged(Component* c, bool active);

private:
    struct RunningRoutine {
        Behaviour* owner;
        Routine::Handle handle;
        long id;
        bool dead = false;
    };
    struct DelayedCall {
        Behaviour* owner;
        std::function<void()> call;
        double until;
        long afterFrame;
        bool dead = false;
    };

    void RunStartsAndUpdates();
    void RunRoutines();
    void RunDelayedCalls();
    void RunAnimators();
    void RunLateUpdates();
    bool WaitIsOver(const RoutineWait& w) const;
    void CopyInto(const GameObject& from, GameObject& to);
    void Register(GameObject& subtree);
    // Puts a component into / takes it out of the list of active ones of its kind.
    void List(Component* c, bool active);

    static inline long scenesMade = 0;   // scenes constructed so far
    long serialNumber = ++scenesMade;
    bool isLive = false;
    bool suppressHooks = false;   // while a clone is being built: no hooks yet
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    // The components a frame walks, only those on active objects: the frame's cost follows
    // what is in play, not everything the scene has built.
    ActiveList<Behaviour> activeBehaviours;
    ActiveList<Collider2D> activeColliders;
    ActiveList<Animator> activeAnimators;
    long nextAttachOrder = 0;   // the next component's place in attach order
    std::vector<RunningRoutine> routines;
    std::vector<DelayedCall> delayedCalls;
    long nextRoutineId = 1;
    std::unique_ptr<ContactSystem> contactSystem;
    std::unique_ptr<PointerRouter> pointerRouter;
    std::unique_ptr<KeyFocus> keyFocus;
};

}  // namespace mr
