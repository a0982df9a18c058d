// A rectangle kept over a world object (a price over the car): where the camera
// shows the object, on every screen shape; without an object it stays put.
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "garage/WorldAnchor.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr {
namespace {

TEST(WorldAnchor, StandsWhereTheCameraShowsTheObjectOnEveryScreenShape) {
    test::TempDir data;
    ASSERT_TRUE(test::ResetRuntime(data.path));
    struct Case { int width, height; Vec2 expected; };
    // 15 world units across the width; the canvas is 1080 units high, so a world unit is 1080 / (15 h / w).
    const Case cases[] = {
        {1920, 1080, {192, 320}},   // 128 canvas units per world unit
        {2520, 1080, {252, 420}},   // 168
        {1440, 1080, {144, 240}},   // 96
    };
    for (const Case& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        Scene scene{"Garage"};
        GameObject& view = scene.CreateObject("View");
        view.transform.SetPosition(Vec3{0.5f, 0, 0});
        auto& camera = view.AddComponent<Camera>();
        camera.unitsAcross = 15;
        GameObject& car = scene.CreateObject("Car");
        car.transform.SetPosition(Vec3{2, 1, 0});
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& price = canvas.AddChild("Price");
        auto& rect = price.AddComponent<RectTransform>();
        auto& anchor = price.AddComponent<WorldAnchor>();
        anchor.camera = &camera;
        anchor.worldOffset = {0, 1.5f};
        scene.Begin();
        Time::Advance(1.f / 60);
        scene.Frame();
        EXPECT_NEAR(rect.anchoredPosition.x, 0, 1e-4f) << "no object followed yet";
        anchor.target = [&car] { return &car; };
        Time::Advance(1.f / 60);
        scene.Frame();
        EXPECT_NEAR(rect.anchoredPosition.x, c.expected.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.anchoredPosition.y, c.expected.y, 0.01f) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace mr
