#pragma once
// The level report as Markdown: a table of every level (win rate, median time
// and fuel left, losses by kind), a line per chapter, level 1 from a first run
// with its hints, and the economy of whole playthroughs from a first run.
#include <ostream>
#include <string>
#include <vector>

#include "LevelStats.h"
#include "TrialResult.h"

namespace mr {

class MarkdownReport {
public:
    std::string setup;                   // a sentence on how the trials were run
    std::vector<LevelStats> firstRuns;   // level 1 tried from a first run, hints on (empty: not tried)

    // Writes the whole report.
    void Write(std::ostream& out, const std::vector<LevelStats>& levels, const std::vector<TrialResult>& playthroughs) const;

private:
    // The head of a table of levels.
    static void WriteTableHead(std::ostream& out);
    // Level 1 from a first run, hints on.
    static void WriteFirstRuns(std::ostream& out, const std::vector<LevelStats>& firstRuns);
    // The table of levels, with a total line after each chapter.
    static void WriteLevels(std::ostream& out, const std::vector<LevelStats>& levels);
    // The table of playthroughs and where the fuel money went.
    static void WriteEconomy(std::ostream& out, const std::vector<TrialResult>& playthroughs);
};

}  // namespace mr
