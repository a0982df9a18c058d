#pragma once
// Whether a frame needs painting: its drawing list shows something other than
// the last list painted (a moved or recoloured piece, a changed text, picture
// or tilemap, another size). A screen at rest is then not painted again.
#include <string>

#include "engine/draw/DrawList.h"

namespace mr {

class RepaintCheck {
public:
    // True when `list` differs from the list last reported as needing a paint (or none was yet);
    // the answer true takes `list` as the one painted.
    bool NeedsPaint(const DrawList& list);
    // The next frame is painted whatever it shows (the window lost its picture, say).
    void Forget() { painted.clear(); }

private:
    // Appends everything of the list that changes what a painter draws.
    static void Describe(const DrawList& list, std::string& out);

    std::string painted;   // the description of the list last painted (empty: none)
    std::string current;   // reused from frame to frame
};

}  // namespace mr
