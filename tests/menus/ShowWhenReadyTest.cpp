// Small helpers of the menus: a picture put in once it is ready, and an
// animator state played from its start each time its object shows.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "menus/PictureWhenReady.h"
#include "menus/ReplayOnShow.h"

namespace mr {
namespace {

// The callback counts its own calls, so the test can tell a component that has stopped asking from
// one that keeps asking and gets the same picture. All three objects share one scene, one counter
// and one flag, so the order of the sections matters.
TEST(PictureWhenReady, PutsThePictureInOnceItIsReadyAndStopsAsking) {
    Scene scene{"Main"};
    GameObject& thumb = scene.CreateObject("Thumb");
    auto& image = thumb.AddComponent<UIImage>();
    auto& when = thumb.AddComponent<PictureWhenReady>();
    const ImagePtr placeholder = std::make_shared<Image>();
    const ImagePtr painted = std::make_shared<Image>();
    image.sprite = placeholder;
    int asked = 0;
    bool ready = false;
    when.image = &image;
    when.picture = [&]() -> ImagePtr {
        ++asked;
        return ready ? painted : nullptr;
    };
    scene.Begin();
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(image.sprite, placeholder) << "not ready: the placeholder stays";
    EXPECT_EQ(asked, 2) << "asked every frame";
    ready = true;
    scene.Frame();
    EXPECT_EQ(image.sprite, painted);
    // The placeholder is put back by hand so that a second write would show. The picture is still
    // ready here, so a component that kept working would replace it again on the next frame.
    image.sprite = placeholder;
    scene.Frame();
    EXPECT_EQ(asked, 3) << "not asked again once put in";
    EXPECT_EQ(image.sprite, placeholder);

    GameObject& logo = scene.CreateObject("Logo");
    auto& bare = logo.AddComponent<UIImage>();
    auto& later = logo.AddComponent<PictureWhenReady>();
    later.image = &bare;
    // The callbacks capture the flag by reference, so clearing it makes the second object start as
    // not ready. Its callback leaves the counter alone, which keeps the count at 3 for the last
    // check.
    ready = false;
    later.picture = [&]() -> ImagePtr { return ready ? painted : nullptr; };
    scene.Frame();
    EXPECT_FALSE(bare.enabled) << "no picture and no placeholder: nothing is shown (not a white box)";
    ready = true;
    scene.Frame();
    EXPECT_TRUE(bare.enabled);
    EXPECT_EQ(bare.sprite, painted);

    GameObject& other = scene.CreateObject("NoImage");
    auto& orphan = other.AddComponent<PictureWhenReady>();
    // This callback has a picture at once, so only the missing image can explain a counter that
    // stays at 3.
    orphan.picture = [&]() -> ImagePtr { ++asked; return painted; };
    scene.Frame();
    EXPECT_EQ(asked, 3) << "without an image to fill nothing is asked";
}

TEST(ReplayOnShow, EachShowingPlaysTheStateFromItsStart) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 2;
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Rest", nullptr, 1}, {"Beckon", clip, 1}};
    controller->defaultState = "Rest";
    Scene scene{"Main"};
    GameObject& button = scene.CreateObject("Play");
    auto& animator = button.AddComponent<Animator>();
    animator.controller = controller;
    auto& replay = button.AddComponent<ReplayOnShow>();
    replay.animator = &animator;
    replay.state = "Beckon";
    // Hidden before the scene begins, so that the first pass of the loop is a real change from
    // hidden to shown.
    button.SetActive(false);
    scene.Begin();
    for (int shown = 0; shown < 2; ++shown) {
        button.SetActive(true);
        // No frame runs between showing the object and this check, so the state has to be played
        // within SetActive itself.
        EXPECT_TRUE(animator.IsInState("Beckon")) << shown;
        // Leaving the state by hand keeps the second pass honest: without this, the animator could
        // still be in it from the first showing.
        animator.Play("Rest");
        button.SetActive(false);
    }
    replay.state.clear();
    button.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Rest")) << "no state named: the animator is left as it is";
}

}  // namespace
}  // namespace mr
