// Scene objects: names, tags, active flags, children by index, finding, transforms, components by type.
#include <algorithm>
#include <tuple>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

using SceneObjectTest = SceneTest;

// Turning by sine and cosine leaves small rounding errors, so each axis may be off by 1e-4. Where
// whole numbers must come out exact, the tests compare with EXPECT_EQ instead.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The expected result is root && middle && leaf, while activeSelf reports the leaf's own flag
// alone. In the second row the root is off: the leaf still says true of itself but is not active
// in the hierarchy.
TEST_F(SceneObjectTest, ActiveInHierarchyNeedsTheObjectAndEveryParentSwitchedOn) {
    struct Case {
        bool root, middle, leaf;
        bool leafActive;
    };
    for (Case c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                   Case{true, true, false, false}, Case{false, false, false, false}}) {
        // Each row builds its own scene, so flags set for one row cannot leak into the next.
        Scene s("s");
        GameObject& root = s.CreateObject("root");
        GameObject& middle = root.AddChild("middle");
        GameObject& leaf = middle.AddChild("leaf");
        root.SetActive(c.root);
        middle.SetActive(c.middle);
        leaf.SetActive(c.leaf);
        EXPECT_EQ(leaf.activeInHierarchy(), c.leafActive) << c.root << c.middle << c.leaf;
        EXPECT_EQ(leaf.activeSelf(), c.leaf);
    }
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderByIndex) {
    GameObject& car = scene.CreateObject("Car");
    car.AddChild("Windows");
    car.AddChild("Spoiler");
    car.AddChild("Plate");
    ASSERT_EQ(car.childCount(), 3);
    EXPECT_EQ(car.GetChild(0)->name, "Windows");
    EXPECT_EQ(car.GetChild(1)->name, "Spoiler");
    EXPECT_EQ(car.GetChild(2)->GetSiblingIndex(), 2);
    EXPECT_EQ(car.GetChild(1)->parent, &car);
    // Three children have the indexes 0 to 2. An index past either end gives null instead of
    // reading outside the list.
    EXPECT_EQ(car.GetChild(3), nullptr);
    EXPECT_EQ(car.GetChild(-1), nullptr);
}

// A name without a slash is searched for through the whole subtree. A path is followed child by
// child; asked of an object, it starts with the names of that object's children and leaves out its
// own.
TEST_F(SceneObjectTest, FindTakesTheFirstObjectOfANameDepthFirstOrAPath) {
    GameObject& screens = scene.CreateObject("Screens");
    GameObject& garage = screens.AddChild("Garage");
    GameObject& deepBuy = garage.AddChild("Panel").AddChild("Buy");
    GameObject& shallowBuy = screens.AddChild("Shop").AddChild("Buy");
    shallowBuy.tag = "Shop";
    // The match lies at Screens/Garage/Panel/Buy, one level deeper than Screens/Shop/Buy, so a
    // search level by level would return the other one.
    EXPECT_EQ(scene.Find("Buy"), &deepBuy) << "depth first: the garage's subtree comes first";
    EXPECT_EQ(scene.Find("Screens/Shop/Buy"), &shallowBuy);
    EXPECT_EQ(screens.Find("Garage/Panel/Buy"), &deepBuy);
    // A part that is missing midway fails the whole path, although objects called "Buy" exist
    // elsewhere.
    EXPECT_EQ(scene.Find("Screens/Nowhere/Buy"), nullptr);
    EXPECT_EQ(scene.Find("Nothing"), nullptr);
    EXPECT_EQ(scene.FindAll("Buy"), (std::vector<GameObject*>{&deepBuy, &shallowBuy}));
    EXPECT_EQ(scene.Find("Buy")->tag, "");
    EXPECT_EQ(scene.Find("Screens/Shop/Buy")->tag, "Shop");
}

