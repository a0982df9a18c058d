// What the program tells the game about its window: focus changes, once per change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"

namespace mr::test {
namespace {

// Writes down every focus change it hears of.
struct FocusListener {
    std::vector<bool> heard;
    void Changed(bool focused) { heard.push_back(focused); }
};

TEST(Application, EachFocusChangeIsToldOnceAndRepeatsAreNot) {
    Application::isFocused = true;
    FocusListener listener;
    Application::FocusChanged.Subscribe(&listener, &FocusListener::Changed);
    for (bool f : {true, false, false, true, true, false}) Application::SetFocused(f);
    Application::FocusChanged.Unsubscribe(&listener, &FocusListener::Changed);
    Application::SetFocused(true);
    EXPECT_EQ(listener.heard, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Application::isFocused);
}

}  // namespace
}  // namespace mr::test
