// Trigger contacts: overlaps of boxes and circles begin contacts that reach both objects' behaviours.
#include <algorithm>
#include <functional>
#include <limits>

#include "Recorder.h"
#include "SceneTest.h"
#include "engine/contacts/Collider2D.h"
#include "engine/platform/Random.h"
#include "support/CaseNames.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// Checks which trigger contacts a scene reports, to whom and in what order. Objects carry a
// collider and a behaviour that writes down what reaches it; a test moves or switches them, calls
// Step and compares the entries. Handlers run during Step: first the exits of pairs that moved
// apart, then the enters of pairs that came together, in the order the shapes joined the scene,
// with the earlier shape of a pair told first. The crowd tests take Collider2D::Overlap as their
// reference, and OverlapTest checks that function by itself.
class ContactTest : public SceneTest {
protected:
    Journal journal;
    // A root object at `at` with a trigger shape and a recorder.
    GameObject& Add(const std::string& objectName, Collider2D shape, Vec2 at) {
        GameObject& o = scene.CreateObject(objectName);
        o.transform.localPosition = at;
        o.AddComponent<Collider2D>(shape);
        o.AddComponent<Recorder>(journal, objectName);
        return o;
    }
    // Only the contact entries.
    Journal Contacts() const { return Entries({":contact"}); }
    // Only the exit entries.
    Journal Exits() const { return Entries({":exit"}); }
    // The contact and exit entries, in the order they came.
    Journal ContactsAndExits() const { return Entries({":contact", ":exit"}); }
    // Keeps the journal's order, so exits and contacts can be compared with each other. An entry
    // is added once per kind it contains; the kinds passed here do not occur together in one
    // entry.
    Journal Entries(std::initializer_list<const char*> kinds) const {
        Journal out;
        for (auto& e : journal)
            for (const char* kind : kinds)
                if (e.find(kind) != std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(ContactTest, ABeginningOverlapReachesTheBehavioursOfBothObjectsOnce) {
    Add("car", Collider2D::Box({0.8f, 0.8f}), {0, 0});
    GameObject& flag = Add("flag", Collider2D::Circle(0.3f), {3, 0});
    scene.Begin();
    Step();
    EXPECT_TRUE(Contacts().empty());
    // The box reaches x = 0.4 and the circle now begins at 0.5 - 0.3 = 0.2, so they overlap. Three
    // steps of staying there must still give one entry per object.
    flag.transform.localPosition = {0.5f, 0};
    Steps(3);
    EXPECT_EQ(Contacts(), (Journal{"car:contact flag", "flag:contact car"}));
}

TEST_F(ContactTest, LeavingAndComingBackBeginsANewContact) {
    Add("car", Collider2D::Box({1, 1}), {0, 0});
    GameObject& enemy = Add("enemy", Collider2D::Box({1, 1}), {0.5f, 0});
    scene.Begin();
    Step();
    enemy.transform.localPosition = {5, 0};
    Step();
    enemy.transform.localPosition = {0, 0.5f};
    Step();
    // Two beginnings, each told to both objects, make four entries. The step spent at x = 5 ends
    // the first contact; without it the second overlap would just continue it.
    EXPECT_EQ(Contacts().size(), 4u);
}

TEST_F(ContactTest, AContactEndsOnceAndBeforeTheBeginsOfItsStep) {
    GameObject& car = Add("car", Collider2D::Box({1, 1}), {0, 0});
    Add("flag", Collider2D::Box({1, 1}), {0.5f, 0});
    Add("clock", Collider2D::Box({1, 1}), {5, 0});
    scene.Begin();
    Step();
    journal.clear();
    // At 5.2 the car is 4.7 from the flag and 0.2 from the clock, with boxes 1 wide. One step
    // therefore has both an end and a beginning to report, and the ends must come first.
    car.transform.localPosition = {5.2f, 0};   // off the flag and onto the clock in one step
    Step();
    EXPECT_EQ(ContactsAndExits(), (Journal{"car:exit flag", "flag:exit car", "car:contact clock", "clock:contact car"}));
    journal.clear();
    Steps(3);
    car.transform.localPosition = {9, 0};
    Steps(3);
    EXPECT_EQ(ContactsAndExits(), (Journal{"car:exit clock", "clock:exit car"})) << "each contact ends once";
}

TEST_F(ContactTest, AContactWhoseShapeIsSwitchedOffOrDestroyedEndsWithoutAnExit) {
    struct Case {
        const char* name;
        // How the contact is cut off. The lambdas below capture nothing, so they convert to this
        // plain function pointer.
        void (*end)(Scene&, GameObject& car, GameObject& item);
    };
    const Case cases[] = {
        {"the item switched off", [](Scene&, GameObject&, GameObject& item) { item.SetActive(false); }},
        {"the item's shape switched off",
         [](Scene&, GameObject&, GameObject& item) { item.GetComponent<Collider2D>()->enabled = false; }},
        {"the car's shape switched off",
         [](Scene&, GameObject& car, GameObject&) { car.GetComponent<Collider2D>()->enabled = false; }},
        {"the item destroyed", [](Scene& s, GameObject&, GameObject& item) { s.Destroy(&item); }},
    };
    // Objects of earlier cases stay in the scene. Rows 10 apart keep boxes 1 high from touching
    // those of another case.
    float row = 0;   // each case on a row of its own, away from the cases before
    for (const Case& c : cases) {
        journal.clear();
        GameObject& car = Add("car", Collider2D::Box({1, 1}), {0, row});
        GameObject& item = Add("item", Collider2D::Box({1, 1}), {0.5f, row});
        row += 10;
        scene.Begin();
        Step();
        // Without a contact that really began, the missing exit checked below would prove nothing.
        ASSERT_EQ(Contacts().size(), 2u) << c.name;
        c.end(scene, car, item);
        // Several steps, so that an exit that came late would be caught too.
        Steps(3);
        EXPECT_EQ(Exits(), Journal{}) << c.name;
    }
}

TEST_F(ContactTest, SwitchedOffObjectsAndShapesTakePartInNoContact) {
    Add("car", Collider2D::Box({1, 1}), {0, 0});
    GameObject& off = Add("off", Collider2D::Box({1, 1}), {0, 0});
    off.SetActive(false);
    // Here the child itself stays switched on and is inactive only through its parent. Add makes
    // root objects, so this pair is built by hand.
    GameObject& parentOff = scene.CreateObject("parent");
    GameObject& child = parentOff.AddChild("child");
    child.AddComponent<Collider2D>();
    child.AddComponent<Recorder>(journal, "child");
    parentOff.SetActive(false);
    GameObject& shapeOff = Add("shapeOff", Collider2D::Box({1, 1}), {0, 0});
    // Just the shape is off; its object and recorder stay active and could still write a contact.
    shapeOff.GetComponent<Collider2D>()->enabled = false;
    scene.Begin();
    Steps(2);
    EXPECT_TRUE(Contacts().empty()) << ::testing::PrintToString(journal);
}

TEST_F(ContactTest, AnObjectSwitchedOffAndOnWhileOverlappingBeginsANewContact) {
    Add("car", Collider2D::Box({1, 1}), {0, 0});
    GameObject& item = Add("item", Collider2D::Box({1, 1}), {0, 0});
    scene.Begin();
    Step();
    ASSERT_EQ(Contacts().size(), 2u);
    item.SetActive(false);
    // No step sees the item missing, and the boxes overlap before and after. Comparing overlaps
    // from step to step would find no change, so switching off must itself make the scene forget
    // the pair.
    item.SetActive(true);   // within one frame
    Step();
    EXPECT_EQ(Contacts().size(), 4u);
    item.SetActive(false);
    Step();
    item.SetActive(true);   // over a frame
    Step();
    // Four entries from before plus two for the return after a step spent switched off.
    EXPECT_EQ(Contacts().size(), 6u);
    Steps(2);
    EXPECT_EQ(Contacts().size(), 6u) << "staying in contact begins nothing new";
}

// Switches another object's shape off when its own first contact begins.
class ShapeSwitcher : public Cloneable<ShapeSwitcher, Behaviour> {
public:
    // Not owned; null means there is nothing to switch off.
    Collider2D* victim = nullptr;   // the shape to switch off
    void OnTriggerEnter2D(Collider2D&) override {
        if (victim) victim->enabled = false;
        // Cleared after use, so that later contacts leave the shape alone once the test has
        // switched it back on.
        victim = nullptr;
    }
};

// Sorted contact entries, so that the order among pairs does not matter.
Journal Sorted(Journal j) {
    // The journal was taken by value, so sorting does not disturb the caller's copy.
    std::sort(j.begin(), j.end());
    return j;
}

TEST_F(ContactTest, AShapeSwitchedOffByAContactHandlerBeginsItsContactsWhenSwitchedBackOn) {
    Add("a", Collider2D::Box({1, 1}), {0, 0});
    GameObject& b = Add("b", Collider2D::Box({1, 1}), {0, 0});
    GameObject& c = Add("c", Collider2D::Box({1, 1}), {0, 0});
    // The three boxes share one spot, so the pairs a-b, a-c and b-c all overlap in the first step.
    // The a-b contact makes b switch c off before the two pairs with c are told.
    b.AddComponent<ShapeSwitcher>().victim = c.GetComponent<Collider2D>();
    scene.Begin();
    Step();
    EXPECT_EQ(Sorted(Contacts()), (Journal{"a:contact b", "b:contact a"}));
    journal.clear();
    c.GetComponent<Collider2D>()->enabled = true;
    Step();
    // The pairs with c were not told in the first step, so they must not count as already in
    // contact. Switching c back on makes both begin, which gives four entries.
    EXPECT_EQ(Sorted(Contacts()), (Journal{"a:contact c", "b:contact c", "c:contact a", "c:contact b"}));
}

TEST_F(ContactTest, PairsBeginAndEndInTheOrderTheShapesJoinedTheScene) {
    // Freed objects leave holes on the heap, so later objects may sit at lower addresses.
    for (int i = 0; i < 8; ++i) scene.Destroy(&scene.CreateObject("hole"));
    Step();
    GameObject& first = Add("first", Collider2D::Box({1, 1}), {0, 0});
    Add("second", Collider2D::Box({1, 1}), {0.2f, 0});
    Add("third", Collider2D::Circle(0.5f), {0.1f, 0});
    scene.Begin();
    Step();
    // Pairs are ordered by their earlier shape, then by their later one: first-second,
    // first-third, second-third. Both objects of a pair are told before the next pair's turn.
    // Ordering by address could give another sequence from run to run.
    EXPECT_EQ(Contacts(), (Journal{"first:contact second", "second:contact first", "first:contact third",
                                   "third:contact first", "second:contact third", "third:contact second"}));
    journal.clear();
    first.transform.localPosition = {9, 0};
    Step();
    Journal ends;
    for (const std::string& e : journal)
        if (e.find(":exit") != std::string::npos) ends.push_back(e);
    // The second and third shapes still overlap at 0.2 and 0.1, so their contact goes on and has
    // no exit here.
    EXPECT_EQ(ends, (Journal{"first:exit second", "second:exit first", "first:exit third", "third:exit first"}));
}

TEST_F(ContactTest, AContactBeginsWhateverPlacesTheShapesHadTheStepBefore) {
    // The joining order runs from right to left here, so it differs from the order of the x
    // positions.
    Add("first", Collider2D::Box({1, 1}), {5, 0});
    Add("second", Collider2D::Box({1, 1}), {0, 0});   // left of the first
    GameObject& third = Add("third", Collider2D::Box({1, 1}), {-5, 0});
    scene.Begin();
    Step();
    EXPECT_TRUE(Contacts().empty());
    // In one step the leftmost shape passes the second and becomes the rightmost, 0.5 from the
    // first. A search that relies on last step's left-to-right order would miss the pair. The
    // first shape is still told first, as it joined first.
    third.transform.localPosition = {5.5f, 0};   // onto the first
    Step();
    EXPECT_EQ(Contacts(), (Journal{"first:contact third", "third:contact first"}));
}

// Counts the contacts that reach it, by the other object's name.
class ContactCounter : public Cloneable<ContactCounter, Behaviour> {
public:
    // Repeats are kept, so a contact told twice shows up as a count of 2.
    std::vector<std::string> others;   // names of the objects touched, in order
    void OnTriggerEnter2D(Collider2D& other) override { others.push_back(other.gameObject->name); }
};

TEST_F(ContactTest, EveryOverlappingPairOfAScatteredCrowdBeginsOneContact) {
    // A fixed seed gives the same crowd in every run, so a failing pair of indices can be looked
    // at again.
    Random::Seed(11);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 150; ++i) {
        GameObject& o = scene.CreateObject("o" + std::to_string(i));
        o.transform.localPosition = {Random::Range(-100, 100) / 10.f, Random::Range(-60, 60) / 10.f};
        // Width and height are scaled independently, so the shapes meet the contact search with
        // uneven scales, quarter turns and, for the circles, a shifted centre.
        o.transform.localScale = {Random::Range(5, 20) / 10.f, Random::Range(5, 20) / 10.f, 1};
        o.transform.localEulerAngles = {0, 0, 90.f * Random::Range(0, 4)};
        if (Random::Range(0, 2) == 0)
            o.AddComponent<Collider2D>(Collider2D::Box({Random::Range(2, 15) / 10.f, Random::Range(2, 15) / 10.f}));
        else
            o.AddComponent<Collider2D>(Collider2D::Circle(Random::Range(1, 8) / 10.f, {0.1f, -0.2f}));
        o.AddComponent<ContactCounter>();
        crowd.push_back(&o);
    }
    scene.Begin();
    Step();
    int pairs = 0;
    for (size_t i = 0; i < crowd.size(); ++i)
        for (size_t j = 0; j < crowd.size(); ++j) {
            if (i == j) continue;
            // Overlap decides what is expected, so this test checks how pairs are found and told,
            // not the geometry.
            bool overlap =
                Collider2D::Overlap(*crowd[i]->GetComponent<Collider2D>(), *crowd[j]->GetComponent<Collider2D>());
            auto& seen = crowd[i]->GetComponent<ContactCounter>()->others;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), crowd[j]->name), overlap ? 1 : 0) << i << " and " << j;
            pairs += overlap;
        }
    // Each overlapping pair is counted from both sides, so this asks for more than 20 distinct
    // pairs.
    EXPECT_GT(pairs, 40) << "the crowd is dense enough to mean something";
}

