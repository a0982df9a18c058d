#pragma once
// The framebuffer rows where a frame's world can show: those that no opaque
// plain band of its interface covers (a strip the full width across at the
// top or the bottom, such as a counters strip). The painter clips the world
// to them, so that nothing is painted there only to be painted over.
#include "engine/draw/DrawList.h"

namespace mr {

struct WorldRows {
    int bottom = 0, top = 0;   // rows [bottom, top), from the framebuffer's bottom; empty when top <= bottom

    // The rows of a list's framebuffer left uncovered by its interface's opaque bands.
    static WorldRows Of(const DrawList& list);
    // Whether these are all the rows of a framebuffer `height` pixels high.
    bool Whole(int height) const { return bottom <= 0 && top >= height; }
};

}  // namespace mr
