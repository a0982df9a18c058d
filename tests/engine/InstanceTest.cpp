// The single-instance slot: taken when empty or when its object was destroyed, never cleared otherwise.
#include <memory>

#include "SceneTest.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace mr::test {
namespace {

// A manager that registers itself when created.
class Manager : public Cloneable<Manager, Behaviour> {
public:
    // Static, so it is shared by every scene and carries over from test to test. SetUp empties it
    // for that reason.
    static inline Manager* instance = nullptr;   // the single manager
    bool registered = false;                     // whether this one took the slot
    // The slot is passed by reference so that it can be filled, and the result tells this manager
    // whether it got it.
    void Awake() override { registered = RegisterInstance(instance, this); }
};

class InstanceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Manager::instance = nullptr;
    }
    Manager& Add(Scene& s, const std::string& name) { return s.CreateObject(name).AddComponent<Manager>(); }
};

TEST_F(InstanceTest, TheFirstObjectTakesTheSlotAndASecondOneIsNeverReached) {
    Manager& first = Add(scene, "first");
    Manager& second = Add(scene, "second");
    scene.Begin();
    EXPECT_EQ(Manager::instance, &first);
    EXPECT_TRUE(first.registered);
    EXPECT_FALSE(second.registered);
    first.gameObject->SetActive(false);
    // Once the scene has begun, a new component wakes as soon as it is added, so third has already
    // tried for the slot without a step.
    Manager& third = Add(scene, "third");
    EXPECT_EQ(Manager::instance, &first) << "switching off does not empty the slot";
    EXPECT_FALSE(third.registered);
}

TEST_F(InstanceTest, ADestroyedObjectStaysInTheSlotUntilANewObjectTakesIt) {
    Manager& first = Add(scene, "first");
    scene.Begin();
    scene.Destroy(first.gameObject);
    Step();
    // The address can still be compared and the object still inspected, because a destroyed object
    // keeps its memory while its scene lives.
    EXPECT_EQ(Manager::instance, &first) << "never cleared";
    Manager& next = Add(scene, "next");
    EXPECT_TRUE(next.registered);
    EXPECT_EQ(Manager::instance, &next);
}

TEST_F(InstanceTest, ADestroyedComponentOnALiveObjectAlsoGivesUpTheSlot) {
    Manager& first = Add(scene, "first");
    scene.Begin();
    // Only the component is destroyed here and its object lives on, so the slot has to judge the
    // manager itself, not just the object it sits on.
    first.gameObject->DestroyComponent(&first);
    Manager& next = Add(scene, "next");
    EXPECT_EQ(Manager::instance, &next);
}

TEST_F(InstanceTest, ASlotWhoseObjectWasFreedWithItsSceneReadsAsEmpty) {
    {
        auto old = std::make_unique<Scene>("old");
        Add(*old, "first");
        old->Begin();
        ASSERT_NE(Manager::instance, nullptr);
    }
    // The old scene has freed its manager at the end of the block. A pointer left in the slot
    // would dangle, and the next registration could not ask it whether it was destroyed.
    EXPECT_EQ(Manager::instance, nullptr);
    Manager& fresh = Add(scene, "fresh");
    scene.Begin();
    EXPECT_EQ(Manager::instance, &fresh);
}

}  // namespace
}  // namespace mr::test
