/*
 * Estimates how often a level can be won in time by drawing random item placements and simulating
 * a drive through them. Run draws with Place and hands the flag and clock cells to DriveThrough,
 * which picks targets with NearestFlag and covers the way cell by cell in Leg. Leg asks NextCell
 * where the car really goes and lets Collect update the marks, the clock and the gate. The state
 * of a drive lives in DriveThrough's locals and is passed down by reference, so nothing carries
 * over from one trial to the next except the random generator.
 */
#include "levelmap/LevelMapRouteCheck.h"

#include <algorithm>
#include <deque>

namespace mr {

namespace {

// A uniform whole number in [a, b).
int Range(std::mt19937_64& rng, int a, int b) { return std::uniform_int_distribution<int>(a, b - 1)(rng); }

// Takes `count` cells out of `pool` at random, one at a time, as the item placement does.
std::vector<int> Take(std::mt19937_64& rng, std::vector<int>& pool, int count) {
    std::vector<int> taken;
    // Erasing the drawn cell keeps it from being drawn again, also by later calls on the same
    // pool. A pool that runs dry yields fewer than `count` cells.
    for (int i = 0; i < count && !pool.empty(); ++i) {
        int a = Range(rng, 0, int(pool.size()));
        taken.push_back(pool[size_t(a)]);
        pool.erase(pool.begin() + a);
    }
    return taken;
}

}  // namespace

LevelMapRouteCheck::LevelMapRouteCheck(const LevelMap& map, const LevelMapGrid& grid)
    : grid_(grid), start_(grid.CellAt(map.playerStartPos)), goal_(grid.CellAt(map.goal)),
      gateFlag_(map.hasGate ? grid.CellAt(map.gateFlag) : -1) {
    std::vector<int> blocked;
    for (const auto& b : map.roadBlockTiles) blocked.push_back(grid.CellAt(b));
    for (int c = 0; c < grid.Size(); ++c) {
        if (grid.IsRoad(c) && std::find(blocked.begin(), blocked.end(), c) == blocked.end()) free_.push_back(c);
    }
}

std::vector<int> LevelMapRouteCheck::Place(std::mt19937_64& rng, std::vector<int>& clocks) const {
    std::vector<int> pool = free_;
    int flagCount = Range(rng, 8, 12);
    int others[5];
    for (int& n : others) n = Range(rng, 7, 12);
    std::vector<int> flags = Take(rng, pool, flagCount);
    clocks = Take(rng, pool, others[0]);
    // These four kinds do not affect the drive, but their draws move `rng` on and so shape the
    // next placement. One placement takes at most 11 + 5 * 11 = 66 cells.
    for (int k = 1; k < 5; ++k) Take(rng, pool, others[k]);
    return flags;
}

LevelMapRouteCheck::Figures LevelMapRouteCheck::Run(int trials, uint64_t seed) const {
    std::mt19937_64 rng(seed);
    Figures f;
    double seconds = 0, slack = 0;
    for (int t = 0; t < trials; ++t) {
        std::vector<int> clocks;
        std::vector<int> flags = Place(rng, clocks);
        Drive d = DriveThrough(flags, clocks);
        ++f.trials;
        seconds += double(d.steps) / kCarSpeed;
        if (d.won) {
            ++f.passed;
            slack += d.secondsLeft;
        }
    }
    // Lost drives count in both means: with the seconds driven until they failed, and with a slack
    // of 0.
    if (f.trials) {
        f.meanSeconds = seconds / f.trials;
        f.meanSlack = slack / f.trials;
    }
    return f;
}

LevelMapRouteCheck::Drive LevelMapRouteCheck::DriveThrough(const std::vector<int>& flags,
                                                           const std::vector<int>& clocks) const {
    std::vector<char> flagAt(size_t(grid_.Size()), 0), clockAt(size_t(grid_.Size()), 0);
    for (int c : flags) flagAt[size_t(c)] = 1;
    for (int c : clocks) clockAt[size_t(c)] = 1;
    int flagsLeft = int(flags.size());
    // 66 seconds at 3 cells a second give 198 thirds, and driving one cell costs one.
    int thirds = kStartSeconds * kCarSpeed;
    Drive d;
    if (start_ < 0 || goal_ < 0) return d;
    int at = start_;
    bool gateOpen = gateFlag_ < 0;
    Slide slide;
    Collect(at, flagAt, clockAt, flagsLeft, thirds, gateOpen);
    while (flagsLeft > 0) {
        int next = NearestFlag(at, flagAt, gateOpen);
        if (next < 0 && !gateOpen) next = gateFlag_;
        if (next < 0 || !Leg(at, next, false, flagAt, clockAt, flagsLeft, thirds, d.steps, gateOpen, slide)) return d;
        at = next;
    }
    // Leg gives up on an unreachable goal before it moves, so the detour over the gate's flag
    // starts from unchanged state. If the clock ran out instead, the detour fails on its first
    // cell.
    if (!Leg(at, goal_, true, flagAt, clockAt, flagsLeft, thirds, d.steps, gateOpen, slide) &&
        (gateOpen || !Leg(at, gateFlag_, false, flagAt, clockAt, flagsLeft, thirds, d.steps, gateOpen, slide) ||
         !Leg(gateFlag_, goal_, true, flagAt, clockAt, flagsLeft, thirds, d.steps, gateOpen, slide)))
        return d;
    d.won = true;
    d.secondsLeft = thirds / kCarSpeed;
    return d;
}

int LevelMapRouteCheck::NearestFlag(int from, const std::vector<char>& flagAt, bool gateOpen) const {
    std::vector<int> dist = grid_.Distances(from, false, gateOpen);
    int best = -1;
    for (int c = 0; c < grid_.Size(); ++c) {
        // The strict comparison lets the lowest cell index win a tie, which keeps the drive
        // repeatable.
        if (flagAt[size_t(c)] && dist[size_t(c)] >= 0 && (best < 0 || dist[size_t(c)] < dist[size_t(best)])) best = c;
    }
    return best;
}

bool LevelMapRouteCheck::Leg(int from, int to, bool parkingOpen, std::vector<char>& flagAt,
                             std::vector<char>& clockAt, int& flagsLeft, int& thirds, int& steps,
                             bool& gateOpen, Slide& slide) const {
    std::vector<int> dist, parents;
    grid_.Tree(from, parkingOpen, dist, parents, gateOpen);
    if (dist[size_t(to)] < 0) return false;
    std::vector<int> path = LevelMapGrid::PathTo(parents, to);
    // The cells still to drive; a slide past a turn puts the way back in front of them.
    std::deque<int> ahead(path.begin() + 1, path.end());
    int at = from;
    while (!ahead.empty()) {
        const int want = ahead.front();
        const int next = NextCell(at, want, slide, parkingOpen, gateOpen);
        // If the car at A wants B but slides to C, A goes in front and the car drives C, A, B: two
        // steps more than planned. A second sliding step adds two more.
        if (next == want) ahead.pop_front();
        else ahead.push_front(at);
        // The direction needs the cell the car came from, so this must run before `at` moves on.
        if (grid_.IsOil(next)) slide = {2, grid_.X(next) - grid_.X(at), grid_.Y(next) - grid_.Y(at)};
        at = next;
        ++steps;
        // Time is taken before Collect runs, so a clock in the cell where the last third is spent
        // no longer helps.
        if (--thirds <= 0) return false;
        Collect(at, flagAt, clockAt, flagsLeft, thirds, gateOpen);
    }
    return true;
}

int LevelMapRouteCheck::NextCell(int at, int want, Slide& slide, bool parkingOpen, bool gateOpen) const {
    if (slide.left <= 0) return want;
    const int straight = grid_.Cell(grid_.X(at) + slide.dx, grid_.Y(at) + slide.dy);
    if (straight < 0 || !grid_.IsDrivable(straight, parkingOpen, gateOpen) || !grid_.ArrowsAllow(at, straight)) {
        slide.left = 0;   // a wall ends the slide: the car stops and turns from there
        return want;
    }
    // A sliding step is used up even when straight on is where the car wanted to go.
    --slide.left;
    return straight;
}

void LevelMapRouteCheck::Collect(int cell, std::vector<char>& flagAt, std::vector<char>& clockAt, int& flagsLeft,
                                 int& thirds, bool& gateOpen) const {
    // Without a gate `gateFlag_` is -1 and matches no cell. Nothing here closes the gate again.
    if (cell == gateFlag_) gateOpen = true;
    if (flagAt[size_t(cell)]) {
        flagAt[size_t(cell)] = 0;
        --flagsLeft;
    }
    if (clockAt[size_t(cell)]) {
        clockAt[size_t(cell)] = 0;
        // A clock adds 5 * 3 = 15 thirds, and the total may rise above the starting 198.
        thirds += kClockSeconds * kCarSpeed;
    }
}

}  // namespace mr
