#include "autopilot/HumanSight.h"

#include <cmath>

#include "autopilot/DistanceField.h"

namespace mr {

namespace {
constexpr float kMemorySeconds = 1.0f;   // glimpses older than this are let go
}  // namespace

void HumanSight::Reset(unsigned long long seed) {
    seen.clear();
    visited.clear();
    box = {};
    now = 0;
    memory.clear();
    jitter.seed(seed);
}

bool HumanSight::InView(Vec2 p) const {
    // A thing is seen while its middle is on screen.
    return std::fabs(p.x - camera.x) <= unitsAcross / 2 && std::fabs(p.y - camera.y) <= unitsHigh / 2;
}

bool HumanSight::Seen(GridCell c) const {
    if (!box.Contains(c)) return false;
    const int i = box.Index(c);
    return i >= 0 && size_t(i) < seen.size() && seen[size_t(i)];
}

void HumanSight::Watch(const LevelSnapshot& truth, Vec2 cameraCentre, float dt) {
    camera = cameraCentre;
    now += dt;
    if (seen.size() != size_t(truth.grid.CellCount())) {
        box = truth.grid;
        seen.assign(size_t(truth.grid.CellCount()), 0);
        visited.assign(seen.size(), 0);
    }
    for (int i = 0; i < box.CellCount(); ++i)
        if (!seen[size_t(i)] && InView(box.CellAt(i).Point())) seen[size_t(i)] = 1;
    // Where the car has been, nothing is left to discover (the screen may never show the edge beyond).
    if (box.Contains(truth.carTarget)) visited[size_t(box.Index(truth.carTarget))] = 1;
    Glimpse g;
    g.at = now;
    for (const EnemyTrack& e : truth.forecast.enemies) {
        g.enemies.push_back(e.position);
        g.onScreen.push_back(InView(e.position) ? 1 : 0);
    }
    memory.push_back(std::move(g));
    while (memory.size() > 2 && memory.front().at < now - kMemorySeconds) memory.pop_front();
}

const HumanSight::Glimpse* HumanSight::Recall(float ago) const {
    const Glimpse* best = nullptr;
    for (const Glimpse& g : memory)
        if (g.at <= now - ago) best = &g;
    return best ? best : (memory.empty() ? nullptr : &memory.front());
}

LevelSnapshot HumanSight::Know(const LevelSnapshot& truth) {
    LevelSnapshot known = truth;
    // The maze: only the cells shown so far; the rest counts as wall until seen.
    for (int i = 0; i < box.CellCount(); ++i)
        if (!seen[size_t(i)]) known.grid.SetFree(box.CellAt(i), false);
    auto keepSeen = [&](std::vector<GridCell>& cells) {
        std::vector<GridCell> kept;
        for (GridCell c : cells)
            if (Seen(c)) kept.push_back(c);
        cells = std::move(kept);
    };
    keepSeen(known.flags);
    keepSeen(known.clocks);
    keepSeen(known.fuels);
    keepSeen(known.parts);
    known.goalKnown = Seen(truth.goal);
    // The way on into the unknown: seen road, reachable from the car, with an unseen neighbour.
    known.frontier.clear();
    const DistanceField reach(known.grid, {truth.carTarget}, DistanceField::Way::fromSources);
    for (int i = 0; i < box.CellCount(); ++i) {
        const GridCell c = box.CellAt(i);
        if (!seen[size_t(i)] || visited[size_t(i)] || !known.grid.Free(c) || reach.To(c) == DistanceField::kUnreached)
            continue;
        for (GridCell step : MazeGrid::kSteps)
            if (box.Contains(c + step) && !Seen(c + step)) {
                known.frontier.push_back(c);
                break;
            }
    }
    // The enemies as they were a reaction ago, each expected to keep going the way it went.
    std::uniform_real_distribution<float> spread(-reactionJitter, reactionJitter);
    const float delay = std::max(0.f, reactionSeconds + spread(jitter));
    const Glimpse* then = Recall(delay);
    const Glimpse* before = Recall(delay + 0.1f);
    known.forecast.enemies.clear();
    if (then) {
        for (size_t i = 0; i < then->enemies.size() && i < truth.forecast.enemies.size(); ++i) {
            if (!then->onScreen[i]) continue;
            EnemyTrack track = truth.forecast.enemies[i];
            if (knowsRounds) {
                // A round watched before: where the enemy goes next is no longer a guess.
                known.forecast.enemies.push_back(track);
                continue;
            }
            track = {};
            track.position = then->enemies[i];
            track.straight = true;
            if (before && before != then && i < before->enemies.size() && then->at > before->at)
                track.velocity = (then->enemies[i] - before->enemies[i]) / (then->at - before->at);
            // What it has done since the glimpse is guessed the same way.
            track.position = track.At(now - then->at);
            known.forecast.enemies.push_back(track);
        }
    }
    return known;
}

}  // namespace mr
