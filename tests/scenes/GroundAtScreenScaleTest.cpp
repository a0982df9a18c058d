// The maze's tiles follow the size a world unit is shown at: painted anew, in place, when the screen's
// scale changes, once every tile is drawn.
#include <gtest/gtest.h>

#include <string>

#include "art/SpriteLibrary.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "scenes/GroundAtScreenScale.h"

namespace mr {
namespace {

// Runs the component on a bare camera object and follows two of the art's tiles through a series
// of screen widths. The image pointers are fetched once and kept, so a repaint has to change the
// very images they point to. Each step sets the width, runs one frame and then compares size,
// buffer and version with what they were before it.
TEST(GroundAtScreenScale, TilesArePaintedInPlaceAtTheShownSizeOnceTheyAreDrawn) {
    SpriteLibrary art;
    Time::Reset();
    Scene scene("ground");
    GameObject& o = scene.CreateObject("Main Camera");
    auto& ground = o.AddComponent<GroundAtScreenScale>();
    ground.camera = &o.AddComponent<Camera>();
    ground.art = &art;
    Screen::width = 2160;
    scene.Begin();
    scene.Frame();   // nothing drawn yet: nothing to paint, and it asks again later
    art.DrawRest();
    ImagePtr road = art.Get("road_snow"), deco = art.Get("deco_town_1");
    ASSERT_TRUE(road && deco);
    // The frame before the art was drawn left the tile at 128, so the first step, to 144, already
    // counts as a resize.
    ASSERT_EQ(road->width, 128);

    struct Step {
        int screenWidth;
        int tile;   // pixels
    };
    // The sizes match the width over 15 world units, fraction dropped: 1280 / 15 = 85.3 gives 85,
    // while 20000 / 15 = 1333 stops at 512. The repeated 1280 checks that an unchanged size paints
    // nothing.
    for (Step step : {Step{2160, 144}, Step{1280, 85}, Step{1280, 85}, Step{844, 56}, Step{20000, 512}}) {
        std::string what = "screen " + std::to_string(step.screenWidth) + " wide";
        Screen::width = step.screenWidth;
        // Read before the frame, because the repaint changes this same image.
        uint32_t before = road->version;
        bool resized = road->width != step.tile;
        scene.Frame();
        for (const ImagePtr& tile : {road, deco}) {
            EXPECT_EQ(tile->width, step.tile) << what;
            EXPECT_EQ(tile->height, step.tile) << what;
            EXPECT_EQ(tile->rgba.size(), size_t(step.tile) * step.tile * 4) << what;
            EXPECT_EQ(tile->pixelsPerUnit, float(step.tile)) << what << ": still one world unit";
        }
        EXPECT_EQ(road->version, before + (resized ? 1 : 0)) << what << ": painted once for each new size";
    }
    EXPECT_EQ(art.Get("road_snow"), road) << "the same picture, so every map holding it shows the new one";
}

TEST(GroundAtScreenScale, NoTileSizeForAViewOfNothing) {
    EXPECT_EQ(GroundAtScreenScale::TileSize(0, 2160), 0);
    EXPECT_EQ(GroundAtScreenScale::TileSize(-15, 2160), 0);
    EXPECT_EQ(GroundAtScreenScale::TileSize(15, 0), 0);
    // 2 pixels over 15 units is less than one pixel a tile, so the lower limit applies instead of
    // 0.
    EXPECT_EQ(GroundAtScreenScale::TileSize(15, 2), GroundAtScreenScale::kSmallest);
}

}  // namespace
}  // namespace mr
