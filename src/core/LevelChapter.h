#pragma once
// Levels come in chapters of 20: the chapter of a 0-based level index.

namespace mr {

class LevelChapter {
public:
    static constexpr int kLevelsPerChapter = 20;   // levels in one chapter

    // The 0-based chapter of the 0-based level index (level 21, index 20, is chapter 1).
    static constexpr int Of(int levelIndex) { return levelIndex < 0 ? 0 : levelIndex / kLevelsPerChapter; }
};

}  // namespace mr
