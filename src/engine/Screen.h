#pragma once
// The size of the drawing surface in pixels.

namespace mr {

struct Screen {
    static inline int width = 2160;    // pixels
    static inline int height = 1080;   // pixels
};

}  // namespace mr
