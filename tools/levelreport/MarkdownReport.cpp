/*
 * Writes the whole level report as Markdown, from a comparison of the players down to the money
 * and fuel of single playthroughs. Write sets the order and leaves out sections that have no data.
 * The level tables share one heading and one row writer, and their chapter lines come from pooling
 * the raw results of the levels. The playthrough sections instead walk the recorded runs. Level
 * indexes start at 0 and are printed plus 1.
 */
#include "MarkdownReport.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "CarAffordability.h"
#include "CurveTargets.h"
#include "TriesTable.h"

namespace mr {

namespace {

constexpr int kChapterLevels = 20;   // levels per chapter
constexpr int kLevelsInGame = 60;    // levels a playthrough plays

// A number with one decimal.
std::string OneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(v));
    return text;
}

// A share as a whole percentage.
std::string Percent(float share) { return std::to_string(int(std::lround(share * 100))) + " %"; }

// The 95 % interval of a win rate, "low-high %".
std::string IntervalText(const LevelStats& s) {
    const LevelStats::Interval i = s.WinInterval();
    return std::to_string(int(std::lround(i.low * 100))) + "-" + std::to_string(int(std::lround(i.high * 100))) + " %";
}

// The stats of a chapter's levels taken together.
LevelStats Sum(const std::vector<LevelStats>& levels, size_t from, size_t to) {
    // The sum's own `level` stays 0 and means nothing, so callers pass a name for the row. The
    // range excludes `to` and stops at the end of the list, so a player with fewer levels is still
    // summed.
    LevelStats all;
    for (size_t i = from; i < to && i < levels.size(); ++i) {
        const LevelStats& s = levels[i];
        all.trials += s.trials;
        all.wins += s.wins;
        all.crashes += s.crashes;
        all.timeOuts += s.timeOuts;
        all.fuelOuts += s.fuelOuts;
        all.failures += s.failures;
        // The values themselves are joined so that the median covers every win: 10, 12, 50 from
        // one level and 60 from another give 31, while averaging the two medians would give 36.
        all.timeLeft.insert(all.timeLeft.end(), s.timeLeft.begin(), s.timeLeft.end());
        all.fuelLeft.insert(all.fuelLeft.end(), s.fuelLeft.begin(), s.fuelLeft.end());
        all.fuelUsed.insert(all.fuelUsed.end(), s.fuelUsed.begin(), s.fuelUsed.end());
    }
    return all;
}

// One row of the levels table.
void Row(std::ostream& out, const std::string& name, const LevelStats& s) {
    // The cells must keep the number and order of the columns in WriteTableHead. A row without
    // wins shows 0.0 for the three medians, since Median returns 0 for an empty list.
    out << "| " << name << " | " << s.wins << "/" << s.trials << " | " << Percent(s.WinRate()) << " | "
        << IntervalText(s) << " | "
        << OneDecimal(LevelStats::Median(s.timeLeft)) << " | " << OneDecimal(LevelStats::Median(s.fuelLeft)) << " | "
        << OneDecimal(LevelStats::Median(s.fuelUsed)) << " | " << s.crashes << " | " << s.timeOuts << " | "
        << s.fuelOuts << " | " << s.failures << " |\n";
}

}  // namespace

// The chapter comparison comes before the players' own sections because it sets all of them side
// by side. First runs and playthroughs are optional for each player.
void MarkdownReport::Write(std::ostream& out, const std::vector<PlayerReport>& players) const {
    out << "# Level report\n\n";
    if (!setup.empty()) out << setup << "\n\n";
    out << "## Players\n\n";
    for (const PlayerReport& p : players) out << "**" << p.name << ".** " << p.model << "\n\n";
    WriteChapters(out, players);
    for (const PlayerReport& p : players) {
        out << "## " << p.name << "\n\n";
        CurveTargets::Write(out, p.levels);
        WriteLevels(out, p.levels);
        if (!p.firstRuns.empty()) WriteFirstRuns(out, p.firstRuns);
        if (!p.playthroughs.empty()) {
            WriteEconomy(out, p.playthroughs);
            WriteCars(out, p.playthroughs);
            TriesTable::Write(out, p.playthroughs, kLevelsInGame);
        }
    }
}

