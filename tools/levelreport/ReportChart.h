#pragma once
// The level report as a picture: the first-try win rate of every level, one
// line per player, over bands for the chapters, and beneath it the median time
// left at the wins; with a title, labelled axes and a legend.
#include <string>
#include <vector>

#include "PlayerReport.h"

namespace mr {

class ReportChart {
public:
    int width = 1800;     // pixels
    int height = 1000;    // pixels
    std::string font;     // the font file for the words (none: numbers only)

    // Draws the chart and writes it as PNG; false when the file cannot be written.
    bool Write(const std::string& path, const std::vector<PlayerReport>& players) const;
};

}  // namespace mr
