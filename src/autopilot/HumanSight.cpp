#include "autopilot/HumanSight.h"

#include <cmath>

#include "autopilot/DistanceField.h"
#include "autopilot/RoadGuess.h"

namespace mr {

namespace {
constexpr float kGlimpseSeconds = 1.0f;   // glimpses older than this are let go
constexpr float kSpeedLook = 0.1f;        // a speed is judged from two looks this far apart

// A point rounded to its cell's centre: what a radar dot tells of a place.
Vec2 CellCentre(Vec2 p) { return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)}; }
}  // namespace

void HumanSight::Reset(unsigned long long seed) {
    seen.clear();
    visited.clear();
    box = {};
    now = 0;
    memory.clear();
    radarLook = radarLookBefore = {};
    radarLook.at = radarLookBefore.at = -1;
    nextRadarLook = 0;
    enemies.clear();
    if (watchedBefore.size() < watchedNow.size()) watchedBefore.resize(watchedNow.size(), 0);
    for (size_t i = 0; i < watchedNow.size(); ++i) watchedBefore[i] += watchedNow[i];
    watchedNow.clear();
    jitter.seed(seed);
}

void HumanSight::ForgetRounds() {
    watchedBefore.clear();
    watchedNow.clear();
}

bool HumanSight::KnowsRoundOf(size_t i) const { return i < watchedBefore.size() && watchedBefore[i] >= watchToLearn; }

bool HumanSight::InView(Vec2 p) const {
    // A thing is seen while its middle is on screen.
    return std::fabs(p.x - camera.x) <= unitsAcross / 2 && std::fabs(p.y - camera.y) <= unitsHigh / 2;
}

bool HumanSight::Seen(GridCell c) const {
    if (!box.Contains(c)) return false;
    const int i = box.Index(c);
    return i >= 0 && size_t(i) < seen.size() && seen[size_t(i)];
}

bool HumanSight::LayoutKnown(int index) const { return radar || seen[size_t(index)]; }

float HumanSight::Draw(float low, float high) { return std::uniform_real_distribution<float>(low, high)(jitter); }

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
    g.enemies = truth.forecast.enemies;
    if (watchedNow.size() < g.enemies.size()) watchedNow.resize(g.enemies.size(), 0);
    for (size_t i = 0; i < g.enemies.size(); ++i) {
        const bool inView = InView(g.enemies[i].position);
        g.onScreen.push_back(inView ? 1 : 0);
        if (inView) watchedNow[i] += dt;
    }
    if (radar && now >= nextRadarLook) {
        radarLookBefore = std::move(radarLook);
        radarLook = g;
        nextRadarLook = now + radarGlanceSeconds;
    }
    memory.push_back(std::move(g));
    while (memory.size() > 2 && memory.front().at < now - kGlimpseSeconds) memory.pop_front();
}

const HumanSight::Glimpse* HumanSight::Recall(float ago) const {
    const Glimpse* best = nullptr;
    for (const Glimpse& g : memory)
        if (g.at <= now - ago) best = &g;
    return best ? best : (memory.empty() ? nullptr : &memory.front());
}

LevelSnapshot HumanSight::Know(const LevelSnapshot& truth) {
    LevelSnapshot known = truth;
    // The maze: the cells shown so far (all of them on the radar); the rest counts as wall until seen.
    for (int i = 0; i < box.CellCount(); ++i)
        if (!LayoutKnown(i)) known.grid.SetFree(box.CellAt(i), false);
    auto keepSeen = [&](std::vector<GridCell>& cells) {
        std::vector<GridCell> kept;
        for (GridCell c : cells)
            if (Seen(c)) kept.push_back(c);
        cells = std::move(kept);
    };
    // The radar marks the flags; clocks, jerry cans and parts only the screen shows.
    if (!radar) keepSeen(known.flags);
    keepSeen(known.clocks);
    keepSeen(known.fuels);
    keepSeen(known.parts);
    keepSeen(known.smokeCans);
    known.goalKnown = Seen(truth.goal) || (radar && truth.parkingOpen);
    // A bridge shelters the car only for one who has seen it on screen (the radar draws none) and has been told
    // what bridges do.
    known.forecast.shelters.clear();
    if (truth.bridgesExplained)
        for (GridCell c : truth.forecast.shelters)
            if (Seen(c)) known.forecast.shelters.push_back(c);
    // The way on into the unknown: known road, reachable from the car, with an unknown neighbour.
    known.frontier.clear();
    const DistanceField reach(known.grid, {truth.carTarget}, DistanceField::Way::fromSources);
    for (int i = 0; i < box.CellCount(); ++i) {
        const GridCell c = box.CellAt(i);
        if (!LayoutKnown(i) || visited[size_t(i)] || !known.grid.Free(c) || reach.To(c) == DistanceField::kUnreached)
            continue;
        for (GridCell step : MazeGrid::kSteps)
            if (box.Contains(c + step) && !LayoutKnown(box.Index(c + step))) {
                known.frontier.push_back(c);
                break;
            }
    }
    KnowEnemies(truth, known);
    return known;
}

