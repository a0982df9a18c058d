// The counters' band over a level in the real main scene, from 4:3 to 21:9: it is solid, so
// nothing of the maze shows through it, and the camera centres the car in the view below it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "play/CameraController.h"
#include "support/MainSceneWorld.h"

namespace mr {
namespace {

class HudBandTest : public test::MainSceneWorld {
protected:
    void TearDown() override {
        Screen::width = Screen::kFreshWidth;
        MainSceneWorld::TearDown();
    }
};

TEST_F(HudBandTest, TheBandIsSolidAndTheCarStandsInTheMiddleOfTheViewBelowIt) {
    StartLevelOne();
    GameObject& counters = *scene.Find("Screens/GameLevel/Counters");
    EXPECT_EQ(counters.GetComponent<UIImage>()->color.a, 1.f) << "nothing of the maze shows through the band";
    CameraController& follow = *session().camera;
    follow.MinY = follow.MinX = -1e6f;   // the car far from the maze's edges: the view is free to follow it
    follow.MaxY = follow.MaxX = 1e6f;
    const Camera& view = *follow.gameObject->GetComponent<Camera>();
    for (int width : {1440, 1920, 2340, 2520}) {   // 4:3, 16:9, 19.5:9 and 21:9 at 1080 pixels high
        Screen::width = width;
        Frames(1);
        const Rect band = counters.GetComponent<RectTransform>()->CanvasRect();
        const float perUnit = 1080 / view.UnitsHigh(width, 1080);
        const float carY = 540 + (follow.currentPlayer->transform.position().y - follow.gameObject->transform.position().y) * perUnit;
        EXPECT_NEAR(carY, band.y / 2, 1) << "the car in the middle of the view below the band at " << width;
    }
}

}  // namespace
}  // namespace mr
