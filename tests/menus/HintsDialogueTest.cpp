// The loading hints: one every five seconds with its own picture, each pass
// through them showing every hint once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "menus/HintsDialogue.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

TEST(HintsDialogue, EachPassShowsEveryHintOnceForFiveSecondsWithItsPicture) {
    test::TempDir data;
    ASSERT_TRUE(test::ResetRuntime(data.path));
    Scene scene{"Loading"};
    GameObject& panel = scene.CreateObject("Hints");
    auto& hints = panel.AddComponent<HintsDialogue>();
    hints.dialogueText = &panel.AddChild("Text").AddComponent<UIText>();
    hints.hintsImage = &panel.AddChild("Picture").AddComponent<UIImage>();
    std::map<std::string, ImagePtr> pictureOf;
    for (int h = 0; h < 8; ++h) {
        const std::string text = "hint " + std::to_string(h);
        ImagePtr picture = std::make_shared<Image>(2, 2);
        pictureOf[text] = picture;
        hints.dialogue.push_back({text, [picture] { return picture; }});
    }
    scene.Begin();
    // Frames of a tenth of a second; hint k shows from 5k s to 5(k + 1) s, a frame either way.
    float now = 0;
    auto until = [&](float t) {
        while (now < t - 1e-3f) {
            Time::Advance(0.1f);
            scene.Frame();
            now += 0.1f;
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        std::set<std::string> shown;
        for (int h = 0; h < 8; ++h) {
            const float from = 5.f * float(pass * 8 + h);
            until(from + 0.3f);
            const std::string text = hints.dialogueText->text;
            ASSERT_EQ(pictureOf.count(text), 1u) << text;
            EXPECT_EQ(hints.hintsImage->sprite, pictureOf[text]) << text;
            EXPECT_TRUE(hints.hintsImage->enabled);
            shown.insert(text);
            until(from + 4.7f);
            EXPECT_EQ(hints.dialogueText->text, text) << "pass " << pass << ", hint " << h << ": shown five seconds";
        }
        EXPECT_EQ(shown.size(), 8u) << "pass " << pass << " showed a hint twice";
    }
}

}  // namespace
}  // namespace mr
