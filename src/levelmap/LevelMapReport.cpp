/*
 * Turns one level's validation into a single printable line, with the figures padded to fixed
 * widths so that the lines of several levels read as a table, and any failure reasons joined on at
 * the end.
 */
#include "levelmap/LevelMapReport.h"

#include <cstdio>

namespace mr {

std::string LevelMapReport::Where(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", double(x), double(y));
    return text;
}

std::string LevelMapReport::Line() const {
    auto slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    char figures[256];
    // The chapter is counted from 1 and shares become percentages here, so chapter 0 with a
    // required 0.95 prints as ch1 and 95%.
    std::snprintf(figures, sizeof figures,
                  "%-14s ch%d %3dx%-3d road %3d free %3d enemies %d (max %.1f) goal %3d steps "
                  "route %5.1f%% (need %2.0f%%, mean %5.1f s, slack %4.1f s)",
                  name.c_str(), chapter + 1, width, height, roadCells, freeCells, enemies, fastestEnemy,
                  parkingSteps, routePassRate * 100, requiredPassRate * 100, meanRouteSeconds, meanSlackSeconds);
    std::string line = figures;
    if (Passed()) return line + "  PASS";
    line += "  FAIL:";
    for (size_t i = 0; i < failures.size(); ++i) line += (i ? "; " : " ") + failures[i];
    return line;
}

}  // namespace mr
