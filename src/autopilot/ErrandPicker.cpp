#include "autopilot/ErrandPicker.h"

#include <algorithm>
#include <limits>

#include "autopilot/DistanceField.h"

namespace mr {

namespace {

constexpr int kFar = std::numeric_limits<int>::max() / 4;   // a distance that no maze reaches

// The item of `items` nearest by `field`, with its distance (kFar when none is reachable).
std::pair<GridCell, int> Nearest(const DistanceField& field, const std::vector<GridCell>& items) {
    std::pair<GridCell, int> best{{}, kFar};
    for (GridCell c : items) {
        const int d = field.To(c);
        if (d != DistanceField::kUnreached && d < best.second) best = {c, d};
    }
    return best;
}

// The item whose visit lengthens the way from the car to `next` the least, with that extra length.
// `fromNext` holds the distances from each item on to `next`.
std::pair<GridCell, int> LeastDetour(const DistanceField& fromCar, const DistanceField& fromNext, int direct,
                                     const std::vector<GridCell>& items) {
    std::pair<GridCell, int> best{{}, kFar};
    for (GridCell c : items) {
        const int there = fromCar.To(c);
        if (there == DistanceField::kUnreached) continue;
        const int back = fromNext.To(c);
        if (back == DistanceField::kUnreached) continue;
        const int extra = there + back - direct;
        if (extra < best.second) best = {c, extra};
    }
    return best;
}

}  // namespace

float ErrandPicker::TourSeconds(const LevelSnapshot& level) const {
    const MazeGrid open = level.OpenGrid();
    std::vector<GridCell> left = level.flags;
    GridCell at = level.carTarget;
    int steps = 0;
    while (!left.empty()) {
        const DistanceField field(open, {at}, DistanceField::Way::fromSources);
        auto [next, d] = Nearest(field, left);
        if (d == kFar) break;
        steps += d;
        at = next;
        left.erase(std::find(left.begin(), left.end(), next));
    }
    const int home = DistanceField(open, {at}, DistanceField::Way::fromSources).To(level.goal);
    if (home != DistanceField::kUnreached) steps += home;
    return level.ArrivalSeconds() + float(steps) / std::max(level.carSpeed, 0.1f);
}

Errand ErrandPicker::Pick(const LevelSnapshot& level) const {
    Errand errand;
    const float speed = std::max(level.carSpeed, 0.1f);
    // Nothing known to go for (flags or the parking not yet seen): on into the unseen road.
    auto explore = [&] {
        if (!level.frontier.empty()) {
            errand.kind = Errand::Kind::Explore;
            errand.goals = level.frontier;
        }
        return errand;
    };
    const bool flagsLeft = !level.flags.empty() || (!level.parkingOpen && !level.frontier.empty());
    if (level.parkingOpen || !flagsLeft) {
        if (!level.goalKnown) return explore();
        errand.kind = Errand::Kind::Parking;
        errand.goals = {level.goal};
        return errand;
    }
    if (level.flags.empty()) return explore();
    const MazeGrid open = level.OpenGrid();
    const DistanceField fromCar(open, {level.carTarget}, DistanceField::Way::fromSources);
    const auto [flag, toFlag] = Nearest(fromCar, level.flags);
    if (toFlag == kFar) return explore();
    errand.kind = Errand::Kind::Flag;
    errand.goals = {flag};

    const float need = TourSeconds(level) * slack + reserveSeconds;
    const float spare = std::min(level.timeLeft, level.fuelLeft) - need;
    const DistanceField fromFlag(open, {flag});
    const auto [can, canDetour] = LeastDetour(fromCar, fromFlag, toFlag, level.fuels);
    const auto [clock, clockDetour] = LeastDetour(fromCar, fromFlag, toFlag, level.clocks);
    // Short of fuel: a jerry can, whatever it costs, since without one the run is lost.
    if (level.fuelLeft < need && canDetour < kFar) {
        errand.kind = Errand::Kind::Fuel;
        errand.goals = {can};
        return errand;
    }
    // Short of time: a clock, when the way there costs less than it gives.
    if (level.timeLeft < need && clockDetour < kFar && float(clockDetour) / speed < clockGain) {
        errand.kind = Errand::Kind::Clock;
        errand.goals = {clock};
        return errand;
    }
    // Time to spare: what lies beside the way.
    if (canDetour <= fuelDetourSteps && float(canDetour) / speed < spare) {
        errand.kind = Errand::Kind::Fuel;
        errand.goals = {can};
        return errand;
    }
    // A smoke can near the way: its cloud holds whoever follows.
    const auto [smoke, smokeDetour] = LeastDetour(fromCar, fromFlag, toFlag, level.smokeCans);
    if (smokeDetour <= smokeDetourSteps && float(smokeDetour) / speed < spare) {
        errand.kind = Errand::Kind::Smoke;
        errand.goals = {smoke};
        return errand;
    }
    std::vector<GridCell> others = level.parts;
    others.insert(others.end(), level.clocks.begin(), level.clocks.end());
    const auto [item, itemDetour] = LeastDetour(fromCar, fromFlag, toFlag, others);
    if (itemDetour <= itemDetourSteps && float(itemDetour) / speed < spare) {
        const bool isClock = std::find(level.clocks.begin(), level.clocks.end(), item) != level.clocks.end();
        errand.kind = isClock ? Errand::Kind::Clock : Errand::Kind::Part;
        errand.goals = {item};
    }
    return errand;
}

}  // namespace mr
