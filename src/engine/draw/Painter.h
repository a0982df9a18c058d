#pragma once
// A backend that paints a frame's drawing list (the GL painter in a window,
// the null painter headless).
#include "engine/draw/DrawList.h"

namespace mr {

class Painter {
public:
    virtual ~Painter() = default;
    // Paints one frame.
    virtual void Paint(const DrawList& list) = 0;
};

}  // namespace mr
