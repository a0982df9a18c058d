// Handler lists: a handler is a target and an operation; subscribe appends, unsubscribe removes the
// last equal entry, and a raise walks the list as it stood when the raise began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/EventList.h"

namespace mr::test {
namespace {

using Journal = std::vector<std::string>;

// A subscriber that writes each call down as "name.operation(value)".
struct Listener {
    std::string name;
    // Both listeners write to one journal, so it also shows the order of calls between targets.
    // The pointer is borrowed from the fixture.
    Journal* journal;
    EventList<int>* list = nullptr;   // for handlers that change the list while it is raised
    void Redraw(int v) { Note("Redraw", v); }
    void Other(int v) { Note("Other", v); }
    void LeaveOnce(int v) {
        Note("LeaveOnce", v);
        list->Unsubscribe(this, &Listener::LeaveOnce);
    }
    void JoinAnother(int v) {
        Note("JoinAnother", v);
        // Each call appends one more Redraw entry. A test that raises again has to take
        // JoinAnother out first, or the entries pile up.
        list->Subscribe(this, &Listener::Redraw);
    }
    void RaiseAgain(int v) {
        Note("RaiseAgain", v);
        // Only the value 1 raises again, and the inner raise passes 2, so the recursion stops at
        // the second level.
        if (v == 1) list->Raise(2);
    }
    // Name "a", operation "Redraw" and value 5 give "a.Redraw(5)", the form the expected journals
    // are written in.
    void Note(const char* op, int v) { journal->push_back(name + "." + op + "(" + std::to_string(v) + ")"); }
};

class EventListTest : public ::testing::Test {
protected:
    Journal journal;
    EventList<int> list;
    // GoogleTest builds a new fixture for every test, so entries and subscriptions do not carry
    // over from one test to the next.
    Listener a{"a", &journal, &list}, b{"b", &journal, &list};
};

TEST_F(EventListTest, HandlersRunInTheOrderTheyWereAddedAndTheSameOneTwiceRunsTwice) {
    list.Subscribe(&a, &Listener::Redraw);
    list.Subscribe(&b, &Listener::Redraw);
    list.Subscribe(&a, &Listener::Redraw);
    list.Raise(5);
    EXPECT_EQ(journal, (Journal{"a.Redraw(5)", "b.Redraw(5)", "a.Redraw(5)"}));
    // b's entry has the same operation but another target, so it is not counted.
    EXPECT_EQ(list.Count(&a, &Listener::Redraw), 2u);
}

TEST_F(EventListTest, UnsubscribeRemovesTheLastEqualEntryOnly) {
    list.Subscribe(&a, &Listener::Redraw);
    list.Subscribe(&b, &Listener::Redraw);
    list.Subscribe(&a, &Listener::Redraw);
    list.Subscribe(&b, &Listener::Other);
    // The list reads a.Redraw, b.Redraw, a.Redraw, b.Other, and the third entry goes. Had the
    // first one gone, the journal would begin with b.
    list.Unsubscribe(&a, &Listener::Redraw);
    list.Raise(1);
    EXPECT_EQ(journal, (Journal{"a.Redraw(1)", "b.Redraw(1)", "b.Other(1)"}));
}

TEST_F(EventListTest, UnsubscribingAHandlerThatIsNotThereDoesNothing) {
    list.Subscribe(&a, &Listener::Redraw);
    list.Subscribe(&b, &Listener::Other);
    list.Unsubscribe(&a, &Listener::Other);   // same target, other operation
    list.Unsubscribe(&b, &Listener::Redraw);  // same operation, other target
    // A list that never had an entry must accept both an unsubscribe and a raise.
    EventList<int> empty;
    empty.Unsubscribe(&a, &Listener::Redraw);
    empty.Raise(3);
    list.Raise(3);
    EXPECT_EQ(journal, (Journal{"a.Redraw(3)", "b.Other(3)"}));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(EventListTest, AHandlerThatUnsubscribesItselfIsSkippedByLaterRaisesOnly) {
    list.Subscribe(&a, &Listener::LeaveOnce);
    list.Subscribe(&b, &Listener::Redraw);
    list.Raise(1);
    list.Raise(2);
    // a's entry goes while the walk stands on it, yet b still gets the value 1. An index walk over
    // the live list would step past b here.
    EXPECT_EQ(journal, (Journal{"a.LeaveOnce(1)", "b.Redraw(1)", "b.Redraw(2)"}));
}

TEST_F(EventListTest, AHandlerRemovedByAnEarlierHandlerStillRunsInTheRaiseInProgress) {
    // b's Other removes a's Redraw, which stands after it in the list.
    struct Remover {
        EventList<int>* list;
        Listener* victim;
        void Remove(int) { list->Unsubscribe(victim, &Listener::Redraw); }
    } remover{&list, &a};
    list.Subscribe(&remover, &Remover::Remove);
    list.Subscribe(&a, &Listener::Redraw);
    list.Raise(1);
    list.Raise(2);
    // The remover notes nothing itself. In the first raise it takes a's entry out before its turn,
    // and a still runs. In the second, its unsubscribe finds nothing and a stays silent.
    EXPECT_EQ(journal, (Journal{"a.Redraw(1)"}));
}

TEST_F(EventListTest, AHandlerAddedDuringARaiseRunsFromTheNextRaiseOn) {
    list.Subscribe(&a, &Listener::JoinAnother);
    list.Raise(1);
    EXPECT_EQ(journal, (Journal{"a.JoinAnother(1)"}));
    journal.clear();
    // Without this, the second raise would also note JoinAnother(2) and add another Redraw.
    list.Unsubscribe(&a, &Listener::JoinAnother);
    list.Raise(2);
    EXPECT_EQ(journal, (Journal{"a.Redraw(2)"}));
}

TEST_F(EventListTest, ARaiseFromAHandlerRunsTheWholeListThenTheOuterRaiseGoesOn) {
    list.Subscribe(&a, &Listener::RaiseAgain);
    list.Subscribe(&b, &Listener::Redraw);
    list.Raise(1);
    // The inner raise reaches b with 2 before the outer one reaches it with 1, so b sees the
    // values in reverse order.
    EXPECT_EQ(journal, (Journal{"a.RaiseAgain(1)", "a.RaiseAgain(2)", "b.Redraw(2)", "b.Redraw(1)"}));
}

TEST(EventListArguments, EveryArgumentIsHandedOn) {
    struct Lives {
        std::vector<std::pair<char, int>> seen;
        void Changed(char c, int n) { seen.push_back({c, n}); }
    } lives;
    EventList<char, int> list;
    list.Subscribe(&lives, &Lives::Changed);
    list.Raise('-', 2);
    list.Raise(' ', 2);
    EXPECT_EQ(lives.seen, (std::vector<std::pair<char, int>>{{'-', 2}, {' ', 2}}));
}

}  // namespace
}  // namespace mr::test
