// The world view: 15 world units across the framebuffer's width, centred on
// the first active camera.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "device/gl/TilemapMesh.h"
#include "device/gl/WorldPainter.h"
#include "engine/scene/Camera.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/scene/Scene.h"
#include "support/CaseNames.h"

namespace mr {
namespace {

struct ViewCase {
    Vec2 camera;         // the camera object's position
    int width, height;   // framebuffer pixels
    Vec2 world;          // a world point
    Vec2 clip;           // where it lands in clip space (-1 .. 1 across the screen)
};
// How a case shows in test names and messages.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " at " << c.world.x << "," << c.world.y; }

class WorldView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(WorldView, ShowsFifteenUnitsAcrossAroundTheCamera) {
    const ViewCase& c = GetParam();
    Scene scene("View");
    GameObject& o = scene.CreateObject("Main Camera");
    o.transform.localPosition = c.camera;
    const Camera& camera = o.AddComponent<Camera>();
    float view[4];
    WorldPainter::ViewOf(DrawListBuilder::ViewOf(camera, c.width, c.height), view);
    EXPECT_NEAR(c.world.x * view[0] + view[2], c.clip.x, 1e-5f);
    EXPECT_NEAR(c.world.y * view[1] + view[3], c.clip.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorldView,
    ::testing::Values(ViewCase{{3, 2}, 2160, 1080, {3, 2}, {0, 0}},            // the camera at the centre
                      ViewCase{{3, 2}, 2160, 1080, {10.5f, 2}, {1, 0}},        // 7.5 units right: the right edge
                      ViewCase{{3, 2}, 2160, 1080, {3, -1.75f}, {0, -1}},      // 3.75 units down: the bottom edge
                      ViewCase{{0, 0}, 1280, 640, {-7.5f, 3.75f}, {-1, 1}},    // the top-left corner
                      ViewCase{{0, 0}, 1600, 1200, {0, 5.625f}, {0, 1}},       // 4:3 shows 11.25 units high
                      ViewCase{{-4, 1}, 1000, 1000, {3.5f, 8.5f}, {1, 1}}), ::mr::test::ReadableCaseName());   // square: 15 by 15

TEST(WorldViewCamera, IsTheFirstActiveEnabledOne) {
    Scene scene("Cameras");
    GameObject& off = scene.CreateObject("Off");
    off.AddComponent<Camera>();
    off.SetActive(false);
    GameObject& disabled = scene.CreateObject("Disabled");
    disabled.AddComponent<Camera>().enabled = false;
    GameObject& parent = scene.CreateObject("Rig");
    const Camera& wanted = parent.AddChild("Main Camera").AddComponent<Camera>();
    scene.CreateObject("Later").AddComponent<Camera>();
    EXPECT_EQ(DrawListBuilder::FindCamera(scene), &wanted);
    Scene empty("Empty");
    EXPECT_EQ(DrawListBuilder::FindCamera(empty), nullptr);
}

// Cells drawn texel for pixel: wherever the camera stands, the view moves by at most half a pixel and every
// cell edge lands on a whole pixel.
TEST(WorldViewSnap, PutsCellEdgesOnWholePixelsMovingAtMostHalfAPixel) {
    struct Frame {
        int width, height;
    };
    const Vec2 cameras[] = {{0, 0}, {3.37f, -2.61f}, {-0.5f, 0.25f}, {12.9931f, 7.0035f}, {1.0f / 3, -1.0f / 3}};
    for (Frame f : {Frame{2160, 1080}, Frame{1920, 1080}, Frame{1441, 811}}) {
        for (Vec2 camera : cameras) {
            DrawList::View v;
            v.unitsAcross = 15;
            v.unitsHigh = 15.f * float(f.height) / float(f.width);
            v.centre = camera;
            float view[4];
            WorldPainter::ViewOf(v, view);
            float before[4] = {view[0], view[1], view[2], view[3]};
            TilemapMesh::SnapToPixels(view, f.width, f.height);
            const int sizes[2] = {f.width, f.height};
            for (int axis = 0; axis < 2; ++axis) {
                float half = float(sizes[axis]) / 2;
                EXPECT_EQ(view[axis], before[axis]) << "the scale stays";
                EXPECT_LE(std::fabs(view[2 + axis] - before[2 + axis]) * half, 0.5f + 1e-3f) << f.width << " " << camera.x;
                for (float edge : {-0.5f, 0.5f, 6.5f, -9.5f}) {
                    float pixel = (view[axis] * edge + view[2 + axis] + 1) * half;
                    float perUnit = view[axis] * half;
                    if (std::fabs(perUnit - std::round(perUnit)) > 1e-4f) continue;   // no whole pixels per unit
                    EXPECT_NEAR(pixel, std::round(pixel), 2e-3f)
                        << f.width << "x" << f.height << " camera " << camera.x << "," << camera.y << " axis " << axis;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mr