// The expected position is the child's local position scaled by the parent, then turned by the
// parent, then moved by the parent's position. Angles are in degrees and count counter-clockwise.
// In the third row (1, 0) is scaled to (2, 0), turned by 90 to (0, 2) and moved by (2, 3) to (2,
// 5). The expected up is (0, 1) turned by the sum of both rotations, here 90, which gives (-1, 0).
struct TransformCase {
    Vec3 parentPosition;
    float parentRotation;
    Vec3 parentScale;
    Vec3 childLocal;
    float childRotation;
    Vec2 expectedWorld;
    Vec2 expectedUp;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case in words instead of
// raw bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << "parent turned " << c.parentRotation << ", child turned " << c.childRotation;
}

class TransformTest : public SceneTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, WorldPlacementComposesTheParentsPositionRotationAndScale) {
    const TransformCase& c = GetParam();
    GameObject& parent = scene.CreateObject("parent");
    parent.transform.localPosition = c.parentPosition;
    parent.transform.localEulerAngles = {0, 0, c.parentRotation};
    parent.transform.localScale = c.parentScale;
    GameObject& child = parent.AddChild("child");
    child.transform.localPosition = c.childLocal;
    child.transform.localEulerAngles = {0, 0, c.childRotation};
    ExpectNear(child.transform.position().xy(), c.expectedWorld);
    // Depth adds up the hierarchy, and setting it back lands on it.
    GameObject& grandchild = child.AddChild("grandchild");
    grandchild.transform.localPosition = {0, 0, 0.125f};
    // Compared exactly because the depths used are sums of binary fractions: the third row gives
    // -1.5 + 0.25 + 0.125 = -1.125. The depth scales are all 1, so nothing stretches them.
    EXPECT_EQ(grandchild.transform.position().z, c.parentPosition.z + c.childLocal.z + 0.125f);
    grandchild.transform.SetPosition({1, 1, 2});
    EXPECT_EQ(grandchild.transform.position().z, 2);
    ExpectNear(child.transform.up(), c.expectedUp);
    // The world turn is the plain sum and is not wrapped into 0 to 360: the last row expects -90,
    // not 270.
    EXPECT_NEAR(child.transform.eulerAngles().z, c.parentRotation + c.childRotation, 1e-4f);

    // Setting the world position back lands on the same local position.
    child.transform.SetPosition({7, -3, 0});
    ExpectNear(child.transform.position().xy(), {7, -3});
    // The world turn must read 45 whatever the parent's turn is, so under a parent turned by 90
    // the child's own turn has to make up the difference, 45 - 90 = -45.
    child.transform.SetEulerAngles({0, 0, 45});
    EXPECT_NEAR(child.transform.eulerAngles().z, 45, 1e-4f);
}

// The second row shows that a child's own turn changes its up but not its position. The last row
// fixes the order of scale and turn with an uneven scale: (0, 1) is stretched to (0, 3), turned by
// -90 to (3, 0) and moved to (2, -1). Turning first would leave the factor 3 on an axis that holds
// 0.
INSTANTIATE_TEST_SUITE_P(
    Placements, TransformTest,
    ::testing::Values(TransformCase{{0, 0}, 0, {1, 1, 1}, {3, 4}, 0, {3, 4}, {0, 1}},
                      TransformCase{{2, 3}, 0, {1, 1, 1}, {1, 0}, 90, {3, 3}, {-1, 0}},
                      TransformCase{{2, 3, -1.5f}, 90, {2, 2, 1}, {1, 0, 0.25f}, 0, {2, 5}, {-1, 0}},
                      TransformCase{{0, 0}, 180, {1, 1, 1}, {0, 1}, 90, {0, -1}, {1, 0}},
                      TransformCase{{-1, -1}, -90, {1, 3, 1}, {0, 1}, 0, {2, -1}, {1, 0}}), ::mr::test::ReadableCaseName());

