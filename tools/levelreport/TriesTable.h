#pragma once
// How many tries each level of a playthrough took to clear, and which
// continues were taken on the way (videos and time bought with tokens),
// as a Markdown table by level with a total line per chapter.
#include <ostream>
#include <vector>

#include "TrialResult.h"

namespace mr {

class TriesTable {
public:
    static constexpr int kChapterLevels = 20;   // levels per chapter

    // Per level of a playthrough: the tries up to and including its win (a run continued after a
    // time-out is the same try); 0 for a level the playthrough never won.
    static std::vector<int> TriesToClear(const TrialResult& playthrough, int levelCount);
    // The table over all playthroughs.
    static void Write(std::ostream& out, const std::vector<TrialResult>& playthroughs, int levelCount);
};

}  // namespace mr
