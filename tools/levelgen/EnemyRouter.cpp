/*
 * Plans patrols by first marking the cells enemies may use, then handing out one patrol per enemy.
 * Random closed loops are found by breadth-first search and scored against the cells already
 * taken; when none qualifies, a straight run of unused cells serves instead. A loop is a list of
 * cell indices whose last cell joins the first, and only its corners become waypoints. The random
 * generator belongs to the caller and must outlive the router.
 */
#include "EnemyRouter.h"

#include <algorithm>
#include <cmath>

namespace mr {

EnemyRouter::EnemyRouter(const LevelMap& map, int startClearance, std::mt19937_64& rng)
    : grid_(map), allowed_(size_t(grid_.Size()), false), rng_(rng) {
    fromStart_ = grid_.RoadDistances(grid_.CellAt(map.playerStartPos));
    for (int c = 0; c < grid_.Size(); ++c) {
        allowed_[size_t(c)] = grid_.IsRoad(c) && !grid_.IsWall(c) && fromStart_[size_t(c)] >= startClearance;
    }
    // Road-block cells can be road too, so the loop above may have allowed them; this has to come
    // after it.
    for (const auto& b : map.roadBlockTiles) {
        int c = grid_.CellAt(b);
        if (c >= 0) allowed_[size_t(c)] = false;
    }
}

std::vector<LevelMap::Enemy> EnemyRouter::Route(int count, float speed) {
    std::vector<LevelMap::Enemy> enemies;
    std::vector<int> used;
    std::uniform_real_distribution<float> spread(0.92f, 1.08f);
    for (int i = 0; i < count; ++i) {
        std::vector<int> loop = PickLoop(used);
        LevelMap::Enemy e;
        if (!loop.empty()) {
            e.waypoints = Corners(loop);
        } else {
            loop = PickStretch(used);
            // With neither a loop nor a free stretch to give, the list ends short of `count`.
            if (loop.empty()) break;
            e.waypoints = {Vec3(float(grid_.X(loop.front())), float(grid_.Y(loop.front()))),
                           Vec3(float(grid_.X(loop.back())), float(grid_.Y(loop.back())))};
        }
        // Varies the speed by up to 8 percent, rounds to a tenth and caps it: 2.0 with a factor of
        // 1.08 gives 2.16, then 2.2.
        e.speed = std::min(kMaxSpeed, std::round(speed * spread(rng_) * 10) / 10);
        used.insert(used.end(), loop.begin(), loop.end());
        enemies.push_back(e);
    }
    return enemies;
}

std::vector<int> EnemyRouter::PickLoop(const std::vector<int>& used) {
    std::vector<int> cells;
    for (int c = 0; c < grid_.Size(); ++c) {
        if (Allowed(c)) cells.push_back(c);
    }
    if (cells.empty()) return {};
    std::vector<int> best;
    double bestScore = -1e9;
    std::uniform_real_distribution<double> jitter(0, 3);
    for (int attempt = 0; attempt < 80; ++attempt) {
        int a = cells[rng_() % cells.size()];
        std::vector<int> loop;
        // Even attempts close the shortest loop through one road step; odd attempts join two
        // random cells for a wider round.
        if (attempt % 2 == 0) {
            auto near = grid_.Neighbours(a);
            int b = near[rng_() % near.size()];
            if (Allowed(b)) loop = LoopThrough(a, b);
        } else {
            loop = LoopAround(a, cells[rng_() % cells.size()]);
        }
        // This also drops the empty loop of a failed attempt, since 0 is below the minimum.
        if (int(loop.size()) < kMinLoop || int(loop.size()) > kMaxLoop) continue;
        int shared = 0;
        for (int c : loop) shared += std::count(used.begin(), used.end(), c) > 0;
        // Rounds of their own first, then rounds near the liked length, a little chance for variety.
        double score = -10.0 * shared - 0.4 * std::abs(int(loop.size()) - kGoodLoop) + jitter(rng_);
        // A 30-cell loop sharing nothing scores -4 plus jitter, a 20-cell loop sharing one cell
        // -10 plus jitter. Jitter adds at most 3, so the first wins.
        if (score > bestScore) {
            bestScore = score;
            best = loop;
        }
    }
    return best;
}

std::vector<int> EnemyRouter::LoopThrough(int a, int b) const {
    // The shortest way back from b to a without the step a-b closes the loop.
    std::vector<int> parent(size_t(grid_.Size()), -1);
    std::vector<int> queue{b};
    // Being its own parent marks b as visited, since -1 means not reached.
    parent[size_t(b)] = b;
    for (size_t head = 0; head < queue.size() && parent[size_t(a)] < 0; ++head) {
        int c = queue[head];
        for (int n : grid_.Neighbours(c)) {
            if (!Allowed(n) || parent[size_t(n)] >= 0 || (c == b && n == a)) continue;
            parent[size_t(n)] = c;
            queue.push_back(n);
        }
    }
    if (parent[size_t(a)] < 0) return {};
    std::vector<int> loop;
    // Parents lead from a back to b, so the cells come out in driving order and the step from b to
    // a closes the loop.
    for (int c = a; c != b; c = parent[size_t(c)]) loop.push_back(c);
    loop.push_back(b);
    return loop;
}

std::vector<int> EnemyRouter::Way(int from, int to, const std::vector<bool>& banned) const {
    std::vector<int> parent(size_t(grid_.Size()), -1);
    std::vector<int> queue{from};
    parent[size_t(from)] = from;
    for (size_t head = 0; head < queue.size() && parent[size_t(to)] < 0; ++head) {
        for (int n : grid_.Neighbours(queue[head])) {
            if (!Allowed(n) || banned[size_t(n)] || parent[size_t(n)] >= 0) continue;
            parent[size_t(n)] = queue[head];
            queue.push_back(n);
        }
    }
    if (parent[size_t(to)] < 0) return {};
    // Parents can only be followed from the end to the start, so the list is reversed on return.
    std::vector<int> way{to};
    while (way.back() != from) way.push_back(parent[size_t(way.back())]);
    return {way.rbegin(), way.rend()};
}

std::vector<int> EnemyRouter::LoopAround(int a, int b) const {
    if (a == b) return {};
    std::vector<bool> banned(size_t(grid_.Size()), false);
    std::vector<int> there = Way(a, b, banned);
    // Fewer than 3 cells means there is no way, or the two cells are neighbours with nothing
    // between them to ban.
    if (there.size() < 3) return {};
    for (size_t i = 1; i + 1 < there.size(); ++i) banned[size_t(there[i])] = true;
    // The way back must not step straight from a to b either, or the loop would fold.
    std::vector<int> back = Way(b, a, banned);
    if (back.size() < 3) return {};
    std::vector<int> loop = there;
    // Both ends are already in `there`: ways of 9 and 11 cells make a loop of 9 + 9 = 18.
    loop.insert(loop.end(), back.begin() + 1, back.end() - 1);
    return loop;
}

std::vector<int> EnemyRouter::PickStretch(const std::vector<int>& used) {
    std::vector<std::vector<int>> stretches;
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
        for (int c = 0; c < grid_.Size(); ++c) {
            int x = grid_.X(c), y = grid_.Y(c);
            int before = horizontal ? grid_.Cell(x - 1, y) : grid_.Cell(x, y - 1);
            // A run starts only where the cell before it is not allowed, so it is collected whole
            // and not again from its middle.
            if (!Allowed(c) || Allowed(before)) continue;
            std::vector<int> run;
            for (int k = 0;; ++k) {
                int n = horizontal ? grid_.Cell(x + k, y) : grid_.Cell(x, y + k);
                if (!Allowed(n)) break;
                run.push_back(n);
            }
            // One used cell rules out the whole run, whereas a loop that shares cells only loses
            // score.
            bool free = std::none_of(run.begin(), run.end(), [&](int r) { return std::count(used.begin(), used.end(), r) > 0; });
            if (run.size() >= 4 && free) stretches.push_back(run);
        }
    }
    if (stretches.empty()) return {};
    return stretches[rng_() % stretches.size()];
}

std::vector<Vec3> EnemyRouter::Corners(const std::vector<int>& loop) const {
    std::vector<int> corners;
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap because the loop is closed: in a loop of 8, cell 0 has cell 7 before it.
        int prev = loop[(i + n - 1) % n], cur = loop[i], next = loop[(i + 1) % n];
        bool straight = (grid_.X(prev) == grid_.X(next)) || (grid_.Y(prev) == grid_.Y(next));
        if (!straight) corners.push_back(cur);
    }
    auto far = std::max_element(corners.begin(), corners.end(),
                                [&](int p, int q) { return fromStart_[size_t(p)] < fromStart_[size_t(q)]; });
    // Rotating keeps the driving order and changes only which corner comes first.
    std::rotate(corners.begin(), far, corners.end());
    std::vector<Vec3> points;
    for (int c : corners) points.push_back(Vec3(float(grid_.X(c)), float(grid_.Y(c))));
    return points;
}

}  // namespace mr
