#pragma once
// The level report as a picture: the win rate of every level as bars in its
// chapter's colour over a 90 % line, and beneath them the median time and
// fuel left at the wins.
#include <string>
#include <vector>

#include "LevelStats.h"

namespace mr {

class ReportChart {
public:
    int width = 1800;    // pixels
    int height = 900;    // pixels

    // Draws the chart and writes it as PNG; false when the file cannot be written.
    bool Write(const std::string& path, const std::vector<LevelStats>& levels) const;
};

}  // namespace mr
