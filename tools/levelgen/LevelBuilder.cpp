/*
 * Builds a level from a plan: carves the maze, chooses start and parking, lays them into a map
 * with margins, then adds walls, enemies and obstacles. The steps share one random generator, so
 * their order is part of what a seed means: adding, moving or dropping a draw changes what
 * follows. ChooseParking must run before Lay, which reads the side it stored.
 */
#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>

#include "ArrowPlacer.h"
#include "BridgePlacer.h"
#include "EnemyRouter.h"
#include "GatePlacer.h"
#include "SmokePlacer.h"
#include "WallPainter.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {

LevelBuilder::LevelBuilder(const LevelPlan& plan) : plan_(plan), rng_(plan.seed) {}

LevelMap LevelBuilder::Build() {
    MazeCarver maze(plan_.cellsX, plan_.cellsY, rng_);
    maze.Carve(plan_.braid, plan_.extraLoops);
    auto start = ChooseStart(maze);
    auto parking = ChooseParking(maze, start);
    LevelMap map;
    map.chapter = plan_.chapter;
    Lay(map, maze, start, parking);
    WallPainter painter(rng_);
    painter.PaintWalls(map);
    // The first chapter ships decorated; the others decorate themselves at every level start.
    if (map.chapter == 0) painter.Decorate(map, 0.12f);
    EnemyRouter router(map, plan_.startClearance, rng_);
    map.enemies = router.Route(plan_.enemies, plan_.enemySpeed);
    // The gate keeps off the cells enemies drive over and bridges seek them out, so the routes
    // must be set by now.
    if (plan_.gate) GatePlacer(map, rng_).Place();
    if (plan_.oneWays > 0) ArrowPlacer(map, rng_).Place(plan_.oneWays);
    if (plan_.bridges > 0) BridgePlacer(map, rng_).Place(plan_.bridges);
    if (plan_.smokes > 0) SmokePlacer(map, rng_).Place(plan_.smokes);
    return map;
}

// With 9 rooms across, rx runs from 1 to 7 and the start column from 2 to 14, inside columns 0 to
// 16. The plan needs more than 2 rooms across, since 2 would take a remainder by zero.
std::pair<int, int> LevelBuilder::ChooseStart(const MazeCarver&) {
    // A room away from the side columns, so that the parking never opens beside the start.
    int rx = 1 + int(rng_() % (plan_.cellsX - 2)), ry = int(rng_() % plan_.cellsY);
    return {2 * rx, 2 * ry};
}

std::vector<int> LevelBuilder::GridDistances(const MazeCarver& maze, std::pair<int, int> from) {
    int w = maze.Width();
    std::vector<int> dist(size_t(w) * maze.Height(), -1);
    std::vector<std::pair<int, int>> queue{from};
    dist[size_t(from.second * w + from.first)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        auto [x, y] = queue[head];
        const std::pair<int, int> next[4] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (auto [nx, ny] : next) {
            // IsRoad is false outside the grid, so it has to come before the index into dist.
            if (!maze.IsRoad(nx, ny) || dist[size_t(ny * w + nx)] >= 0) continue;
            dist[size_t(ny * w + nx)] = dist[size_t(y * w + x)] + 1;
            queue.push_back({nx, ny});
        }
    }
    return dist;
}

std::pair<int, int> LevelBuilder::ChooseParking(const MazeCarver& maze, std::pair<int, int> start) {
    std::vector<int> dist = GridDistances(maze, start);
    std::vector<std::pair<int, std::pair<int, int>>> rooms;
    for (int y = 0; y < maze.Height(); y += 2) {
        for (int x : {0, maze.Width() - 1}) rooms.push_back({dist[size_t(y * maze.Width() + x)], {x, y}});
    }
    std::sort(rooms.begin(), rooms.end());
    // Ranks run from nearest to farthest: 10 rooms and parkingFar 0.5 give 4.5, which rounds to 5,
    // the sixth nearest. The clamp keeps the index inside the list.
    float at = std::clamp(plan_.parkingFar, 0.f, 1.f) * float(rooms.size() - 1);
    auto room = rooms[size_t(std::lround(at))].second;
    left_ = room.first == 0;
    return room;
}

void LevelBuilder::Lay(LevelMap& map, const MazeCarver& maze, std::pair<int, int> start,
                       std::pair<int, int> parking) const {
    // For a 17 by 9 maze with the bay at the left, bay is 3, left 5 and right 2, so the map is 24
    // by 21. The bay fills columns 4, 3 and 2, leaving two wall columns outside it.
    int bay = 1 + kBayLength;
    int left = kSideMargin + (left_ ? bay : 0), right = kSideMargin + (left_ ? 0 : bay);
    map.Resize(left + maze.Width() + right, kEndMargin + maze.Height() + kEndMargin);
    const std::string& ch = LevelMapTileset::ChapterNames().at(size_t(plan_.chapter));
    const std::string road = "road_" + ch;
    for (int y = 0; y < maze.Height(); ++y) {
        for (int x = 0; x < maze.Width(); ++x) {
            if (maze.IsRoad(x, y)) map.road[size_t(map.Index(left + x, kEndMargin + y))] = road;
        }
    }
    // The bay: the block cell beside the border room, then the parking cells outward.
    int step = left_ ? -1 : 1, px = left + parking.first, py = kEndMargin + parking.second;
    for (int k = 1; k <= bay; ++k) {
        Vec3 cell(float(px + step * k), float(py));
        map.road[size_t(map.Index(px + step * k, py))] = road;
        map.roadBlockTiles.push_back(cell);
    }
    // The list must be empty on entry, or front would not be the block cell next to the maze.
    map.blockTile = map.roadBlockTiles.front();
    map.barrier = map.blockTile;
    map.goal = map.roadBlockTiles.back();
    map.blockTileName = "block_" + ch;
    map.playerStartPos = Vec3(float(left + start.first), float(kEndMargin + start.second));
}

}  // namespace mr