// Computed through radians, the cosine of 90 degrees comes out as a tiny number other than 0, so
// exact equality holds only if quarter turns are treated apart. At 90 the car's (3, 4) becomes
// (-4, 3), and adding the maze's (10, 20) gives (6, 23).
TEST_F(SceneObjectTest, QuarterTurnsKeepWholeNumbersExact) {
    GameObject& maze = scene.CreateObject("maze");
    maze.transform.localPosition = {10, 20};
    GameObject& car = maze.AddChild("car");
    car.transform.localPosition = {3, 4};
    struct Case { float turn; Vec2 world; Vec2 up; };
    // Negative turns and turns beyond a full circle count as quarter turns too: -90 places the car
    // as 270 does, and 450 as 90 does.
    const Case cases[] = {{90, {6, 23}, {-1, 0}}, {180, {7, 16}, {0, -1}}, {270, {14, 17}, {1, 0}},
                          {-90, {14, 17}, {1, 0}}, {450, {6, 23}, {-1, 0}}};
    for (const Case& c : cases) {
        maze.transform.SetEulerAngles({0, 0, c.turn});
        // The angle is kept as given: 450 stays 450 here although it places things like 90.
        EXPECT_EQ(maze.transform.localEulerAngles.z, c.turn) << "a root's world turn is its own";
        const Vec2 world = car.transform.position().xy(), up = maze.transform.up();
        EXPECT_EQ(world.x, c.world.x) << c.turn;
        EXPECT_EQ(world.y, c.world.y) << c.turn;
        EXPECT_EQ(up.x, c.up.x) << c.turn;
        EXPECT_EQ(up.y, c.up.y) << c.turn;
    }
}

// lossyScale multiplies the scales axis by axis and ignores turns: x is 2 * 0.5 * 4 = 4 and y is 3
// * 2 * 1 = 6, although the board is turned by 90.
TEST_F(SceneObjectTest, ScalesMultiplyDownTheHierarchyAndAFlatParentGivesNoEndlessPosition) {
    GameObject& board = scene.CreateObject("board");
    board.transform.localScale = {2, 3, 1};
    board.transform.localEulerAngles = {0, 0, 90};
    GameObject& panel = board.AddChild("panel");
    panel.transform.localScale = {0.5f, 2, 1};
    GameObject& mark = panel.AddChild("mark");
    mark.transform.localScale = {4, 1, 1};
    ExpectNear(mark.transform.lossyScale(), {4, 6});

    // With the turn cleared, each axis can be checked by itself. SetPosition divides by the
    // parents' scales, so y becomes 8 / (2 * 2) = 2, while x, whose scale is 0, is set to 0
    // instead of infinity.
    board.transform.localEulerAngles = {};
    board.transform.localScale = {0, 2, 1};   // folded flat, as a closing animation does
    mark.transform.SetPosition({5, 8});
    EXPECT_EQ(mark.transform.localPosition.x, 0) << "no division by a zero scale";
    EXPECT_FLOAT_EQ(mark.transform.localPosition.y, 2);
    // The same with the axes swapped: x is 5 / (2 * 0.5) = 5 and y falls back to 0.
    board.transform.localScale = {2, 0, 1};
    mark.transform.SetPosition({5, 8});
    EXPECT_FLOAT_EQ(mark.transform.localPosition.x, 5);
    EXPECT_EQ(mark.transform.localPosition.y, 0);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPositionAndFollowsTheNewParentsActiveFlag) {
    std::vector<std::string> journal;
    GameObject& shelf = scene.CreateObject("shelf");
    shelf.transform.localPosition = {10, 0};
    shelf.SetActive(false);
    GameObject& item = scene.CreateObject("item");
    item.transform.localPosition = {3, 4};
    item.AddComponent<Recorder>(journal, "item");
    // The scene has to begin first so that the item is already enabled; only then does moving it
    // under the inactive shelf count as a change. The entries of the beginning itself are dropped.
    scene.Begin();
    journal.clear();

    item.SetParent(&shelf);
    ExpectNear(item.transform.position().xy(), {3, 4});
    // The local position is worked out anew to keep the world position: 3 - 10 = -7 on x, with y
    // unchanged.
    ExpectNear(item.transform.localPosition.xy(), {-7, 4});
    EXPECT_EQ(shelf.GetChild(0), &item);
    EXPECT_FALSE(item.activeInHierarchy());
    item.SetParent(nullptr);
    // A null parent makes the item a root again, placed after the existing roots.
    EXPECT_EQ(scene.Roots().back().get(), &item);
    EXPECT_EQ(shelf.childCount(), 0) << "gone from the shelf";
    // Moving an object out of the roots and back must leave exactly one entry for it, and no empty
    // slot where its pointer was taken out.
    EXPECT_EQ(std::count_if(scene.Roots().begin(), scene.Roots().end(), [&](auto& r) { return r.get() == &item; }), 1);
    for (auto& root : scene.Roots()) EXPECT_NE(root.get(), nullptr);
    // The item's own flag never changed; both entries come from the parent's state. There is no
    // second awake, because moving an object does not start it afresh.
    EXPECT_EQ(journal, (std::vector<std::string>{"item:disable", "item:enable"}));
}

