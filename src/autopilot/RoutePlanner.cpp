#include "autopilot/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autopilot/DistanceField.h"

namespace mr {

namespace {

constexpr int kNone = -1;   // a state not reached in a layer
constexpr int kStatesPerCell = 5;   // sliding on in one of the four ways, or steering freely

// The slot of a state: the index of an axis step in MazeGrid::kSteps, 4 for (0, 0).
int WayIndex(GridCell way) {
    for (int d = 0; d < 4; ++d)
        if (MazeGrid::kSteps[d] == way) return d;
    return 4;
}

// One step of time in the search: for every state reached then, the state it came from.
struct Layer {
    std::vector<int> cameFrom;   // by state; kNone when not reached
    std::vector<int> moves;      // by state: grid steps driven on the way there (fewest kept)
    std::vector<int> reached;    // the reached states, in order of reaching
};

// The way back from a state of a layer to the decision cell's, as the states driven
// (or stood in) after it, in order.
std::vector<int> WalkBack(const std::vector<Layer>& layers, int layer, int state) {
    std::vector<int> out;
    for (int k = layer; k > 0; --k) {
        out.push_back(state);
        state = layers[size_t(k)].cameFrom[size_t(state)];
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
                             const std::vector<GridCell>& goals, GridCell slide) const {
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

    // A state of the search is a cell and how the car stands in it: sliding on in one of the four ways
    // (after oil) or steering freely.
    const int cells = grid.CellCount();
    const int states = cells * kStatesPerCell;
    auto cellOf = [&](int state) { return grid.CellAt(state / kStatesPerCell); };
    auto stateOf = [&](GridCell c, GridCell slidesOn) { return grid.Index(c) * kStatesPerCell + WayIndex(slidesOn); };
    const int fromState = stateOf(from, slide == GridCell{} || !grid.CanStep(from, slide) ? GridCell{} : slide);
    // The cells a state's slide still drives straight on (none for a free state or one on a goal).
    auto slideOf = [&](int state) {
        std::vector<GridCell> cellsOn;
        GridCell at = cellOf(state);
        for (int slot = state % kStatesPerCell; slot < 4 && toGoal.To(at) != 0 && cellsOn.size() < 4;) {
            const GridCell n = at + MazeGrid::kSteps[slot];
            slot = WayIndex(grid.SlideOn(at, n));
            cellsOn.push_back(at = n);
        }
        return cellsOn;
    };
    // Steps left from a state to the nearest goal: its slide, then the plain way.
    auto leftOf = [&](int state) {
        const std::vector<GridCell> on = slideOf(state);
        const int plain = toGoal.To(on.empty() ? cellOf(state) : on.back());
        return plain == DistanceField::kUnreached ? plain : plain + int(on.size());
    };

    // Layer k holds the states the car can be in (or pass) k grid steps of time after the decision cell.
    const int horizonSteps = std::max(1, int(std::ceil((forecast.horizon - arrival) / stepSeconds)) + 1);
    std::vector<Layer> layers(1);
    layers[0].cameFrom.assign(size_t(states), kNone);
    layers[0].cameFrom[size_t(fromState)] = fromState;
    layers[0].moves.assign(size_t(states), 0);
    layers[0].reached.push_back(fromState);

    int bestLayer = -1, bestState = -1;
    int bestCost = std::numeric_limits<int>::max();
    int deepest = 0;
    for (int k = 0; k < horizonSteps && bestCost > k; ++k) {
        const float t0 = arrival + float(k) * stepSeconds, t1 = t0 + stepSeconds;
        Layer next;
        next.cameFrom.assign(size_t(states), kNone);
        next.moves.assign(size_t(states), 0);
        const std::vector<int>& movesBefore = layers[size_t(k)].moves;
        // Of two ways to the same state at the same time the one that drives less is kept
        // (standing beats backing away and coming back).
        auto reach = [&](int to, int fromS) {
            const int moved = movesBefore[size_t(fromS)] + (to / kStatesPerCell != fromS / kStatesPerCell ? 1 : 0);
            if (next.cameFrom[size_t(to)] == kNone) {
                next.reached.push_back(to);
            } else if (moved >= next.moves[size_t(to)]) {
                return;
            }
            next.cameFrom[size_t(to)] = fromS;
            next.moves[size_t(to)] = moved;
        };
        // Moves toward the goal first, then waits, then the rest: a plan drives on when it can,
        // stands when it must, and backs away only when standing is not safe either. On oil, and on the cell
        // after it, the car slides straight on: no stand, no other way.
        for (int pass = 0; pass < 3; ++pass)
            for (int st : layers[size_t(k)].reached) {
                const GridCell at = cellOf(st);
                const int slot = st % kStatesPerCell;
                const bool sliding = slot < 4;
                if (pass == 1) {
                    if (!sliding && forecast.SegmentClear(at.Point(), at.Point(), t0, t1)) reach(st, st);
                    continue;
                }
                const int here = toGoal.To(at);
                for (GridCell step : MazeGrid::kSteps) {
                    const GridCell n = at + step;
                    if (!grid.CanStep(at, step) || (sliding && !(step == MazeGrid::kSteps[slot]))) continue;
                    const int there = toGoal.To(n);
                    const bool closer = there != DistanceField::kUnreached && there < here;
                    if (closer != (pass == 0)) continue;
                    if (forecast.SegmentClear(at.Point(), n.Point(), t0, t1)) reach(stateOf(n, grid.SlideOn(at, n)), st);
                }
            }
        if (next.reached.empty()) break;
        layers.push_back(std::move(next));
        const int layer = k + 1;
        deepest = layer;
        for (int st : layers.back().reached) {
            const int left = leftOf(st);
            if (left == DistanceField::kUnreached) continue;
            const bool atGoal = left == 0;
            if (!atGoal && layer < horizonSteps) continue;
            const int cost = layer + left;
            if (cost < bestCost) {
                bestCost = cost;
                bestLayer = layer;
                bestState = st;
            }
        }
    }

    if (bestLayer < 0) {
        // Every way meets an enemy within the forecast: the one that stays clear longest.
        plan.safe = false;
        bestLayer = deepest;
        for (int st : layers[size_t(deepest)].reached) {
            const int left = leftOf(st);
            if (left == DistanceField::kUnreached) continue;
            if (bestState < 0 || left < leftOf(bestState)) bestState = st;
        }
        if (bestLayer == 0 || bestState < 0) {
            // Nothing stays clear even for a step: the plain way, and hope.
            RoutePlan plain = Shortest(grid, from, goals);
            plain.safe = false;
            plain.seconds = arrival + float(direct) * stepSeconds;
            return plain;
        }
        bestCost = bestLayer + leftOf(bestState);
    }

    std::vector<int> walked = WalkBack(layers, bestLayer, bestState);
    plan.wait = walked.front() == fromState;
    // The cells driven: the walk without its stands, the slide it ends in, then the plain way on past the
    // forecast.
    GridCell last = from;
    for (int st : walked) {
        const GridCell c = cellOf(st);
        if (!(c == last)) plan.cells.push_back(c);
        plan.timeline.push_back(c);
        last = c;
    }
    for (GridCell c : slideOf(walked.back())) {
        plan.cells.push_back(c);
        plan.timeline.push_back(c);
        last = c;
    }
    std::vector<GridCell> rest = toGoal.PathFrom(last);
    if (rest.size() > 1) {
        plan.cells.insert(plan.cells.end(), rest.begin() + 1, rest.end());
        plan.timeline.insert(plan.timeline.end(), rest.begin() + 1, rest.end());
    }
    plan.seconds = arrival + float(bestCost) * stepSeconds;
    return plan;
}

}  // namespace mr
