/*
 * Formats a plan as one line of text.
 */
#include "LevelPlan.h"

#include <cstdio>

namespace mr {

std::string LevelPlan::Describe() const {
    char text[200];
    // The chapter prints from 1, and the size in road cells, not rooms: 9 by 5 rooms show as 17x9.
    std::snprintf(text, sizeof text,
                  "seed %llu, chapter %d, road %dx%d, %d enemies at %.2f, braid %.2f, loops %d, parking %.2f, "
                  "clearance %d",
                  static_cast<unsigned long long>(seed), chapter + 1, 2 * cellsX - 1, 2 * cellsY - 1, enemies,
                  double(enemySpeed), double(braid), extraLoops, double(parkingFar), startClearance);
    return text;
}

}  // namespace mr