// GetComponent looks at the object alone, so the car has no Collider2D although two of its
// children do. The hidden child comes before the wheel, which is why passing true for inactive
// children changes the answer from the wheel's shape to the hidden one.
TEST_F(SceneObjectTest, ComponentsAreFoundByTypeOnTheObjectItsChildrenOrItsParents) {
    GameObject& car = scene.CreateObject("car");
    auto& body = car.AddComponent<SpriteRenderer>();
    GameObject& hidden = car.AddChild("hidden");
    auto& hiddenShape = hidden.AddComponent<Collider2D>();
    hidden.SetActive(false);
    GameObject& wheel = car.AddChild("wheel");
    auto& wheelShape = wheel.AddComponent<Collider2D>();
    auto& wheelRecorder = wheel.AddComponent<Recorder>();

    EXPECT_EQ(car.GetComponent<SpriteRenderer>(), &body);
    EXPECT_EQ(car.GetComponent<Collider2D>(), nullptr);
    EXPECT_EQ(car.GetComponentInChildren<Collider2D>(), &wheelShape) << "inactive children are passed over";
    EXPECT_EQ(car.GetComponentInChildren<Collider2D>(true), &hiddenShape);
    EXPECT_EQ(wheel.GetComponentInParent<SpriteRenderer>(), &body);
    // The Collider2D was attached to the wheel earlier but is not a Behaviour, so the Recorder is
    // the first match.
    EXPECT_EQ(wheel.GetComponent<Behaviour>(), &wheelRecorder) << "found by a base type too";
    wheel.DestroyComponent(&wheelShape);
    EXPECT_EQ(wheel.GetComponent<Collider2D>(), nullptr);
}

// Every lookup is asked before and after each change, so an answer kept from before a change shows.
TEST_F(SceneObjectTest, LookupsByTypeFollowComponentsAttachedAndDestroyed) {
    GameObject& car = scene.CreateObject("car");
    // Asks for a concrete type, a base type and a type derived from that base in one go, so each
    // change is checked against all three answers.
    auto ask = [&] { return std::tuple{car.GetComponent<Collider2D>(), car.GetComponent<Behaviour>(), car.GetComponent<Recorder>()}; };
    using Answer = std::tuple<Collider2D*, Behaviour*, Recorder*>;
    EXPECT_EQ(ask(), (Answer{nullptr, nullptr, nullptr}));
    auto& first = car.AddComponent<Collider2D>();
    EXPECT_EQ(ask(), (Answer{&first, nullptr, nullptr})) << "attached after a lookup that found none";
    // A second component of a type must not replace the first in the answer; it takes over only
    // once the first is destroyed.
    auto& second = car.AddComponent<Collider2D>();
    auto& recorder = car.AddComponent<Recorder>();
    EXPECT_EQ(ask(), (Answer{&first, &recorder, &recorder})) << "the first of a type, by base type too";
    car.DestroyComponent(&first);
    EXPECT_EQ(ask(), (Answer{&second, &recorder, &recorder})) << "the first destroyed: the next one";
    GameObject& copy = scene.Instantiate(car, nullptr);
    EXPECT_NE(copy.GetComponent<Collider2D>(), &second) << "a copy finds its own components";
    EXPECT_EQ(copy.GetComponent<Collider2D>()->gameObject, &copy);
    // The car is still read through its reference after this call, so the object has to stay in
    // memory for now while its components can no longer be found. No frame is stepped in between.
    scene.Destroy(&car);
    EXPECT_EQ(ask(), (Answer{nullptr, nullptr, nullptr})) << "the object destroyed";
}

}  // namespace
}  // namespace mr::test
