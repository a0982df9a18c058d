#pragma once
// The size of the drawing surface in pixels.

namespace mr {

struct Screen {
    static constexpr int kFreshWidth = 2160;    // the size before the device reports one
    static constexpr int kFreshHeight = 1080;
    static inline int width = kFreshWidth;      // pixels
    static inline int height = kFreshHeight;    // pixels
};

}  // namespace mr
