/*
 * Drives the car by turning the state of the grid into one joystick press. Each frame in play
 * gathers the car's target cell, the goal cells and the enemy cells, searches breadth first for a
 * route and passes only its first step on to the steering. No route is kept between frames, so
 * moved enemies and collected flags count at the next search. The cell helpers use the level
 * manager, its helper and the wall map unchecked, so Update tests these first.
 */
#include "scenes/Autopilot.h"

#include <cmath>
#include <deque>
#include <map>

#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "level/LevelManager.h"
#include "level/PoolManager.h"
#include "play/EnemyMotion.h"
#include "play/JoystickHelper.h"
#include "play/MazeMover.h"
#include "platform/PointerRouter.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Tilemap.h"
#include "platform/Time.h"

namespace mr {

namespace {
constexpr float kPressReach = 90;   // pixels from the joystick's centre
// Bounds the number of cells reached, since walls are the only edge the search knows and an open
// map would let it run on. It is tested before a cell is expanded, so the count can end up to 3
// above it.
constexpr int kSearchLimit = 20000;

// Rounds to the nearest cell, so x = 2.4 counts as 2 and 2.6 as 3.
Vec3Int CellOf(Vec3 p) { return {int(std::lround(p.x)), int(std::lround(p.y)), 0}; }

// Counts steps along the axes, matching the four-way search: a diagonal neighbour is 2 away.
int Distance(Vec3Int a, Vec3Int b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
}  // namespace

void Autopilot::Update() {
    // The full autopilot of src/autopilot, when the game installs it, drives instead.
    bool other = false;
    for (const auto& root : gameObject->scene()->Roots()) other = other || root->name == "Autopilot";
    if (other) {
        // Let go first: once disabled, no further Update would lift the finger.
        Release();
        SetEnabled(false);
        return;
    }
    // Stands before the level checks so that a hint is tapped even when no level is in process.
    // Unscaled time keeps the wait running while game time is stopped.
    if (tutorialContinue && tutorialContinue->activeInHierarchy()) {
        tutorialWait -= Time::unscaledDeltaTime;
        if (tutorialWait <= 0) {
            Vec2 p = tutorialContinue->GetComponent<RectTransform>()->ScreenCentre();
            // Uses a pointer number of its own so the tap does not disturb the finger held on the
            // joystick.
            gameObject->scene()->pointers().Press(kPointer + 1, p);
            gameObject->scene()->pointers().Release(kPointer + 1, p);
            tutorialWait = 0.5f;
        }
    }
    LevelManager* run = LevelManager::instance;
    if (!run || run->statusCurrentLevel != StatusCurrentLevel::process || !run->levelHelper ||
        !run->levelHelper->mazeMover || !LevelManager::WallTilemap) {
        Release();
        return;
    }
    Vec3Int from = CellOf(Vec3(run->levelHelper->mazeMover->targetPos));
    std::vector<Vec3Int> goals = Goals();
    std::vector<Vec3Int> enemies = EnemyCells();
    Vec2 step = FirstStep(from, goals, enemies);
    if (step == Vec2{}) {
        // No safe route now: step away from a close enemy car, or wait.
        bool close = false;
        for (const Vec3Int& e : enemies) close = close || Distance(e, from) <= dangerDistance;
        if (close) {
            std::vector<Vec3Int> none;
            std::vector<Vec3Int> havens;
            BoundsInt b = LevelManager::WallTilemap->cellBounds();
            for (int y = b.min().y; y < b.max().y; ++y)
                for (int x = b.min().x; x < b.max().x; ++x) {
                    Vec3Int c{x, y, 0};
                    bool far = true;
                    // One cell more than the danger distance: at 2, a haven lies at least 4 cells
                    // from every enemy car.
                    for (const Vec3Int& e : enemies) far = far && Distance(e, c) > dangerDistance + 1;
                    if (far && !LevelManager::WallTilemap->HasTile(c)) havens.push_back(c);
                }
            // Passes no danger cells, because the car is already inside such a zone and blocking
            // them could close every way out.
            step = FirstStep(from, havens, none);
        }
    }
    Steer(step);
}

std::vector<Vec3Int> Autopilot::Goals() const {
    LevelManager& run = *LevelManager::instance;
    std::vector<Vec3Int> goals;
    if (run.countCollectFlags < run.maxCountFlagInLevel && PoolManager::instance) {
        for (ItemCollect* flag : PoolManager::instance->flagsPool)
            if (flag && flag->gameObject->activeInHierarchy() && !flag->collisionPlayerCar)
                goals.push_back(CellOf(flag->gameObject->transform.position()));
    } else if (run.activeLevel) {
        if (GameObject* goal = run.activeLevel->Find("EndLevel")) goals.push_back(CellOf(goal->transform.position()));
    }
    return goals;
}

std::vector<Vec3Int> Autopilot::EnemyCells() const {
    std::vector<Vec3Int> cells;
    for (EnemyMotion* enemy : LevelManager::instance->levelHelper->enemyMotions)
        if (enemy && enemy->gameObject->activeInHierarchy()) cells.push_back(CellOf(enemy->gameObject->transform.position()));
    return cells;
}

Vec2 Autopilot::FirstStep(Vec3Int from, const std::vector<Vec3Int>& goals, const std::vector<Vec3Int>& danger) const {
    const Tilemap& walls = *LevelManager::WallTilemap;
    // The start cell is never tested, so a route may begin inside a danger zone, but a goal within
    // one cannot be reached.
    auto blocked = [&](Vec3Int c) {
        if (walls.HasTile(c)) return true;
        for (const Vec3Int& e : danger)
            if (Distance(e, c) <= dangerDistance) return true;
        return false;
    };
    auto isGoal = [&](Vec3Int c) {
        for (const Vec3Int& g : goals)
            if (g == c) return true;
        return false;
    };
    if (goals.empty()) return {};
    std::map<Vec3Int, Vec3Int> cameFrom;
    std::deque<Vec3Int> open{from};
    // The start points to itself, which marks it as visited and gives the walk back its end.
    cameFrom[from] = from;
    const Vec3Int steps[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    while (!open.empty() && int(cameFrom.size()) < kSearchLimit) {
        Vec3Int c = open.front();
        open.pop_front();
        // Cells leave the queue in order of distance, so the first goal met is a nearest one.
        // Walking back stops at the cell after the start: from (2, 3) over (3, 3) to (3, 4) it
        // stops at (3, 3) and returns (1, 0).
        if (isGoal(c) && !(c == from)) {
            while (!(cameFrom[c] == from)) c = cameFrom[c];
            return {float(c.x - from.x), float(c.y - from.y)};
        }
        for (const Vec3Int& s : steps) {
            Vec3Int n{c.x + s.x, c.y + s.y, 0};
            if (cameFrom.count(n) || blocked(n)) continue;
            cameFrom[n] = c;
            open.push_back(n);
        }
    }
    return {};
}

void Autopilot::Steer(Vec2 direction) {
    if (!joystick) return;
    bool running = JoystickHelper::instance && JoystickHelper::instance->movementStatus;
    // A press is kept only while the car runs or when it rests on the centre; a car that has
    // stopped gets a fresh press even in the same direction.
    if (pressing && direction == lastDirection && (running || direction == Vec2{})) return;
    Release();
    Vec2 centre = joystick->GetComponent<RectTransform>()->ScreenCentre();
    pressedAt = centre + direction * kPressReach;
    gameObject->scene()->pointers().Press(kPointer, pressedAt);
    pressing = true;
    lastDirection = direction;
}

void Autopilot::Release() {
    if (!pressing) return;
    gameObject->scene()->pointers().Release(kPointer, pressedAt);
    pressing = false;
}

}  // namespace mr