void MarkdownReport::WriteChapters(std::ostream& out, const std::vector<PlayerReport>& players) {
    out << "## Chapters\n\nWin rate at the first try (wins of trials; Wilson 95 % interval).\n\n| Chapter |";
    for (const PlayerReport& p : players) out << " " << p.name << " |";
    out << "\n|---|";
    for (size_t i = 0; i < players.size(); ++i) out << "---|";
    out << "\n";
    // The first player's list decides which rows appear, and rows select by position in the list,
    // not by level number. All players should therefore hold the same levels in the same order for
    // a row to compare like with like.
    const size_t levels = players.empty() ? 0 : players.front().levels.size();
    auto row = [&](const std::string& name, size_t from, size_t to) {
        out << "| " << name << " |";
        for (const PlayerReport& p : players) {
            const LevelStats s = Sum(p.levels, from, to);
            out << " " << Percent(s.WinRate()) << " (" << s.wins << "/" << s.trials << "; " << IntervalText(s) << ") |";
        }
        out << "\n";
    };
    size_t chapterStart = 0;
    for (size_t i = 0; i < levels; ++i) {
        const int level = players.front().levels[i].level;
        // Shortens the group when the list starts later or is short: starting at level index 2
        // leaves 5 - 2 = 3 entries, and a list of two levels from index 0 leaves 2.
        if (i == 0 && level < 5) row("Levels 1-5", 0, size_t(std::min(5 - level, int(levels))));
        // Index 19 closes chapter 1, as 20 divides evenly and 19 / 20 + 1 is 1. The end of the
        // list closes a chapter too, so a partly measured one still gets its row.
        if ((level + 1) % kChapterLevels == 0 || i + 1 == levels) {
            row("Chapter " + std::to_string(level / kChapterLevels + 1), chapterStart, i + 1);
            chapterStart = i + 1;
        }
    }
    row("All", 0, levels);
    out << "\n";
}

void MarkdownReport::WriteCars(std::ostream& out, const std::vector<TrialResult>& playthroughs) const {
    // Without prices there is nothing to compare the wallet with, so the section is dropped whole.
    if (carPrices.empty()) return;
    out << "Cars within reach: the level after which the wallet first held the car's price (0: at the first "
           "run; the autopilot buys only fuel, so this is what saving up would afford); \"in order\": the same for "
           "a player who buys every car in turn, so the wallet must hold the prices of all the cars up to it.\n\n"
           "| Car | Price |";
    for (const TrialResult& p : playthroughs) out << " Seed " << p.seed << " |";
    out << " In order (earliest-latest) |\n|---|---|";
    // Runs once more than there are playthroughs, for the closing "In order" column; two seeds
    // make five columns with the car and its price.
    for (size_t i = 0; i <= playthroughs.size(); ++i) out << "---|";
    out << "\n";
    // Both are indexed by playthrough first and car second, in the order of the seed columns.
    std::vector<std::vector<int>> first, inOrder;
    for (const TrialResult& p : playthroughs) {
        first.push_back(CarAffordability::FirstAffordable(p, carPrices, firstRunTokens));
        inOrder.push_back(CarAffordability::FirstAffordableInOrder(p, carPrices, firstRunTokens));
    }
    auto level = [](int l) { return l < 0 ? std::string("never") : std::to_string(l); };
    for (size_t car = 0; car < carPrices.size(); ++car) {
        out << "| " << car + 1 << " | " << carPrices[car] << " |";
        for (const std::vector<int>& f : first) out << " " << level(f[car]) << " |";
        // `early` starts above any real level and `late` below, so the first reachable value
        // replaces both. Results 12 and 15 print "12-15"; 12, never and 15 print "12-never"; if no
        // seed gets there, `late` is still -1 and the cell is just "never".
        int early = 1 << 30, late = -1;
        bool never = false;
        for (const std::vector<int>& f : inOrder) {
            never = never || f[car] < 0;
            // The -1 for never must be kept out of the minimum, or it would pass for the earliest
            // level.
            early = std::min(early, f[car] < 0 ? early : f[car]);
            late = std::max(late, f[car]);
        }
        out << " " << (never ? (late < 0 ? std::string("never") : level(early) + "-never") : level(early) + "-" + level(late))
            << " |\n";
    }
    out << "\n";
}

// Shared by the level table and the first-run table, whose lines both come from Row; a new column
// has to be added in both places.
void MarkdownReport::WriteTableHead(std::ostream& out) {
    out << "| Level | Wins | Win rate | 95 % interval | Time left | Fuel left | Fuel used | Crashes | Time-outs | "
           "Fuel-outs | Failed |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
}

void MarkdownReport::WriteFirstRuns(std::ostream& out, const std::vector<LevelStats>& firstRuns) {
    out << "### Level 1 from a first run\n\n"
        << "No save files: the first level's hints open as the items come (also before play, for an item on the "
           "start cell) and the autopilot taps them away; the seeds are those of the level trials.\n\n";
    WriteTableHead(out);
    for (const LevelStats& s : firstRuns) Row(out, std::to_string(s.level + 1) + " (first run)", s);
    out << "\n";
}

void MarkdownReport::WriteLevels(std::ostream& out, const std::vector<LevelStats>& levels) {
    out << "### Levels\n\n"
        << "Each trial is one try of the level; time and fuel are the medians over its wins (seconds).\n\n";
    WriteTableHead(out);
    size_t chapterStart = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int level = levels[i].level;
        Row(out, std::to_string(level + 1), levels[i]);
        // The chapter line follows its last level, and the start then moves on so that no level is
        // pooled into two chapters.
        if ((level + 1) % kChapterLevels == 0 || i + 1 == levels.size()) {
            Row(out, "**Chapter " + std::to_string(level / kChapterLevels + 1) + "**", Sum(levels, chapterStart, i + 1));
            chapterStart = i + 1;
        }
    }
    Row(out, "**All**", Sum(levels, 0, levels.size()));
    out << "\n";
}

