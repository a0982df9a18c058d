#pragma once
// The level report as Markdown: a table of every level (win rate, median time
// and fuel left, losses by kind), a line per chapter, level 1 from a first run
// with its hints, and the economy of whole playthroughs from a first run.
#include <ostream>
#include <string>
#include <vector>

#include "LevelStats.h"
#include "PlayerReport.h"
#include "TrialResult.h"

namespace mr {

class MarkdownReport {
public:
    std::string setup;          // a sentence on how the trials were run
    std::vector<int> carPrices; // tokens by car index, for the cars within reach in a playthrough
    int firstRunTokens = 250;   // the wallet of a first run

    // Writes the whole report: the players, the chapters side by side, then each player's tables.
    void Write(std::ostream& out, const std::vector<PlayerReport>& players) const;
    // The win rate of every chapter, one column per player.
    static void WriteChapters(std::ostream& out, const std::vector<PlayerReport>& players);

private:
    // The head of a table of levels.
    static void WriteTableHead(std::ostream& out);
    // Level 1 from a first run, hints on.
    static void WriteFirstRuns(std::ostream& out, const std::vector<LevelStats>& firstRuns);
    // The table of levels, with a total line after each chapter.
    static void WriteLevels(std::ostream& out, const std::vector<LevelStats>& levels);
    // The table of playthroughs and where the fuel money went.
    static void WriteEconomy(std::ostream& out, const std::vector<TrialResult>& playthroughs);
    // For each car, the level after which each playthrough could first afford it.
    void WriteCars(std::ostream& out, const std::vector<TrialResult>& playthroughs) const;
};

}  // namespace mr
