// The drivable grid of a level: cell numbers at the map's edges, the four side neighbours,
// distances round walls, the closed parking and the gate, and the path back up a search tree;
// and the camera's bounds for road that reaches the map's edge or is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "levelmap/LevelMap.h"
#include "levelmap/LevelMapCamera.h"
#include "levelmap/LevelMapGrid.h"

namespace mr {
namespace {

// A map from picture rows (the bottom row is y = 0): '#' wall, '.' road, 'B' the parking's block
// cell, 'T' the gate; other cells empty.
LevelMap Picture(const std::vector<std::string>& rows) {
    LevelMap map;
    map.Resize(int(rows[0].size()), int(rows.size()));
    for (int row = 0; row < map.height; ++row) {
        const int y = map.height - 1 - row;
        for (int x = 0; x < map.width; ++x) {
            const char c = rows[size_t(row)][size_t(x)];
            const size_t i = size_t(map.Index(x, y));
            if (c != '#' && c != ' ') map.road[i] = "road_town";
            if (c == '#' || c == 'B') map.walls[i] = c == '#' ? "wall_town_0" : "block_town";
            if (c == 'B') map.blockTile = Vec3(float(x), float(y));
            if (c == 'T') {
                map.hasGate = true;
                map.gate = Vec3(float(x), float(y));
            }
        }
    }
    return map;
}

TEST(LevelGrid, CellsAreNumberedInsideTheMapAndNoneOutside) {
    const LevelMapGrid grid(Picture({"....", "....", "...."}));   // 4 × 3
    struct Case { int x, y, cell; };
    const Case cases[] = {{0, 0, 0}, {3, 0, 3}, {0, 2, 8}, {3, 2, 11}, {-1, 0, -1}, {0, -1, -1},
                          {4, 0, -1}, {0, 3, -1}, {4, 3, -1}};
    for (const Case& c : cases) EXPECT_EQ(grid.Cell(c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(grid.CellAt(Vec3(2.4f, 0.6f)), grid.Cell(2, 1)) << "the nearest cell";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Vec3& far : {Vec3(1e9f, 0), Vec3(0, -1e9f), Vec3(nan, 1), Vec3(1, nan), Vec3(600, 1)})
        EXPECT_EQ(grid.CellAt(far), -1) << far.x << "," << far.y;
    EXPECT_EQ(grid.X(grid.Cell(3, 2)), 3);
    EXPECT_EQ(grid.Y(grid.Cell(3, 2)), 2);
}

TEST(LevelGrid, ACellHasItsSideNeighboursInsideTheMap) {
    const LevelMapGrid grid(Picture({"....", "....", "...."}));
    auto around = [&](int x, int y) {
        const auto n = grid.Neighbours(grid.Cell(x, y));
        return std::multiset<int>(n.begin(), n.end());
    };
    EXPECT_EQ(around(1, 1), (std::multiset<int>{grid.Cell(2, 1), grid.Cell(0, 1), grid.Cell(1, 2), grid.Cell(1, 0)}));
    EXPECT_EQ(around(0, 0), (std::multiset<int>{grid.Cell(1, 0), grid.Cell(0, 1)}));
    EXPECT_EQ(around(3, 2), (std::multiset<int>{grid.Cell(2, 2), grid.Cell(3, 1)}));
}

TEST(LevelGrid, DistancesGoRoundWallsAndThroughTheParkingOrGateOnlyWhenOpen) {
    const LevelMapGrid grid(Picture({
        ".#....",   // y = 2
        ".#.##B",   // y = 1
        "...T..",   // y = 0
    }));
    const int from = grid.Cell(0, 2);
    auto steps = [&](bool parkingOpen, bool gateOpen, int x, int y) {
        return grid.Distances(from, parkingOpen, gateOpen)[size_t(grid.Cell(x, y))];
    };
    EXPECT_EQ(steps(false, true, 2, 2), 6) << "down, across and up round the wall";
    EXPECT_EQ(steps(false, true, 5, 0), 7);
    EXPECT_EQ(steps(false, true, 1, 1), -1) << "a wall";
    EXPECT_EQ(steps(false, true, 5, 1), -1) << "the closed parking";
    EXPECT_EQ(steps(true, true, 5, 1), 8);
    EXPECT_EQ(steps(false, false, 4, 0), -1) << "behind the closed gate";
    EXPECT_EQ(steps(false, false, 2, 2), 6);
    EXPECT_EQ(grid.RoadDistances(from)[size_t(grid.Cell(5, 1))], 8) << "road alone: the block cell is road";
    EXPECT_EQ(grid.RoadDistances(from)[size_t(grid.Cell(1, 1))], -1);

    for (int outside : {-1, grid.Size()}) {
        const std::vector<int> none = grid.Distances(outside, true);
        EXPECT_EQ(std::set<int>(none.begin(), none.end()), std::set<int>{-1}) << "from " << outside;
    }

    std::vector<int> dist, parents;
    grid.Tree(from, false, dist, parents);
    EXPECT_EQ(LevelMapGrid::PathTo(parents, grid.Cell(2, 1)),
              (std::vector<int>{grid.Cell(0, 2), grid.Cell(0, 1), grid.Cell(0, 0), grid.Cell(1, 0), grid.Cell(2, 0),
                                grid.Cell(2, 1)}));
    EXPECT_EQ(parents[size_t(from)], -1);
}

TEST(LevelCamera, RoadAtTheMapsEdgeCountsAndAMapWithoutRoadGivesBoundsAtZero) {
    LevelMap map = Picture({
        "                     ",   // y = 3
        "                    .",   // y = 2
        "                     ",   // y = 1
        ".                    ",   // y = 0
    });
    const LevelMapCamera cam(map);
    EXPECT_EQ(cam.minX, 0 + 7.f);
    EXPECT_EQ(cam.maxX, 20 - 7.f);
    EXPECT_EQ(cam.minY, 0 + 1.f);
    EXPECT_EQ(cam.maxY, 2 - 1.f);

    const LevelMapCamera none(Picture({"    ", "    "}));
    EXPECT_EQ(none.minX, 7);
    EXPECT_EQ(none.maxX, -7);
    EXPECT_EQ(none.minY, 1);
    EXPECT_EQ(none.maxY, -1);
}

}  // namespace
}  // namespace mr
