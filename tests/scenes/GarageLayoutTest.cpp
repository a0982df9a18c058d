// The garage's layout in the real main scene from 4:3 to 21:9: the arrows stand between the
// cars, never on one, and every control and the fuel reading stay whole on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "garage/CustomizationManager.h"
#include "scenes/GarageWorld.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

constexpr float kCarHalfWidth = 0.65f;   // world units: half a garage car's width, with its mirrors

class GarageLayoutTest : public test::MainSceneWorld {
protected:
    Rect At(const std::string& name) {
        GameObject* o = nullptr;
        for (GameObject* candidate : scene.FindAll(name))
            if (candidate->activeInHierarchy()) o = candidate;
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<RectTransform>()->CanvasRect() : Rect{};
    }
    // The canvas x of a world x (the canvas is as many units wide as the screen has pixels at 1080 high).
    float CanvasX(float worldX) {
        const float cameraX = scene.Find("Main Camera")->transform.position().x;
        return float(Screen::width) / 2 + (worldX - cameraX) * float(Screen::width) / 15;
    }
};

TEST_F(GarageLayoutTest, ArrowsStandBetweenTheCarsAndEveryControlStaysOnTheScreen) {
    ASSERT_TRUE(Tap("GarageButton"));
    Seconds(2);
    const float centreCar = session().customization->currentCarIndexInMenu->gameObject->transform.position().x;
    for (int width : {1440, 1920, 2340, 2520}) {   // 4:3, 16:9, 19.5:9 and 21:9 at 1080 pixels high
        Screen::width = width;
        Frames(2);
        for (int side : {-1, 1}) {
            const Rect arrow = At(side < 0 ? "GarageLeft" : "GarageRight");
            const float near = CanvasX(centreCar + float(side) * kCarHalfWidth);
            const float far = CanvasX(centreCar + float(side) * (GarageWorld::spacing - kCarHalfWidth));
            EXPECT_GT(std::min(arrow.x, arrow.x + arrow.width), std::min(near, far)) << side << " at " << width;
            EXPECT_LT(std::max(arrow.x, arrow.x + arrow.width), std::max(near, far)) << side << " at " << width;
        }
        for (const char* name : {"GarageLeft", "GarageRight", "GarageBackButton", "PlayCarButton", "CustomizeButton",
                                 "FuelText", "Hearts"}) {
            const Rect r = At(name);
            EXPECT_TRUE(r.x >= 0 && r.x + r.width <= float(width) && r.y >= 0 && r.y + r.height <= 1080)
                << name << " leaves the screen at " << width << ": " << r.x << " " << r.y << " " << r.width << " "
                << r.height;
        }
    }
}

}  // namespace
}  // namespace mr
