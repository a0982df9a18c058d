#pragma once
// Where the level camera can stand and which cells it can then show.
#include "levelmap/LevelMap.h"

namespace mr {

// The camera's centre bounds as a level start computes them from the road cells and the
// road-block cells, and the box of cells a view of a given height can show within them.
class LevelMapCamera {
public:
    // Cells the view shows across, whatever the screen.
    static constexpr float kViewWidth = 15;

    // A box of cells, both ends included.
    struct Cells {
        int minX = 0, maxX = -1, minY = 0, maxY = -1;  // columns and rows, ends included
    };

    // The bounds of `map`; a map without road gives crossed bounds at 0.
    explicit LevelMapCamera(const LevelMap& map);

    // Every cell that some camera position within the bounds shows, for a view of
    // `viewHeight` cells (15 × height / width of the screen).
    Cells Visible(float viewHeight) const;

    float minX = 0;   // smallest road x + 7, narrowed by road-block cells
    float maxX = 0;   // largest road x − 7, narrowed
    float minY = 0;   // smallest road y + 1, narrowed
    float maxY = 0;   // largest road y − 1, narrowed

private:
    // Narrows the bounds for one road-block cell, as the level start does.
    void Narrow(const Vec3& b);
};

}  // namespace mr