// Writes every contact that begins or ends on its object, in the order they arrive.
class ContactLog : public Cloneable<ContactLog, Behaviour> {
public:
    // Not owned. It must be set before the first contact, as both handlers use it without a check.
    Journal* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { log->push_back(gameObject->name + " enter " + other.gameObject->name); }
    void OnTriggerExit2D(Collider2D& other) override { log->push_back(gameObject->name + " exit " + other.gameObject->name); }
};

// A crowd's layout: where shape `i` of `count` stands at step `step`, and its size.
struct CrowdCase {
    const char* name;
    int count;
    std::function<Vec2(int i, int step)> place;
    std::function<Vec2(int i)> size;
};

// GoogleTest finds this through the type's namespace and prints the case by its name, not as raw
// bytes.
void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.name; }

class CrowdContactTest : public SceneTest, public ::testing::WithParamInterface<CrowdCase> {};

// Each step's contacts are those a comparison of every shape with every other finds: the pairs
// that stopped overlapping end, then those that began overlapping begin, both in the order the
// shapes joined the scene, each pair told to the earlier shape first.
TEST_P(CrowdContactTest, ContactsOfEveryStepAreThoseOfComparingEachShapeWithEachInSceneOrder) {
    const CrowdCase& c = GetParam();
    Journal log;
    std::vector<GameObject*> crowd;
    for (int i = 0; i < c.count; ++i) {
        GameObject& o = scene.CreateObject("s" + std::to_string(i));
        o.transform.localPosition = c.place(i, 0);
        o.AddComponent<Collider2D>(Collider2D::Box(c.size(i)));
        // One log for the whole crowd, so the order across objects is compared as well.
        o.AddComponent<ContactLog>().log = &log;
        crowd.push_back(&o);
    }
    scene.Begin();
    // Whether shapes i and j overlapped after the previous step; just the half with i < j is used.
    // It starts out false, so whatever overlaps at step 0 counts as beginning.
    std::vector<std::vector<bool>> before(crowd.size(), std::vector<bool>(crowd.size(), false));
    for (int step = 0; step < 4; ++step) {
        for (int i = 0; i < c.count; ++i) crowd[size_t(i)]->transform.localPosition = c.place(i, step);
        log.clear();
        Step();
        Journal ends, begins;
        for (size_t i = 0; i < crowd.size(); ++i)
            for (size_t j = i + 1; j < crowd.size(); ++j) {
                bool now = Collider2D::Overlap(*crowd[i]->GetComponent<Collider2D>(), *crowd[j]->GetComponent<Collider2D>());
                // A changed pair goes to one of two lists, told to the earlier shape first. If
                // shapes 2 and 5 come together, begins gets "s2 enter s5" and then "s5 enter s2";
                // when they part, ends gets the same two with "exit". An unchanged pair adds
                // nothing.
                Journal& to = now ? begins : ends;
                if (now != before[i][j])
                    for (auto [self, other] : {std::pair{i, j}, std::pair{j, i}})
                        to.push_back(crowd[self]->name + (now ? " enter " : " exit ") + crowd[other]->name);
                before[i][j] = now;
            }
        // The expected log of a step is all its ends followed by all its beginnings.
        ends.insert(ends.end(), begins.begin(), begins.end());
        // Stops at the first step that differs, since later steps build on the contacts of this
        // one.
        ASSERT_EQ(log, ends) << "step " << step;
    }
}