// Writes two tables: one line per playthrough, mostly from the totals recorded with it, then a
// split by chapter worked out again from its runs. The start values and the fuel price are spelled
// out in the text as well as in the sums below, so they must change together.
void MarkdownReport::WriteEconomy(std::ostream& out, const std::vector<TrialResult>& playthroughs) {
    out << "### Economy of a playthrough\n\n"
        << "Every level in order from a first run (250 tokens, a 150 s tank); fuel is bought in the garage "
           "(250 tokens for a quarter of the tank) when the tank is below 45 % between levels.\n\n"
        << "| Seed | Levels won | Runs | Crashes | Time-outs | Fuel-outs | Tokens paid by wins | Fuel bought | "
           "Tokens spent on fuel | Tokens at the end | Ran dry at level | Game minutes |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const TrialResult& p : playthroughs) {
        int won = 0, crashes = 0, timeOuts = 0, fuelOuts = 0;
        // Each comparison adds 1 or 0. Every run counts, so repeated tries of a level add to the
        // losses.
        for (const LevelOutcome& r : p.runs) {
            won += r.result == StatusCurrentLevel::win;
            crashes += r.result == StatusCurrentLevel::collisionEnemy;
            timeOuts += r.result == StatusCurrentLevel::nullTime;
            fuelOuts += r.result == StatusCurrentLevel::nullFuel;
        }
        // The frame count is divided by 3600, which is 60 frames a second for 60 seconds: 5400
        // frames print as 1.5 minutes.
        out << "| " << p.seed << " | " << won << (p.finished ? "" : " (stopped)") << " | " << p.runs.size() << " | "
            << crashes << " | " << timeOuts << " | " << fuelOuts << " | " << p.tokensPaidByWins << " | "
            << p.fuelPurchases << " | " << p.tokensSpentOnFuel << " | " << p.tokensAtEnd << " | "
            << (p.dryLevel >= 0 ? std::to_string(p.dryLevel + 1) : "never") << " | "
            << OneDecimal(float(p.frames) / 3600.f) << (p.error.empty() ? "" : " (" + p.error + ")") << " |\n";
    }
    out << "\nBy chapter (fuel in seconds of play; a jerry can gives 7.5 s, a purchase 37.5 s). \"Dry without the "
           "garage\" follows the tank from its first 150 s through every run, with the jerry cans but no purchase.\n\n"
        << "| Seed | Chapter | Wins | Tokens paid by wins | Fuel bought | Tokens spent on fuel | Fuel used net | "
           "Balance at the chapter's end |\n|---|---|---|---|---|---|---|---|\n";
    for (const TrialResult& p : playthroughs) {
        // Balance and tank are declared outside the chapter loop because they carry over from one
        // chapter to the next; the counters inside it start afresh.
        int balance = 250;
        float tank = 150;
        int dryWithoutGarage = -1;
        for (int chapter = 0; chapter < 3; ++chapter) {
            int wins = 0, paid = 0, bought = 0;
            float used = 0;
            for (const LevelOutcome& r : p.runs) {
                // All runs are scanned once per chapter. The tank below follows the order of play
                // because the levels are played in order.
                if (r.level / kChapterLevels != chapter) continue;
                wins += r.result == StatusCurrentLevel::win;
                paid += r.tokensPaid;
                // The difference is already net of jerry cans: starting with 100 s, burning 30 and
                // picking up 7.5 leaves 77.5, so 22.5 is counted.
                used += r.fuelAtStart - r.fuelLeft;
                tank -= r.fuelAtStart - r.fuelLeft;
                // Keeps the first level at which the tank is empty; later runs go on lowering it
                // without moving the mark.
                if (tank <= 0 && dryWithoutGarage < 0) dryWithoutGarage = r.level;
            }
            // Each entry is one purchase, filed under the level it came before: entries 3, 21, 21
            // count once for chapter 1 and twice for chapter 2.
            for (int level : p.fuelBoughtBefore) bought += level / kChapterLevels == chapter;
            // From 250 tokens, 900 paid and two purchases leave 250 + 900 - 500 = 650, which the
            // next chapter starts from.
            balance += paid - bought * 250;
            out << "| " << p.seed << " | " << chapter + 1 << " | " << wins << " | " << paid << " | " << bought << " | "
                << bought * 250 << " | " << OneDecimal(used) << " | " << balance << " |\n";
        }
        // The blank cells fill this closing line up to the table's eight columns.
        out << "| " << p.seed << " | dry without the garage | "
            << (dryWithoutGarage >= 0 ? "level " + std::to_string(dryWithoutGarage + 1) : "never") << " | | | | | |\n";
    }
    out << "\n";
}

}  // namespace mr
