// The loading hints: one every five seconds, every hint once a pass in an order shuffled again for
// each pass, and a picture still being painted shown once it is ready, only with its own hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/HintsDialogue.h"

namespace mr {
namespace {

constexpr float kDt = 1.f / 60;

TEST(HintsDialogueTest, ShowsEveryHintOncePerPassOneEveryFiveSeconds) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    for (const char* t : {"a", "b", "c", "d"}) hints.dialogue.push_back({t, nullptr});
    scene.Begin();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 20 + 30; ++frame) {
        Time::Advance(kDt);
        scene.Frame();
        if (shown.empty() || shown.back() != hints.dialogueText->text) shown.push_back(hints.dialogueText->text);
    }
    ASSERT_GE(shown.size(), 4u);
    std::vector<std::string> firstPass(shown.begin(), shown.begin() + 4);
    std::sort(firstPass.begin(), firstPass.end());
    EXPECT_EQ(firstPass, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_LE(shown.size(), 5u) << "one hint every 5 seconds over 20 seconds";
}

TEST(HintsDialogueTest, EachPassIsShuffledAgain) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    for (const char* t : {"a", "b", "c", "d"}) hints.dialogue.push_back({t, nullptr});
    scene.Begin();
    std::vector<std::string> passes;   // each pass's hints in the order shown
    for (int slot = 0; slot < 4 * 12; ++slot) {
        for (int frame = 0; frame < 50; ++frame) {   // 5 seconds a hint
            Time::Advance(0.1f);
            scene.Frame();
        }
        if (slot % 4 == 0) passes.emplace_back();
        passes.back() += hints.dialogueText->text;
    }
    for (std::string pass : passes) {
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, "abcd") << "every hint once a pass";
    }
    // Twelve passes in one order would happen once in 24^11 shuffles.
    EXPECT_NE(std::count(passes.begin(), passes.end(), passes[0]), long(passes.size())) << "the order changes between passes";
}

// The shuffle can put any hint first, also for the very first pass: two hints come out in both orders, and
// scenes opened one after another do not all start on the same hint.
TEST(HintsDialogueTest, TheShuffleReachesEveryOrderAndTheFirstPassIsShuffledToo) {
    HintsDialogue pair;
    std::set<std::string> orders;
    for (int n = 0; n < 200; ++n) {
        pair.dialogue = {{"a", nullptr}, {"b", nullptr}};
        pair.Shuffle();
        orders.insert(pair.dialogue[0].hints + pair.dialogue[1].hints);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"ab", "ba"}));
    std::set<std::string> firstShown;
    for (int n = 0; n < 40; ++n) {
        Scene scene("hints");
        GameObject& o = scene.CreateObject("Hints");
        auto& hints = o.AddComponent<HintsDialogue>();
        hints.dialogueText = &o.AddComponent<UIText>();
        for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h"}) hints.dialogue.push_back({t, nullptr});
        scene.Begin();
        Time::Advance(kDt);
        scene.Frame();
        firstShown.insert(hints.dialogueText->text);
    }
    EXPECT_GE(firstShown.size(), 3u) << "40 loading scenes all opened on the same few hints";
}

TEST(HintsDialogueTest, OneHintStaysAndNoHintsShowNothing) {
    Time::Reset();
    Scene scene("hints");
    GameObject& one = scene.CreateObject("One");
    auto& single = one.AddComponent<HintsDialogue>();
    single.dialogueText = &one.AddComponent<UIText>();
    single.dialogue.push_back({"only", nullptr});
    GameObject& none = scene.CreateObject("None");
    auto& empty = none.AddComponent<HintsDialogue>();
    empty.dialogueText = &none.AddComponent<UIText>();
    empty.dialogueText->text = "unchanged";
    scene.Begin();
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Time::Advance(kDt);
        scene.Frame();
    }
    EXPECT_EQ(single.dialogueText->text, "only");
    EXPECT_EQ(empty.dialogueText->text, "unchanged");
}

// A picture not ready when its hint shows appears as soon as it is; the next hint's picture is never
// replaced by the one still awaited.
TEST(HintsDialogueTest, APictureNotReadyShowsOnceReadyAndOnlyWithItsOwnHint) {
    Time::Reset();
    Scene scene("hints");
    GameObject& o = scene.CreateObject("Hints");
    auto& hints = o.AddComponent<HintsDialogue>();
    hints.dialogueText = &o.AddComponent<UIText>();
    hints.hintsImage = &o.AddComponent<UIImage>();
    auto late = std::make_shared<Image>(), other = std::make_shared<Image>();
    bool lateReady = false;
    hints.dialogue.push_back({"late", [&] { return lateReady ? late : nullptr; }});
    hints.dialogue.push_back({"other", [&] { return other; }});
    scene.Begin();
    auto runUntil = [&](const std::string& text) {   // at most a minute of hints
        for (int frame = 0; frame < 600 && hints.dialogueText->text != text; ++frame) {
            Time::Advance(0.1f);
            scene.Frame();
        }
        return hints.dialogueText->text == text;
    };
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Time::Advance(0.1f);
            scene.Frame();
        }
    };
    ASSERT_TRUE(runUntil("late"));
    run(5);
    EXPECT_EQ(hints.hintsImage->sprite, nullptr) << "no picture while it is not ready";
    EXPECT_FALSE(hints.hintsImage->enabled) << "nor a plain rectangle in its place";
    ASSERT_TRUE(runUntil("other"));
    lateReady = true;
    run(2);
    EXPECT_EQ(hints.hintsImage->sprite, other) << "the picture still awaited does not replace the next hint's";
    EXPECT_TRUE(hints.hintsImage->enabled);
    ASSERT_TRUE(runUntil("late"));
    EXPECT_EQ(hints.hintsImage->sprite, late);
    lateReady = false;
    hints.dialogue[0].picture = [&] { return lateReady ? late : nullptr; };
    ASSERT_TRUE(runUntil("other"));
    ASSERT_TRUE(runUntil("late"));
    run(3);
    ASSERT_EQ(hints.hintsImage->sprite, nullptr);
    lateReady = true;
    run(1);
    EXPECT_EQ(hints.hintsImage->sprite, late) << "the picture shows as soon as it is ready";
    EXPECT_TRUE(hints.hintsImage->enabled);
}

}  // namespace
}  // namespace mr
