#include "autopilot/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autopilot/DistanceField.h"

namespace mr {

namespace {

constexpr int kNone = -1;   // a cell not reached in a layer

// One step of time in the search: for every cell reached then, the cell it came from.
struct Layer {
    std::vector<int> cameFrom;   // by cell index; kNone when not reached
    std::vector<int> moves;      // by cell index: grid steps driven on the way there (fewest kept)
    std::vector<int> reached;    // the reached cell indexes, in order of reaching
};

// The way back from a cell of a layer to the decision cell, as the cells driven
// (or stood on) after it, in order.
std::vector<int> WalkBack(const std::vector<Layer>& layers, int layer, int cell) {
    std::vector<int> out;
    for (int k = layer; k > 0; --k) {
        out.push_back(cell);
        cell = layers[size_t(k)].cameFrom[size_t(cell)];
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

RoutePlan RoutePlanner::Shortest(const MazeGrid& grid, GridCell from, const std::vector<GridCell>& goals) {
    RoutePlan plan;
    plan.from = from;
    DistanceField field(grid, goals);
    std::vector<GridCell> path = field.PathFrom(from);
    if (path.empty()) return plan;
    plan.found = true;
    plan.cells.assign(path.begin() + 1, path.end());
    plan.timeline = plan.cells;
    return plan;
}

RoutePlan RoutePlanner::Plan(const MazeGrid& grid, const EnemyForecast& forecast, GridCell from, float arrival,
                             const std::vector<GridCell>& goals) const {
    RoutePlan plan;
    plan.from = from;
    DistanceField toGoal(grid, goals);
    const int direct = toGoal.To(from);
    if (direct == DistanceField::kUnreached) return plan;
    plan.found = true;
    const float stepSeconds = 1.f / carSpeed;
    if (direct == 0) {
        plan.seconds = arrival;
        return plan;
    }

    // Layer k holds the cells the car can stand on (or pass) k grid steps of time after the decision cell.
    const int horizonSteps = std::max(1, int(std::ceil((forecast.horizon - arrival) / stepSeconds)) + 1);
    const int cells = grid.CellCount();
    std::vector<Layer> layers(1);
    layers[0].cameFrom.assign(size_t(cells), kNone);
    layers[0].cameFrom[size_t(grid.Index(from))] = grid.Index(from);
    layers[0].moves.assign(size_t(cells), 0);
    layers[0].reached.push_back(grid.Index(from));

    int bestLayer = -1, bestCell = -1;
    int bestCost = std::numeric_limits<int>::max();
    int deepest = 0;
    for (int k = 0; k < horizonSteps && bestCost > k; ++k) {
        const float t0 = arrival + float(k) * stepSeconds, t1 = t0 + stepSeconds;
        Layer next;
        next.cameFrom.assign(size_t(cells), kNone);
        next.moves.assign(size_t(cells), 0);
        const std::vector<int>& movesBefore = layers[size_t(k)].moves;
        // Of two ways to the same cell at the same time the one that drives less is kept
        // (standing beats backing away and coming back).
        auto reach = [&](int to, int fromCell) {
            const int moved = movesBefore[size_t(fromCell)] + (to != fromCell ? 1 : 0);
            if (next.cameFrom[size_t(to)] == kNone) {
                next.reached.push_back(to);
            } else if (moved >= next.moves[size_t(to)]) {
                return;
            }
            next.cameFrom[size_t(to)] = fromCell;
            next.moves[size_t(to)] = moved;
        };
        // Moves toward the goal first, then waits, then the rest: a plan drives on when it can,
        // stands when it must, and backs away only when standing is not safe either.
        for (int pass = 0; pass < 3; ++pass)
            for (int c : layers[size_t(k)].reached) {
                const GridCell at = grid.CellAt(c);
                if (pass == 1) {
                    if (forecast.SegmentClear(at.Point(), at.Point(), t0, t1)) reach(c, c);
                    continue;
                }
                const int here = toGoal.To(at);
                for (GridCell step : MazeGrid::kSteps) {
                    const GridCell n = at + step;
                    if (!grid.CanStep(at, step)) continue;
                    const int there = toGoal.To(n);
                    const bool closer = there != DistanceField::kUnreached && there < here;
                    if (closer != (pass == 0)) continue;
                    if (forecast.SegmentClear(at.Point(), n.Point(), t0, t1)) reach(grid.Index(n), c);
                }
            }
        if (next.reached.empty()) break;
        layers.push_back(std::move(next));
        const int layer = k + 1;
        deepest = layer;
        for (int c : layers.back().reached) {
            const int left = toGoal.To(grid.CellAt(c));
            if (left == DistanceField::kUnreached) continue;
            const bool atGoal = left == 0;
            if (!atGoal && layer < horizonSteps) continue;
            const int cost = layer + left;
            if (cost < bestCost) {
                bestCost = cost;
                bestLayer = layer;
                bestCell = c;
            }
        }
    }

    if (bestLayer < 0) {
        // Every way meets an enemy within the forecast: the one that stays clear longest.
        plan.safe = false;
        bestLayer = deepest;
        for (int c : layers[size_t(deepest)].reached) {
            const int left = toGoal.To(grid.CellAt(c));
            if (left == DistanceField::kUnreached) continue;
            if (bestCell < 0 || left < toGoal.To(grid.CellAt(bestCell))) bestCell = c;
        }
        if (bestLayer == 0 || bestCell < 0) {
            // Nothing stays clear even for a step: the plain way, and hope.
            RoutePlan plain = Shortest(grid, from, goals);
            plain.safe = false;
            plain.seconds = arrival + float(direct) * stepSeconds;
            return plain;
        }
        bestCost = bestLayer + toGoal.To(grid.CellAt(bestCell));
    }

    std::vector<int> walked = WalkBack(layers, bestLayer, bestCell);
    plan.wait = walked.front() == grid.Index(from);
    // The cells driven: the walk without its stands, then the plain way on past the forecast.
    int last = grid.Index(from);
    for (int c : walked) {
        if (c != last) plan.cells.push_back(grid.CellAt(c));
        plan.timeline.push_back(grid.CellAt(c));
        last = c;
    }
    std::vector<GridCell> rest = toGoal.PathFrom(grid.CellAt(last));
    if (rest.size() > 1) {
        plan.cells.insert(plan.cells.end(), rest.begin() + 1, rest.end());
        plan.timeline.insert(plan.timeline.end(), rest.begin() + 1, rest.end());
    }
    plan.seconds = arrival + float(bestCost) * stepSeconds;
    return plan;
}

}  // namespace mr