// A small whole number from `i` and `salt`, the same every run.
int Scatter(int i, int salt) { return int((unsigned(i) * 2654435761u + unsigned(salt) * 40503u) >> 7) % 1000; }

// The layouts differ in how densely, how widely and how evenly the shapes are spread. In the
// first, odd shapes slide left by 0.3 a step: s1 and s2 start 0.5 apart and stand 1.1 apart by
// step 2, past their width of 0.8, so that contact ends. The last two keep neighbours at the edge
// of touching: rows spaced 0.999 to 0.9999 with boxes 1 wide, and boxes standing exactly a width
// apart, which share no area.
INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdContactTest,
    ::testing::Values(
        CrowdCase{"a few shapes, compared each with each", 6,
                  [](int i, int step) { return Vec2{float(i) * 0.5f - float(step) * 0.3f * float(i % 2), 0}; },
                  [](int) { return Vec2{0.8f, 0.8f}; }},
        CrowdCase{"cars driving the lanes of a maze", 300,
                  [](int i, int step) {
                      // Starts between 0 and 25.9. By i % 3 a car moves back 0.35 a step, stands
                      // still or moves forward 0.35.
                      float along = float(Scatter(i, 1) % 260) / 10 + float(step) * 0.35f * float(i % 3 - 1);
                      // Lanes lie at the odd numbers from 1 to 23. They are 2 apart and the cars
                      // 0.8 wide, so cars in neighbouring parallel lanes cannot touch; contacts
                      // come from sharing a lane or from crossings.
                      float lane = float(1 + 2 * (Scatter(i, 2) % 12));
                      // Every third car drives along y, the others along x, which makes the lanes
                      // cross.
                      return i % 3 == 0 ? Vec2{lane, along} : Vec2{along, lane};
                  },
                  [](int) { return Vec2{0.8f, 0.8f}; }},
        CrowdCase{"small shapes and a few that span many cells", 200,
                  [](int i, int step) {
                      // Places lie between 0 and 19.95, and the whole crowd rises by 0.2 a step.
                      // The shapes hardly change relative to each other, so contacts must carry on
                      // while the absolute positions move.
                      return Vec2{float(Scatter(i, 3) % 400) / 20, float(Scatter(i, 4) % 400) / 20 + float(step) * 0.2f};
                  },
                  [](int i) { return i % 50 == 7 ? Vec2{12, 0.5f + float(i % 3)} : Vec2{0.3f, 0.6f}; }},
        CrowdCase{"two clusters far apart", 120,
                  [](int i, int step) {
                      // Odd shapes gather near 100000 and even ones near -250, so the crowd covers
                      // an enormous width that is almost entirely empty.
                      float far = i % 2 ? 100000.f : -250.f;
                      // Near 100000 a float can hold steps of just 1/128, so the 0.04 spacing is
                      // rounded there. The reference reads the same rounded positions, so both
                      // sides agree on them.
                      return Vec2{far + float(Scatter(i, 5) % 100) / 25, float(Scatter(i, 6) % 100) / 25 - float(step) * 0.5f};
                  },
                  [](int) { return Vec2{1, 1}; }},
        CrowdCase{"everyone on one spot, then moving apart", 60,
                  [](int i, int step) { return Vec2{float(step) * float(i % 7) * 0.3f, float(step * (i % 5)) * 0.25f}; },
                  [](int i) { return Vec2{0.5f + float(i % 4) * 0.25f, 0.5f}; }},
        CrowdCase{"some shapes beyond measure among a crowd", 90,
                  [](int i, int step) {
                      // Step 1: many at once; steps 2 and 3: only the first shape.
                      if (step == 1 ? i % 9 == 4 : step > 1 && i == 0)
                          return Vec2{std::numeric_limits<float>::quiet_NaN(), float(i % 5)};
                      // At step 1 every ninth shape goes to infinity, odd ones to the right and
                      // even ones to the left: shape 7 to plus, shape 16 to minus. At step 2 they
                      // are back among the crowd.
                      if (step == 1 && i % 9 == 7) return Vec2{std::numeric_limits<float>::infinity() * float(i % 2 ? 1 : -1), 1};
                      // The step is part of the salt for x, so shapes jump to a new x each step
                      // while their y stays the same. Many pairs end and begin at once.
                      return Vec2{float(Scatter(i, 7 + step) % 100) / 10, float(Scatter(i, 8) % 60) / 10};
                  },
                  [](int) { return Vec2{1, 1}; }},
        CrowdCase{"rows of shapes overlapping by a hair, then less", 40,
                  [](int i, int step) { return Vec2{float(i % 10) * (0.999f + float(step) * 0.0003f), float(i / 10) * 3}; },
                  [](int) { return Vec2{1, 1}; }},
        CrowdCase{"shapes touching edge to edge on cell borders", 100,
                  [](int i, int step) { return Vec2{float(i % 10) + (step % 2 ? 0.f : 0.01f), float(i / 10)}; },
                  [](int) { return Vec2{1, 1}; }}),
    ::mr::test::ReadableCaseName());

