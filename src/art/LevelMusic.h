#pragma once
// The music under a level: one eight-bar loop per chapter (town bright, desert sparse,
// snow airy), quieter and simpler than the menu's so the engine and the pickups stay on top.
#include "art/Signal.h"

namespace mr {

class LevelMusic {
public:
    // Chapters with a loop of their own.
    static constexpr int kChapters = 3;
    // Bars in each loop (4/4).
    static constexpr int kBars = 8;

    // The loop of chapter `chapter` (0 town, 1 desert, 2 snow); notes ringing past the end continue at the start.
    static Signal Compose(int chapter);
};

}  // namespace mr
