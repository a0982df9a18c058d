// Two small garage helpers: a button's image dims while it cannot be pressed,
// and an echo repeats another text after its prefix, following every change.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "garage/ButtonLook.h"
#include "garage/TextEcho.h"

namespace mr {
namespace {

// Runs a small garage scene one sixtieth of a second at a time and reads what a component has
// written to the image or text on its own object. Each test resets the static clock, builds and
// wires its objects before Begin, then changes an input and runs one frame before looking at the
// result.
void Frame(Scene& scene) {
    Time::Advance(1.f / 60);
    scene.Frame();
}

TEST(ButtonLook, TheImageDimsWhileTheButtonCannotBePressed) {
    Time::Reset();
    Scene scene{"Garage"};
    GameObject& o = scene.CreateObject("BuyButton");
    auto& button = o.AddComponent<UIButton>();
    auto& image = o.AddComponent<UIImage>();
    auto& look = o.AddComponent<ButtonLook>();
    scene.Begin();
    // Starting and ending with false checks the dimming from the first frame and again after the
    // button was usable.
    for (bool interactable : {false, true, false}) {
        button.interactable = interactable;
        Frame(scene);
        EXPECT_EQ(image.color, interactable ? look.usable : look.unusable) << interactable;
    }
}

TEST(TextEcho, RepeatsTheSourceAfterItsPrefix) {
    Time::Reset();
    Scene scene{"Garage"};
    auto& source = scene.CreateObject("Price").AddComponent<UIText>();
    GameObject& o = scene.CreateObject("Caption");
    auto& text = o.AddComponent<UIText>();
    auto& echo = o.AddComponent<TextEcho>();
    echo.source = &source;
    echo.prefix = "Price: ";
    scene.Begin();
    // The second price comes while the scene is running, and the echo must build its text anew:
    // "Price: 2500", not something added to "Price: 120".
    for (const char* price : {"120", "2500"}) {
        source.text = price;
        Frame(scene);
        EXPECT_EQ(text.text, std::string("Price: ") + price);
    }
}

}  // namespace
}  // namespace mr
