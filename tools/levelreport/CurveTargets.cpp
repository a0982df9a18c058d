/*
 * Compares measured win rates with the wanted difficulty curve and writes the verdicts as
 * Markdown. Write pools the trials of fixed level groups for the table, then lists single levels
 * under the floor. After that it looks at the order of levels inside each chapter, using pointers
 * into the caller's list. Level indexes count from 0 here, and 1 is added only when they are
 * printed.
 */
#include "CurveTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace mr {

namespace {
constexpr int kChapterLevels = 20;

// A share as a whole percentage.
std::string Percent(float share) { return std::to_string(int(std::lround(share * 100))) + " %"; }

// A share as a percentage with one decimal (a pooled 84.8 % must not read as a target of 85 % met).
std::string PercentTenths(float share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", double(share) * 100);
    return text;
}

// "met" or "missed".
const char* Verdict(bool met) { return met ? "met" : "**missed**"; }
}  // namespace

CurveTargets::Band CurveTargets::BandOf(int level) {
    // The first five levels are also in chapter 0, so they must be picked out before the switch:
    // level 4 gets 0.95, level 5 gets 0.85 and level 20 starts the next band.
    if (level < 5) return {0.95f, 1};
    switch (level / kChapterLevels) {
        case 0: return {0.85f, 1};
        case 1: return {0.70f, 0.85f};
        default: return {0.50f, 0.75f};
    }
}

// Both ends are inclusive. Wins and trials are summed before dividing, so a level with more trials
// weighs more: 9 of 10 and 10 of 30 pool to 19 of 40, not to the mean of the two rates.
float CurveTargets::Pooled(const std::vector<LevelStats>& levels, int fromLevel, int toLevel) {
    int wins = 0, trials = 0;
    for (const LevelStats& s : levels) {
        if (s.level < fromLevel || s.level > toLevel) continue;
        wins += s.wins;
        trials += s.trials;
    }
    return trials ? float(wins) / float(trials) : 0;
}

// The pointers refer to elements of `levels`, which must outlive the result and not be resized
// meanwhile. Untried levels are left out, so neighbours in the result need not have consecutive
// numbers.
std::vector<const LevelStats*> CurveTargets::Chapter(const std::vector<LevelStats>& levels, int chapter) {
    std::vector<const LevelStats*> out;
    for (const LevelStats& s : levels)
        if (s.level / kChapterLevels == chapter && s.trials > 0) out.push_back(&s);
    return out;
}

void CurveTargets::Write(std::ostream& out, const std::vector<LevelStats>& levels) {
    out << "### Targets\n\n| Group | Target | Measured | |\n|---|---|---|---|\n";
    struct Group {
        const char* name;
        int from, to;
        Band band;
    };
    const Group groups[] = {{"Levels 1-5", 0, 4, {0.95f, 1}},
                            {"Chapter 1", 0, 19, {0.85f, 1}},
                            {"Chapter 2", 20, 39, {0.70f, 0.85f}},
                            {"Chapter 3", 40, 59, {0.50f, 0.75f}}};
    for (const Group& g : groups) {
        const float rate = Pooled(levels, g.from, g.to);
        // An upper end of 1 means the band has no ceiling, so only the lower end is worded.
        const std::string target = g.band.high < 1 ? Percent(g.band.low) + " to " + Percent(g.band.high)
                                                   : "at least " + Percent(g.band.low);
        // The small slack keeps a rate on the edge of its band from failing through float
        // rounding.
        out << "| " << g.name << " | " << target << " | " << PercentTenths(rate) << " | "
            << Verdict(rate >= g.band.low - 1e-6f && rate <= g.band.high + 1e-6f) << " |\n";
    }
    std::string under;
    for (const LevelStats& s : levels)
        if (s.trials > 0 && s.WinRate() < kFloor) under += (under.empty() ? "" : ", ") + std::to_string(s.level + 1) +
                                                          " (" + Percent(s.WinRate()) + ")";
    out << "\nLevels under " << Percent(kFloor) << ": " << (under.empty() ? "none" : under) << ".\n\n";
    for (int chapter = 0; chapter < 3; ++chapter) {
        const std::vector<const LevelStats*> ch = Chapter(levels, chapter);
        // The finale is compared with two levels before it, so fewer than three tried levels give
        // no verdict and would make the indexes below run off the front.
        if (ch.size() < 3) continue;
        const LevelStats& last = *ch.back();
        const bool harder = last.WinRate() < ch[ch.size() - 2]->WinRate() && last.WinRate() < ch[ch.size() - 3]->WinRate();
        out << "Chapter " << chapter + 1 << ": its last level (" << Percent(last.WinRate()) << ") harder than the two "
            << "before it (" << Percent(ch[ch.size() - 3]->WinRate()) << ", " << Percent(ch[ch.size() - 2]->WinRate())
            << "): " << Verdict(harder) << ". ";
        std::vector<const LevelStats*> byRate(ch.begin(), ch.end() - 1);   // the finale has no level after it
        // The stable sort lets the earlier level come first among equal rates. With rates 80, 40,
        // 60, 55, 30 the finale is met, being under both 60 and 55; the hard levels are 40,
        // followed by 60 (met), and 55, followed by 30 (missed).
        std::stable_sort(byRate.begin(), byRate.end(),
                         [](const LevelStats* a, const LevelStats* b) { return a->WinRate() < b->WinRate(); });
        for (size_t k = 0; k < 2 && k < byRate.size(); ++k) {
            const LevelStats& hard = *byRate[k];
            // Finds the level's place in play order by its address; the finale was left out of
            // `byRate`, so the next element exists.
            const auto at = std::find(ch.begin(), ch.end(), &hard);
            const LevelStats& next = **(at + 1);
            out << "Hard level " << hard.level + 1 << " (" << Percent(hard.WinRate()) << "), then " << next.level + 1
                << " (" << Percent(next.WinRate()) << "): " << Verdict(next.WinRate() > hard.WinRate()) << ". ";
        }
        out << "\n\n";
    }
}

}  // namespace mr
