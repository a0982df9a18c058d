/*
 * Counts how many tries each level took to clear in each playthrough, adds these up per level
 * together with the continues taken, and prints the sums as a Markdown table. One span type holds
 * the sums for a level, a chapter and the whole game, so the same row writer and the same addition
 * serve all three.
 */
#include "TriesTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace mr {

namespace {

// Sizes the array that is indexed by a continue's kind, so the kinds' int values must stay below
// it. A new kind also needs its own column in the table head.
constexpr int kContinueKinds = 5;    // kinds of continue

// What a span of levels took over the playthroughs.
struct TrySpan {
    int cleared = 0;                 // level clears counted
    int tries = 0;                   // their tries together
    int most = 0;                    // the most tries one clear took
    int firstTry = 0;                // clears at the first try
    std::array<int, kContinueKinds> taken{}; // continues by kind
    int tokens = 0;                  // tokens the continues cost
};

// Seven tries over three clears give 2.33; with no clears a dash avoids dividing by zero.
std::string MeanText(int sum, int count) {
    if (count == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(sum) / double(count));
    return text;
}

void TriesRow(std::ostream& out, const std::string& name, const TrySpan& s) {
    // The share of first-try clears is rounded by adding 0.5 before the cut to int: 2 of 3 is
    // 66.67, so 67 % is shown.
    out << "| " << name << " | " << s.cleared << " | " << MeanText(s.tries, s.cleared) << " | " << s.most << " | "
        << (s.cleared ? std::to_string(int(100.0 * s.firstTry / s.cleared + 0.5)) + " %" : "-") << " |";
    for (int k : s.taken) out << " " << k << " |";
    out << " " << s.tokens << " |\n";
}

// Counts and sums add up, but the most tries is a maximum. Means and percentages are worked out
// only when a row is printed, so a chapter's mean weighs every clear equally.
void AddSpan(TrySpan& to, const TrySpan& s) {
    to.cleared += s.cleared;
    to.tries += s.tries;
    to.most = std::max(to.most, s.most);
    to.firstTry += s.firstTry;
    for (int k = 0; k < kContinueKinds; ++k) to.taken[size_t(k)] += s.taken[size_t(k)];
    to.tokens += s.tokens;
}

}  // namespace

std::vector<int> TriesTable::TriesToClear(const TrialResult& playthrough, int levelCount) {
    std::vector<int> tries(size_t(std::max(levelCount, 0)), 0), sofar = tries;
    for (const LevelOutcome& r : playthrough.runs) {
        // Once a level has its win, later runs of it are ignored.
        if (r.level < 0 || r.level >= levelCount || tries[size_t(r.level)] > 0) continue;
        // A loss, a second loss and then a continued run that wins count 1, 2, 2, so the level
        // took 2 tries.
        if (!r.continued) ++sofar[size_t(r.level)];
        // The floor of 1 keeps a win distinct from 0, which means never won, even if all its runs
        // were continued ones.
        if (r.result == StatusCurrentLevel::win) tries[size_t(r.level)] = std::max(sofar[size_t(r.level)], 1);
    }
    return tries;
}

void TriesTable::Write(std::ostream& out, const std::vector<TrialResult>& playthroughs, int levelCount) {
    std::vector<TrySpan> levels(size_t(std::max(levelCount, 0)));
    for (const TrialResult& p : playthroughs) {
        const std::vector<int> tries = TriesToClear(p, levelCount);
        for (size_t i = 0; i < tries.size(); ++i) {
            if (tries[i] <= 0) continue;
            ++levels[i].cleared;
            levels[i].tries += tries[i];
            levels[i].most = std::max(levels[i].most, tries[i]);
            levels[i].firstTry += tries[i] == 1;
        }
        // Continues count even on levels the playthrough never cleared.
        for (const ContinueUse& c : p.continues) {
            if (c.level < 0 || c.level >= levelCount) continue;
            ++levels[size_t(c.level)].taken[size_t(c.kind)];
            levels[size_t(c.level)].tokens += c.tokens;
        }
    }
    out << "### Tries to clear and continues taken (playthroughs)\n\n"
        << "Tries: runs of a level up to and including its win; a run that went on after more time is the same "
           "try. Continues: \"+7 s\" for tokens and the \"+13 s video\" after a time-out with at most one flag left "
           "(tokens when the wallet keeps a fuel purchase in hand, else the video); the restart video after a crash "
           "with no lives; the fuel video with an empty tank and too few tokens; the life video on the level "
           "selection.\n\n"
        << "| Level | Clears | Mean tries | Most tries | First try | +7 s tokens | +13 s video | Restart video | "
           "Fuel video | Life video | Tokens on continues |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    TrySpan chapter, all;
    for (size_t i = 0; i < levels.size(); ++i) {
        TriesRow(out, std::to_string(i + 1), levels[i]);
        AddSpan(chapter, levels[i]);
        AddSpan(all, levels[i]);
        // With 60 levels the totals follow levels 20, 40 and 60; the second condition closes a
        // last chapter that is shorter.
        if ((i + 1) % kChapterLevels == 0 || i + 1 == levels.size()) {
            TriesRow(out, "**Chapter " + std::to_string(i / kChapterLevels + 1) + "**", chapter);
            chapter = {};
        }
    }
    TriesRow(out, "**All**", all);
    out << "\n";
}

}  // namespace mr
