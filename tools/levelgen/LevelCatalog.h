#pragma once
// The plans of the shipped levels: seeds and a difficulty that rises level by level.
#include <string>

#include "LevelPlan.h"

namespace mr {

// The 60 shipped levels, three chapters of 20. Within a chapter the maze grows, enemies
// are added and sped up, and the parking moves away from the start; each chapter starts a
// little harder than the last one began.
class LevelCatalog {
public:
    // Number of shipped levels.
    static constexpr int kLevels = 60;
    // Levels per chapter.
    static constexpr int kPerChapter = 20;

    // The plan of level `number` (1 to 60) for generation attempt `attempt` (0 first; later
    // attempts change only the seed).
    static LevelPlan Plan(int number, int attempt = 0);
    // The file name of a level, "level07.json".
    static std::string FileName(int number);
};

}  // namespace mr