void HumanSight::KnowEnemies(const LevelSnapshot& truth, LevelSnapshot& known) {
    // The enemies as they were a reaction ago.
    const float delay = std::max(0.f, reactionSeconds + Draw(-reactionJitter, reactionJitter));
    const Glimpse* then = Recall(delay);
    const Glimpse* before = Recall(delay + kSpeedLook);
    known.forecast.enemies.clear();
    enemies.resize(truth.forecast.enemies.size());
    for (size_t i = 0; i < enemies.size(); ++i) {
        Memory& m = enemies[i];
        const bool onScreen = then && i < then->enemies.size() && then->onScreen[i];
        if (onScreen) JudgeOnScreen(i, *then, before);
        else m.inView = false;
        if (!onScreen && radar && i < radarLook.enemies.size() && radarLook.at > m.at) JudgeOnRadar(i);
        if (m.known && !onScreen && now >= m.forgetAt) m.known = false;   // out of view, it fades
        if (!m.known) continue;
        for (EnemyTrack& way : Reckoned(m, known.grid)) known.forecast.enemies.push_back(std::move(way));
    }
}

void HumanSight::JudgeOnScreen(size_t i, const Glimpse& then, const Glimpse* before) {
    Memory& m = enemies[i];
    // A new sighting: its speed is judged anew, and as wrongly as eyes judge.
    if (!m.inView) {
        m.speedFactor = 1 + Draw(-speedMisjudge, speedMisjudge);
        m.turnsLeft = Draw(0, 1) < 0.5f;
        m.holdFactor = -1;
    }
    m.inView = true;
    m.known = true;
    m.at = then.at;
    m.forgetAt = then.at + memorySeconds * -std::log(std::max(Draw(0, 1), 1e-4f));
    m.track = then.enemies[i];
    m.track.since = 0;
    GuessHold(m);
    if (KnowsRoundOf(i)) return;   // a round watched before: where it goes next is no longer a guess
    const Vec2 at = m.track.position;
    m.track = {};
    m.track.position = at;
    m.track.straight = true;
    if (before && before != &then && i < before->enemies.size() && then.at > before->at)
        m.track.velocity = (at - before->enemies[i].position) / (then.at - before->at) * m.speedFactor;
}

void HumanSight::JudgeOnRadar(size_t i) {
    Memory& m = enemies[i];
    m.known = true;
    m.at = radarLook.at;
    m.forgetAt = radarLook.at + memorySeconds * -std::log(std::max(Draw(0, 1), 1e-4f));
    m.track = radarLook.enemies[i];
    m.track.since = 0;
    GuessHold(m);
    if (KnowsRoundOf(i)) return;
    // A dot tells the cell; two looks tell roughly which way it went.
    const Vec2 at = CellCentre(m.track.position);
    m.track = {};
    m.track.position = at;
    m.track.straight = true;
    if (radarLookBefore.at >= 0 && i < radarLookBefore.enemies.size())
        m.track.velocity = (at - CellCentre(radarLookBefore.enemies[i].position)) / (radarLook.at - radarLookBefore.at);
}

void HumanSight::GuessHold(Memory& m) {
    if (m.track.held <= 0) return;
    // Standing in smoke: nobody can tell for how long, and a person reckons with a shorter wait.
    if (m.holdFactor < 0) m.holdFactor = Draw(holdMisjudge, 1);
    m.track.held *= m.holdFactor;
}

std::vector<EnemyTrack> HumanSight::Reckoned(const Memory& m, const MazeGrid& grid) const {
    const float ago = std::max(0.f, now - m.at);
    if (!m.track.straight) {
        EnemyTrack round = m.track;
        round.since = ago;
        return {round};
    }
    // Expected to drive on along the road it was on (each way where it forks); carried on for a while,
    // and beyond that nobody can tell, so it is thought to stand where the guesses left it.
    std::vector<EnemyTrack> ways = RoadGuess::Along(grid, m.track.position, m.track.velocity, [&m] { return m.turnsLeft; });
    for (EnemyTrack& way : ways) {
        if (way.straight || ago <= trustSeconds) {
            way.since = ago;
            continue;
        }
        EnemyTrack stands;
        stands.straight = true;
        stands.position = way.At(trustSeconds);
        way = stands;
    }
    return ways;
}

}  // namespace mr
