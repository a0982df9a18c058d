/*
 * Samples the enemy tracks at even time steps and tests the car's points and moves against them.
 * Prepare fills the samples, EnemyAt blends neighbouring ones, and SegmentClear runs Clear along a
 * move. After a change to enemies or sampleStep, old samples would still be read until Prepare
 * runs again.
 */
#include "autopilot/EnemyForecast.h"

#include <algorithm>
#include <cmath>

namespace mr {

void EnemyForecast::Prepare() {
    samples.clear();
    // The two extra samples leave a pair to blend even at horizon 0; 2 s at 0.05 s gives 42.
    const int count = int(std::ceil(horizon / sampleStep)) + 2;
    for (const EnemyTrack& e : enemies) {
        std::vector<Vec2> along;
        along.reserve(size_t(count));
        for (int j = 0; j < count; ++j) along.push_back(e.At(float(j) * sampleStep));
        samples.push_back(std::move(along));
    }
}

Vec2 EnemyForecast::EnemyAt(size_t enemy, float seconds) const {
    if (enemy >= samples.size()) return enemies[enemy].At(seconds);
    const std::vector<Vec2>& along = samples[enemy];
    const float f = std::max(seconds, 0.f) / sampleStep;
    // Stops at the last pair so j + 1 stays in range; 0.12 s at 0.05 s gives j = 2, a = 0.4.
    const size_t j = std::min(size_t(f), along.size() - 2);
    const float a = std::min(f - float(j), 1.f);
    return along[j] + (along[j + 1] - along[j]) * a;
}

bool EnemyForecast::Clear(Vec2 car, float seconds) const {
    if (seconds > horizon) return true;
    if (std::find(shelters.begin(), shelters.end(), GridCell::Nearest(car)) != shelters.end()) return true;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Vec2 e = EnemyAt(i, seconds);
        if (std::fabs(e.x - car.x) < clearance && std::fabs(e.y - car.y) < clearance) return false;
    }
    return true;
}

bool EnemyForecast::SegmentClear(Vec2 from, Vec2 to, float t0, float t1) const {
    if (t0 > horizon) return true;
    // At least one step, so both ends are tested even when t1 equals t0.
    const int steps = std::max(1, int(std::ceil((t1 - t0) / sampleStep)));
    for (int s = 0; s <= steps; ++s) {
        const float a = float(s) / float(steps);
        if (!Clear(from + (to - from) * a, t0 + (t1 - t0) * a)) return false;
    }
    return true;
}

std::vector<Vec2> EnemyForecast::CoveredPoints() const {
    std::vector<Vec2> cells;
    for (size_t i = 0; i < enemies.size(); ++i)
        for (float t = 0; t <= horizon; t += sampleStep) {
            const Vec2 e = EnemyAt(i, t);
            const Vec2 cell{std::floor(e.x + 0.5f), std::floor(e.y + 0.5f)};
            // Keeps each cell once, in order of first finding.
            if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
        }
    return cells;
}

}  // namespace mr
