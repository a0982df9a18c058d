#pragma once
// The three chapters' names and palettes for tiles, decorations and road props.
#include <string>

#include "engine/math/Math.h"

namespace mr {

struct Chapter {
    std::string name;     // name used in sprite names: "town", "desert", "snow"
    Color asphalt;        // road surface
    Color asphaltSpeck;   // light grains in the road
    Color groundA;        // first wall ground (lawn, sand, snow)
    Color groundB;        // second wall ground (brick, ochre rock, packed snow)
    uint32_t seed;        // texture seed

    // The chapter of index 0 (town), 1 (desert) or 2 (snow).
    static const Chapter& Get(int index);
    // Number of chapters.
    static constexpr int kCount = 3;
};

}  // namespace mr
