#pragma once
// The level report as Markdown: a table of every level (win rate, median time
// and fuel left, losses by kind), a line per chapter, and the economy of
// whole playthroughs from a first run.
#include <ostream>
#include <string>
#include <vector>

#include "LevelStats.h"
#include "TrialResult.h"

namespace mr {

class MarkdownReport {
public:
    std::string setup;   // a sentence on how the trials were run

    // Writes the whole report.
    void Write(std::ostream& out, const std::vector<LevelStats>& levels, const std::vector<TrialResult>& playthroughs) const;

private:
    // The table of levels, with a total line after each chapter.
    static void WriteLevels(std::ostream& out, const std::vector<LevelStats>& levels);
    // The table of playthroughs and where the fuel money went.
    static void WriteEconomy(std::ostream& out, const std::vector<TrialResult>& playthroughs);
};

}  // namespace mr
