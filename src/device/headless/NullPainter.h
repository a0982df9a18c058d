#pragma once
// The headless backend of the drawing list: paints nothing and keeps the last
// frame's list, so tests can read what is on screen and in which order.
#include <string>
#include <vector>

#include "engine/draw/Painter.h"

namespace mr {

class NullPainter : public Painter {
public:
    // Keeps a copy of the frame's list.
    void Paint(const DrawList& list) override;

    // The last painted frame's list.
    const DrawList& lastFrame() const { return last; }
    // Frames painted so far.
    long framesPainted() const { return frames; }
    // Positions in the last frame's drawing order of the commands made from objects of this name.
    std::vector<size_t> PositionsOf(const std::string& objectName) const;

private:
    DrawList last;
    long frames = 0;
};

}  // namespace mr
