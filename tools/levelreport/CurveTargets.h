#pragma once
// The difficulty curve a player should meet, and how the measured levels stand against it:
// the target band of every level, the chapters' shares, levels under the floor, each chapter's
// last level harder than the two before it and an easier level after each chapter's two hardest.
#include <ostream>
#include <vector>

#include "LevelStats.h"

namespace mr {

class CurveTargets {
public:
    // A band of win rates, 0 to 1.
    struct Band {
        float low = 0, high = 1;
    };

    // No level should be won less often than this.
    static constexpr float kFloor = 0.35f;

    // The band level index `level` belongs to: levels 1-5 at least 95 %, chapter 1 at least 85 %,
    // chapter 2 from 70 to 85 %, chapter 3 from 50 to 75 %.
    static Band BandOf(int level);
    // The share of wins of a group of levels as one pool, 0 to 1.
    static float Pooled(const std::vector<LevelStats>& levels, int fromLevel, int toLevel);

    // Writes the checks as Markdown for one player's levels.
    static void Write(std::ostream& out, const std::vector<LevelStats>& levels);

private:
    // The levels of chapter `chapter` among `levels`, in order.
    static std::vector<const LevelStats*> Chapter(const std::vector<LevelStats>& levels, int chapter);
};

}  // namespace mr
