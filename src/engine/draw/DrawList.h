#pragma once
// What one frame shows, in drawing order: the world through the camera, then
// the user interface on top. Built by the engine, painted by a device painter.
#include <vector>

#include "engine/draw/DrawCommand.h"
#include "engine/math/Math.h"

namespace mr {

struct DrawList {
    // The world camera's view: its centre and the world units it shows across and high.
    struct View {
        Vec2 centre;
        float unitsAcross = 15;
        float unitsHigh = 7.5f;
    };

    int width = 0, height = 0;              // framebuffer pixels
    Color background = Color::Black();      // cleared to before drawing
    bool hasCamera = false;                 // false: no world is drawn
    View view;                              // valid when hasCamera
    std::vector<DrawCommand> commands;      // back to front: world commands, then interface ones
};

}  // namespace mr