// Two shapes with their places, and whether they should overlap. The rotation is in degrees and
// turns just the first shape.
struct OverlapCase {
    Collider2D a;
    Vec2 atA;
    float rotationA;
    Collider2D b;
    Vec2 atB;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << (c.overlap ? "overlap at " : "apart at ") << c.atB.x << "," << c.atB.y;
}

class OverlapTest : public SceneTest, public ::testing::WithParamInterface<OverlapCase> {};

// Overlap is called directly on the two components, without Begin or Step, so it has to work from
// the transforms as they stand. Asking in both orders makes sure the answer does not depend on
// which shape comes first.
TEST_P(OverlapTest, ShapesOverlapOnlyWhenTheyShareAreaNotWhenEdgesTouch) {
    const OverlapCase& c = GetParam();
    GameObject& oa = scene.CreateObject("a");
    oa.transform.localPosition = c.atA;
    oa.transform.localEulerAngles = {0, 0, c.rotationA};
    auto& a = oa.AddComponent<Collider2D>(c.a);
    GameObject& ob = scene.CreateObject("b");
    ob.transform.localPosition = c.atB;
    auto& b = ob.AddComponent<Collider2D>(c.b);
    EXPECT_EQ(Collider2D::Overlap(a, b), c.overlap);
    EXPECT_EQ(Collider2D::Overlap(b, a), c.overlap);
}

// Several cases sit close to a limit. Circles 0.71 apart on both axes are about 1.004 apart, more
// than their radii together, though boxes there would overlap. A circle of radius 0.5 at (0.9,
// 0.9) is about 0.57 from the box corner at (0.5, 0.5), so it misses; at (0.8, 0.8) it is about
// 0.42 away and overlaps. Turning the 2 by 0.5 box by 90 degrees raises its top from 0.25 to 1,
// past the other box's lower edge at 0.35.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{Collider2D::Box({1, 1}), {0, 0}, 0, Collider2D::Box({1, 1}), {0.99f, 0}, true},
        OverlapCase{Collider2D::Box({1, 1}), {0, 0}, 0, Collider2D::Box({1, 1}), {1, 0}, false},
        OverlapCase{Collider2D::Box({1, 1}), {0, 0}, 0, Collider2D::Box({1, 1}), {0.9f, 0.9f}, true},
        OverlapCase{Collider2D::Box({2, 0.5f}), {0, 0}, 0, Collider2D::Box({0.5f, 0.5f}), {0, 0.6f}, false},
        OverlapCase{Collider2D::Box({2, 0.5f}), {0, 0}, 90, Collider2D::Box({0.5f, 0.5f}), {0, 0.6f}, true},
        OverlapCase{Collider2D::Circle(0.5f), {0, 0}, 0, Collider2D::Circle(0.5f), {0.99f, 0}, true},
        OverlapCase{Collider2D::Circle(0.5f), {0, 0}, 0, Collider2D::Circle(0.5f), {0.71f, 0.71f}, false},
        OverlapCase{Collider2D::Box({1, 1}), {0, 0}, 0, Collider2D::Circle(0.5f), {0.9f, 0.9f}, false},
        OverlapCase{Collider2D::Box({1, 1}), {0, 0}, 0, Collider2D::Circle(0.5f), {0.8f, 0.8f}, true},
        OverlapCase{Collider2D::Box({1, 1}, {3, 0}), {0, 0}, 0, Collider2D::Circle(0.3f), {3, 0}, true},
        OverlapCase{Collider2D::Box({1, 1}, {3, 0}), {0, 0}, 0, Collider2D::Circle(0.3f), {0, 0}, false}), ::mr::test::ReadableCaseName());

}  // namespace
}  // namespace mr::test
