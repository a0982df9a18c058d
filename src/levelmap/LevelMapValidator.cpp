/*
 * Checks whether a level can be played and won, and gathers the failures and figures in a
 * LevelMapReport. ValidateFile loads the map and turns exceptions into failures; Validate runs the
 * checks on layout and objects through CheckPlayable and, if none failed, the simulated drives of
 * CheckRoute; ValidateForPlay leaves the drives out. The constructor turns key positions into cell
 * indices that the checks share, with a negative index for a position without a cell. The order of
 * the checks matters: later ones rely on limits, counts and a start cell that earlier ones have
 * settled.
 */
#include "levelmap/LevelMapValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/data/Json.h"
#include "levelmap/LevelMapCamera.h"
#include "levelmap/LevelMapFormatError.h"
#include "levelmap/LevelMapRouteCheck.h"
#include "levelmap/LevelMapTileset.h"

namespace mr {

namespace {

// "(x, y)" of a cell index.
std::string Where(const LevelMapGrid& g, int cell) { return LevelMapReport::Where(float(g.X(cell)), float(g.Y(cell))); }

// "(x, y)" of a position.
std::string Where(const Vec3& p) { return LevelMapReport::Where(p.x, p.y); }

// A number as a message shows it.
std::string Number(float v) {
    // The %g format keeps six significant digits, so even the largest float, 3.40282e+38, fits
    // easily.
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

// True when `name` starts with `prefix`.
bool StartsWith(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace

double LevelMapValidator::RequiredPassRate(int chapter) {
    static const double rates[3] = {0.95, 0.88, 0.80};
    // The constructor asks for the rate before CheckTiles has judged the chapter, so the index is
    // clamped: chapter 7 gets 0.80 here and fails later.
    return rates[std::clamp(chapter, 0, 2)];
}

// Ratios are width over height. CheckCamera divides a fixed view width by them, so 4:3 shows the
// most rows and 21:9 the fewest.
const std::vector<float>& LevelMapValidator::ScreenAspects() {
    static const std::vector<float> aspects{4.f / 3, 16.f / 10, 16.f / 9, 2.f, 21.f / 9};
    return aspects;
}

// The path is stored first, so a report of a failed load still names its file. The text of a
// LevelFormatError is taken as it is, while other exceptions get the path put in front and their
// text shortened.
LevelMapReport LevelMapValidator::ValidateFile(const std::string& path, uint64_t seed) {
    LevelMapReport report;
    report.file = path;
    try {
        return Validate(LevelMap::Load(path), seed);
    } catch (const LevelFormatError& e) {
        report.failures.push_back(e.what());
    } catch (const std::exception& e) {
        report.failures.push_back(path + ": cannot be checked (" + Excerpt(e.what(), 160) + ")");
    }
    return report;
}

LevelMapReport LevelMapValidator::Validate(const LevelMap& map, uint64_t seed) {
    LevelMapReport report;
    LevelMapValidator v(map, report);
    v.CheckPlayable();
    // The drives presuppose a usable start, goal and road, so they run only on a map without
    // failures. Otherwise the route figures stay 0.
    if (report.Passed()) v.CheckRoute(seed);
    return report;
}

// A report from here can pass with `routePassRate` at 0, because the drives were not run; only
// `requiredPassRate` is filled in.
LevelMapReport LevelMapValidator::ValidateForPlay(const LevelMap& map) {
    LevelMapReport report;
    LevelMapValidator v(map, report);
    v.CheckPlayable();
    return report;
}

// Checks list sizes and positions before the other checks work through them, and returns true when
// it added no failure itself. The loops stop at the same limits, so an oversized list cannot flood
// the report with messages.
bool LevelMapValidator::CheckLimits() {
    const size_t before = report_.failures.size();
    if (map_.enemies.size() > kMaxEnemies)
        Fail(std::to_string(map_.enemies.size()) + " enemies, at most " + std::to_string(kMaxEnemies));
    if (map_.roadBlockTiles.size() > kMaxRoadBlockTiles)
        Fail(std::to_string(map_.roadBlockTiles.size()) + " roadBlockTiles, at most " + std::to_string(kMaxRoadBlockTiles));
    for (size_t i = 0; i < map_.enemies.size() && i < kMaxEnemies; ++i) {
        const LevelMap::Enemy& enemy = map_.enemies[i];
        const std::string who = "enemy " + std::to_string(i + 1);
        if (enemy.waypoints.size() > kMaxWaypoints)
            Fail(who + " has " + std::to_string(enemy.waypoints.size()) + " waypoints, at most " +
                 std::to_string(kMaxWaypoints));
        // Infinite and NaN speeds fail the first test. Zero and negative speeds pass here and are
        // caught by CheckEnemy.
        if (!(std::isfinite(enemy.speed) && enemy.speed <= kMaxEnemySpeed))
            Fail(who + "'s speed " + Number(enemy.speed) + " is not between 0 and " +
                 Number(kMaxEnemySpeed));
        for (size_t k = 0; k < enemy.waypoints.size() && k < kMaxWaypoints; ++k)
            CheckInside(enemy.waypoints[k], who + " waypoint " + std::to_string(k + 1));
    }
    CheckInside(map_.playerStartPos, "playerStartPos");
    CheckInside(map_.goal, "EndLevel");
    CheckInside(map_.barrier, "the barrier");
    CheckInside(map_.blockTile, "blockTile");
    // The gate's two positions are judged only when the map has a gate.
    if (map_.hasGate) {
        CheckInside(map_.gate, "the gate");
        CheckInside(map_.gateFlag, "the gate's flag");
    }
    if (map_.oneWays.size() > kMaxOneWays)
        Fail(std::to_string(map_.oneWays.size()) + " one-way arrows, at most " + std::to_string(kMaxOneWays));
    for (size_t i = 0; i < map_.oneWays.size() && i < kMaxOneWays; ++i)
        CheckInside(map_.oneWays[i].cell, "oneWay " + std::to_string(i + 1));
    if (map_.smokes.size() > kMaxSmokes)
        Fail(std::to_string(map_.smokes.size()) + " smoke cans, at most " + std::to_string(kMaxSmokes));
    for (size_t i = 0; i < map_.smokes.size() && i < kMaxSmokes; ++i)
        CheckInside(map_.smokes[i], "smoke " + std::to_string(i + 1));
    if (map_.bridges.size() > kMaxBridges)
        Fail(std::to_string(map_.bridges.size()) + " bridges, at most " + std::to_string(kMaxBridges));
    for (size_t i = 0; i < map_.bridges.size() && i < kMaxBridges; ++i)
        CheckInside(map_.bridges[i], "bridge " + std::to_string(i + 1));
    for (size_t i = 0; i < map_.roadBlockTiles.size() && i < kMaxRoadBlockTiles; ++i)
        CheckInside(map_.roadBlockTiles[i], "roadBlockTile " + std::to_string(i + 1));
    return report_.failures.size() == before;
}

// Cell centres lie on whole numbers, so a map 10 cells wide covers x from -0.5 to 9.5, both ends
// excluded: 9.4 is inside, 9.5 is not. The finite test comes first because later steps turn
// coordinates into integers.
void LevelMapValidator::CheckInside(const Vec3& p, const std::string& what) {
    const bool inside = std::isfinite(p.x) && std::isfinite(p.y) && p.x > -0.5f && p.y > -0.5f &&
                        p.x < float(map_.width) - 0.5f && p.y < float(map_.height) - 0.5f;
    if (!inside) Fail(what + " " + Where(p) + " lies outside the map");
}

void LevelMapValidator::CheckPlayable() {
    // The checks below index cells and walk between waypoints, so they run only on lists and
    // positions within limits.
    if (!CheckLimits()) return;
    CheckTiles();
    // CheckRoad counts the road cells that CheckFreeCells and CheckCamera use.
    CheckRoad();
    // CheckStart must precede the checks that measure from the start, because it sets `start_` to
    // -1 when the start is unusable.
    CheckStart();
    CheckParking();
    CheckGate();
    // The trap search in here runs only if nothing has failed so far, so the checks placed before
    // it decide whether it takes place.
    CheckOneWays();
    CheckBridges();
    CheckEnemies();
    CheckSmokes();
    CheckFreeCells();
    CheckCamera();
    CheckProps();
}

// `start_` and `goal_` are computed from `grid_`, so `grid_` must be declared before them in the
// class.
LevelMapValidator::LevelMapValidator(const LevelMap& map, LevelMapReport& report)
    : map_(map), report_(report), grid_(map), start_(grid_.CellAt(map.playerStartPos)), goal_(grid_.CellAt(map.goal)) {
    report_.file = map.file;
    report_.chapter = map.chapter;
    report_.width = map.width;
    report_.height = map.height;
    report_.requiredPassRate = RequiredPassRate(map.chapter);
    // One entry is added per listed tile, duplicates included, so that index i here matches index
    // i in `map.roadBlockTiles`, as CheckParking needs.
    for (const auto& b : map.roadBlockTiles) roadBlocks_.push_back(grid_.CellAt(b));
}

void LevelMapValidator::Fail(const std::string& what) { report_.failures.push_back(what); }

// The comparison is exact: 3 passes, 3.25 does not, and neither does NaN.
bool LevelMapValidator::IsWhole(const Vec3& p) { return p.x == std::round(p.x) && p.y == std::round(p.y); }

bool LevelMapValidator::IsRoadBlock(int cell) const {
    return std::find(roadBlocks_.begin(), roadBlocks_.end(), cell) != roadBlocks_.end();
}

void LevelMapValidator::CheckTiles() {
    if (map_.chapter < 0 || map_.chapter >= int(LevelMapTileset::ChapterNames().size())) {
        Fail("chapter " + std::to_string(map_.chapter) + " does not exist");
        // The tile prefixes below are built from the chapter's name, so there is nothing to
        // compare without one.
        return;
    }
    const std::string& ch = LevelMapTileset::ChapterNames()[size_t(map_.chapter)];
    struct Layer { const std::vector<std::string>* cells; const char* name; std::vector<std::string> prefixes; };
    // In chapter "town" the Walls layer accepts "wall_town_2" and "block_town" but not
    // "wall_snow_2". Only the beginning of a name is compared, not the number after it.
    const Layer layers[3] = {{&map_.road, "RoadMap", {"road_" + ch}},
                             {&map_.walls, "Walls", {"wall_" + ch + "_", "block_" + ch}},
                             {&map_.props, "Props", {"deco_" + ch + "_"}}};
    for (const auto& layer : layers) {
        for (const auto& name : *layer.cells) {
            bool fits = name.empty() || std::any_of(layer.prefixes.begin(), layer.prefixes.end(),
                                                    [&](const std::string& p) { return StartsWith(name, p); });
            if (!fits) {
                Fail(std::string("layer ") + layer.name + " holds tile '" + name + "', not one of chapter " + ch);
                // This leaves only the inner loop, so a layer reports its first foreign tile and
                // the next layer is still checked.
                break;
            }
        }
    }
}

void LevelMapValidator::CheckRoad() {
    // The starting values lie outside the map on opposite sides, so the first road cell sets both
    // `lowX` and `highX`.
    int first = -1, lowX = map_.width, highX = -1;
    for (int c = 0; c < grid_.Size(); ++c) {
        if (!grid_.IsRoad(c)) continue;
        ++report_.roadCells;
        if (first < 0) first = c;
        int x = grid_.X(c), y = grid_.Y(c);
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        if (x == 0 || y == 0 || x == map_.width - 1 || y == map_.height - 1)
            Fail("road cell " + Where(grid_, c) + " lies on the map's edge, so the car could leave the map");
        // The block cell is exempt because it carries a wall tile on top of road: it closes the
        // parking until that is opened.
        if (grid_.IsWall(c) && c != grid_.BlockCell()) Fail("road cell " + Where(grid_, c) + " is under a wall tile");
    }
    if (first < 0) {
        Fail("the RoadMap layer has no road");
        return;
    }
    // The span counts from the leftmost to the rightmost road column, gaps included: columns 3 and
    // 20 give 18.
    if (highX - lowX + 1 < kMinRoadColumns)
        Fail("the road spans " + std::to_string(highX - lowX + 1) + " columns, fewer than " +
             std::to_string(kMinRoadColumns));
    // Only the first bare cell is reported, as a missing stretch of wall could otherwise fill the
    // report.
    for (int c = 0; c < grid_.Size(); ++c) {
        if (!grid_.IsRoad(c) && !grid_.IsWall(c)) {
            Fail("cell " + Where(grid_, c) + " has neither road nor wall, so the car could drive onto it");
            break;
        }
    }
    // A negative distance means the cell was not reached. Measuring from one road cell is enough,
    // since a connected road reaches the rest from there.
    std::vector<int> dist = grid_.RoadDistances(first);
    for (int c = 0; c < grid_.Size(); ++c) {
        if (grid_.IsRoad(c) && dist[size_t(c)] < 0) {
            Fail("the road is not connected: " + Where(grid_, c) + " cannot be reached from " + Where(grid_, first));
            break;
        }
    }
}

void LevelMapValidator::CheckParking() {
    int block = grid_.BlockCell();
    if (block < 0 || !grid_.IsRoad(block)) Fail("blockTile " + Where(map_.blockTile) + " is not a road cell");
    if (!StartsWith(map_.blockTileName, "block_")) Fail("the Walls tile at blockTile is '" + map_.blockTileName + "', not a block tile");
    if (!IsRoadBlock(block)) Fail("blockTile " + Where(map_.blockTile) + " is not listed as a roadBlockTile");
    // The barrier and the block tile mark the same entrance, so their positions must agree
    // exactly.
    if (!(map_.barrier == map_.blockTile)) Fail("the barrier " + Where(map_.barrier) + " does not stand on blockTile");
    for (size_t i = 0; i < map_.roadBlockTiles.size(); ++i) {
        const Vec3& b = map_.roadBlockTiles[i];
        if (!IsWhole(b) || roadBlocks_[i] < 0 || !grid_.IsRoad(roadBlocks_[i]))
            Fail("roadBlockTile " + Where(b) + " is not a whole-numbered road cell");
    }
    if (!IsWhole(map_.goal) || goal_ < 0 || !grid_.IsRoad(goal_)) {
        Fail("EndLevel " + Where(map_.goal) + " is not on a road cell");
        // The goal's cell index is used to read the distance tables below, so an unusable goal
        // must end the check here.
        return;
    }
    if (start_ < 0) return;
    // The same maze is measured with the parking shut and open. A sound parking gives the goal a
    // negative distance in the first table and a real one in the second.
    std::vector<int> closed = grid_.Distances(start_, false), open = grid_.Distances(start_, true);
    if (closed[size_t(goal_)] >= 0) Fail("the parking is reachable while it is closed");
    if (open[size_t(goal_)] < 0) Fail("the parking cannot be reached once it is opened");
    // This is -1 when the goal cannot be reached even with the parking open.
    report_.parkingSteps = open[size_t(goal_)];
    // Cells reached only with the parking open make up the parking. The block cell is left out
    // because its listing was already checked above.
    for (int c = 0; c < grid_.Size(); ++c) {
        if (open[size_t(c)] >= 0 && closed[size_t(c)] < 0 && c != block && !IsRoadBlock(c))
            Fail("parking cell " + Where(grid_, c) + " is not listed as a roadBlockTile, so an item could land there");
    }
}

void LevelMapValidator::CheckGate() {
    if (!map_.hasGate) return;
    const int gate = grid_.GateCell(), flag = grid_.CellAt(map_.gateFlag);
    // The gate's cell index is tested here because the later comparisons mean nothing without a
    // real cell.
    if (!IsWhole(map_.gate) || gate < 0 || !grid_.IsRoad(gate) || grid_.IsWall(gate)) {
        Fail("the gate " + Where(map_.gate) + " is not on a whole-numbered road cell");
        return;
    }
    if (!IsWhole(map_.gateFlag) || flag < 0 || !grid_.IsRoad(flag) || grid_.IsWall(flag)) {
        Fail("the gate's flag " + Where(map_.gateFlag) + " is not on a whole-numbered road cell");
        // The flag's index reads the distance table at the end, so the check cannot go on without
        // a real cell.
        return;
    }
    if (!IsRoadBlock(gate) || !IsRoadBlock(flag))
        Fail("the gate and its flag must be listed as roadBlockTiles, so that no item lands on them");
    if (gate == start_ || gate == grid_.BlockCell() || gate == goal_) Fail("the gate stands on the start or the parking");
    // Without a usable start, which CheckStart has already reported, there is nothing to measure
    // from.
    if (start_ < 0) return;
    // Both the parking and the gate count as shut here. A flag lying behind its own gate could
    // never be driven over to open it.
    if (grid_.Distances(start_, false, false)[size_t(flag)] < 0)
        Fail("the gate's flag " + Where(map_.gateFlag) + " cannot be reached while the gate is closed");
}

void LevelMapValidator::CheckOneWays() {
    std::vector<int> cells;
    for (const LevelMap::OneWay& arrow : map_.oneWays) {
        const int c = grid_.CellAt(arrow.cell);
        const std::string what = "the one-way arrow " + Where(arrow.cell);
        if (!IsWhole(arrow.cell) || c < 0 || !grid_.IsRoad(c) || grid_.IsWall(c)) {
            Fail(what + " is not on a whole-numbered road cell");
            // A misplaced arrow is skipped and not remembered, so it takes no part in the test for
            // shared cells.
            continue;
        }
        if (!IsRoadBlock(c)) Fail(what + " must be listed as a roadBlockTile, so that no item covers it");
        if (c == start_ || c == grid_.BlockCell() || c == goal_ || c == grid_.GateCell() ||
            (map_.hasGate && c == grid_.CellAt(map_.gateFlag)))
            Fail(what + " stands on the start, the parking, the gate or its flag");
        // The search covers arrows handled before this one, so of two arrows on one cell the
        // second is reported.
        if (std::find(cells.begin(), cells.end(), c) != cells.end()) Fail(what + " shares its cell with another");
        cells.push_back(c);
    }
    // Trapped cells are searched only on a map that has passed so far; on a broken one,
    // unreachable cells could have other causes.
    if (cells.empty() || start_ < 0 || !report_.Passed()) return;
    // The shut gate is tried as well because a way back may lead through it. Without a gate one
    // search is enough.
    if (map_.hasGate) CheckNoTrap(false);
    CheckNoTrap(true);
}

void LevelMapValidator::CheckSmokes() {
    if (map_.smokes.empty()) return;
    const std::vector<bool> rounds = grid_.EnemyCells(map_);
    // Without a start the table is filled with -1 and not read, since the distance tests below ask
    // for `start_` first.
    const std::vector<int> fromStart =
        start_ >= 0 ? grid_.Distances(start_, false) : std::vector<int>(size_t(grid_.Size()), -1);
    std::vector<int> cells;
    for (const Vec3& can : map_.smokes) {
        const int c = grid_.CellAt(can);
        const std::string what = "the smoke can " + Where(can);
        if (!IsWhole(can) || c < 0 || !grid_.IsRoad(c) || grid_.IsWall(c)) {
            Fail(what + " is not on a whole-numbered road cell");
            continue;
        }
        if (!IsRoadBlock(c)) Fail(what + " must be listed as a roadBlockTile, so that no item covers it");
        bool onOther = false;
        // An arrow or bridge without a cell has a negative index and cannot match `c`, which is at
        // least 0 here.
        for (const LevelMap::OneWay& arrow : map_.oneWays) onOther = onOther || grid_.CellAt(arrow.cell) == c;
        for (const Vec3& bridge : map_.bridges) onOther = onOther || grid_.CellAt(bridge) == c;
        // The start is not listed because its distance of 0 is left to the distance test below.
        if (c == grid_.BlockCell() || c == goal_ || c == grid_.GateCell() || onOther ||
            (map_.hasGate && c == grid_.CellAt(map_.gateFlag)))
            Fail(what + " stands on the parking, the gate, its flag, an arrow or a bridge");
        if (std::find(cells.begin(), cells.end(), c) != cells.end()) Fail(what + " shares its cell with another");
        cells.push_back(c);
        // The unreachable case must come first: its distance of -1 would otherwise count as too
        // near.
        if (start_ >= 0 && fromStart[size_t(c)] < 0) Fail(what + " cannot be reached from the start");
        else if (start_ >= 0 && fromStart[size_t(c)] < kSmokeStartDistance)
            Fail(what + " lies fewer than " + std::to_string(kSmokeStartDistance) + " road steps from the start");
        if (!rounds[size_t(c)]) Fail(what + " lies on no enemy's round: its cloud would stop nobody");
    }
}

// Arrows make ways one-directional, so the way out and the way back need separate tables. A cell
// with `out` 5 and `back` -1 can be entered but not left towards the start. The caller must make
// sure that `start_` is a real cell.
void LevelMapValidator::CheckNoTrap(bool gateOpen) {
    const std::vector<int> out = grid_.Distances(start_, false, gateOpen);
    const std::vector<int> back = grid_.DistancesTo(start_, false, gateOpen);
    // Every cell that leads back to the start leads on to the parking too, which the start reaches.
    for (int c = 0; c < grid_.Size(); ++c) {
        if (out[size_t(c)] < 0 || back[size_t(c)] >= 0) continue;
        Fail("the one-way arrows let the car into " + Where(grid_, c) + " but never back to the start" +
             (gateOpen ? "" : " while the gate is shut"));
        // One trapped cell is enough to refuse the map, and its neighbours would often repeat the
        // same fault.
        return;
    }
}

void LevelMapValidator::CheckBridges() {
    std::vector<int> cells;
    // The parking counts as open, so a bridge may lie in any part the car can ever reach. Without
    // a start the table stays empty and the reach test is skipped.
    const std::vector<int> fromStart = start_ >= 0 ? grid_.Distances(start_, true) : std::vector<int>{};
    for (const Vec3& bridge : map_.bridges) {
        const int c = grid_.CellAt(bridge);
        const std::string what = "the bridge " + Where(bridge);
        if (!IsWhole(bridge) || c < 0 || !grid_.IsRoad(c) || grid_.IsWall(c)) {
            Fail(what + " is not on a whole-numbered road cell");
            continue;
        }
        if (!IsRoadBlock(c)) Fail(what + " must be listed as a roadBlockTile, so that no item covers it");
        const bool onArrow = std::any_of(map_.oneWays.begin(), map_.oneWays.end(),
                                         [&](const LevelMap::OneWay& a) { return grid_.CellAt(a.cell) == c; });
        if (c == start_ || c == grid_.BlockCell() || c == goal_ || c == grid_.GateCell() || onArrow ||
            (map_.hasGate && c == grid_.CellAt(map_.gateFlag)))
            Fail(what + " stands on the start, the parking, the gate, its flag or an arrow");
        if (!OnStraightRoad(c)) Fail(what + " does not span a straight stretch of road (road on two opposite sides, "
                                            "walls on the other two)");
        if (!fromStart.empty() && fromStart[size_t(c)] < 0) Fail(what + " lies where the car never comes");
        if (std::find(cells.begin(), cells.end(), c) != cells.end()) Fail(what + " shares its cell with another");
        cells.push_back(c);
    }
}

// Tests the four neighbours: two opposite ones must be road and the other two walls. A bend fails,
// and so does a junction, because road on a third side breaks the wall condition.
bool LevelMapValidator::OnStraightRoad(int c) const {
    const int x = grid_.X(c), y = grid_.Y(c);
    auto road = [&](int dx, int dy) {
        const int n = grid_.Cell(x + dx, y + dy);
        return n >= 0 && grid_.IsRoad(n) && !grid_.IsWall(n);
    };
    auto wall = [&](int dx, int dy) {
        const int n = grid_.Cell(x + dx, y + dy);
        // A neighbour outside the map counts as wall here, while the road test above refuses it.
        return n < 0 || grid_.IsWall(n);
    };
    return (road(1, 0) && road(-1, 0) && wall(0, 1) && wall(0, -1)) ||
           (road(0, 1) && road(0, -1) && wall(1, 0) && wall(-1, 0));
}

void LevelMapValidator::CheckStart() {
    const Vec3& s = map_.playerStartPos;
    if (!IsWhole(s) || start_ < 0 || !grid_.IsRoad(start_)) {
        Fail("playerStartPos " + Where(s) + " is not on a whole-numbered road cell");
        // From here on -1 tells the later checks to leave out what they would measure from the
        // start.
        start_ = -1;
        return;
    }
    if (IsRoadBlock(start_)) Fail("playerStartPos " + Where(s) + " is inside the parking");
}

void LevelMapValidator::CheckEnemies() {
    report_.enemies = int(map_.enemies.size());
    // An empty table tells CheckEnemy that no distances from the start are known.
    std::vector<int> fromStart = start_ >= 0 ? grid_.RoadDistances(start_) : std::vector<int>();
    for (size_t i = 0; i < map_.enemies.size(); ++i) {
        report_.fastestEnemy = std::max(report_.fastestEnemy, map_.enemies[i].speed);
        CheckEnemy(map_.enemies[i], int(i) + 1, fromStart);
    }
}

// Follows the enemy's closed round cell by cell and returns at the first fault that makes the rest
// of the walk meaningless. The waypoints are checked first, because the walk turns their
// coordinates into whole cell numbers.
void LevelMapValidator::CheckEnemy(const LevelMap::Enemy& enemy, int n, const std::vector<int>& fromStart) {
    std::string who = "enemy " + std::to_string(n);
    // Written as a negation so that NaN fails as well as zero and negative speeds.
    if (!(enemy.speed > 0)) Fail(who + " has no positive speed");
    if (enemy.waypoints.size() < 2) {
        Fail(who + " has fewer than two waypoints");
        return;
    }
    for (const auto& w : enemy.waypoints) {
        int c = grid_.CellAt(w);
        // Waypoints may not be road-block cells, but the cells between them may: the walk below
        // asks only for road without a wall.
        if (!IsWhole(w) || c < 0 || !grid_.IsRoad(c) || IsRoadBlock(c)) {
            Fail(who + " waypoint " + Where(w) + " is not on a free road cell");
            return;
        }
    }
    int nearest = -1;
    for (size_t k = 0; k < enemy.waypoints.size(); ++k) {
        const Vec3& a = enemy.waypoints[k];
        // The last waypoint leads back to the first. With two waypoints the legs are 0 to 1 and 1
        // to 0, so the same stretch is walked twice and a fault on it can be reported twice.
        const Vec3& b = enemy.waypoints[(k + 1) % enemy.waypoints.size()];
        if (a.x != b.x && a.y != b.y) {
            Fail(who + " drives from " + Where(a) + " to " + Where(b) + " off the grid lines");
            return;
        }
        // One of the two differences is 0 here, so the sum is the leg's length: from (2, 5) to (6,
        // 5) there are 4 steps with `dx` 1 and `dy` 0.
        int steps = int(std::lround(std::fabs(b.x - a.x) + std::fabs(b.y - a.y)));
        int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0, dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
        // Both ends are included, so a leg of 4 steps checks 5 cells, and two equal waypoints in a
        // row still check one.
        for (int s = 0; s <= steps; ++s) {
            int c = grid_.Cell(int(a.x) + dx * s, int(a.y) + dy * s);
            if (c < 0 || !grid_.IsRoad(c) || grid_.IsWall(c)) {
                Fail(who + " drives from " + Where(a) + " to " + Where(b) + " through " + Where(grid_, c) + ", not road");
                return;
            }
            int d = fromStart.empty() ? -1 : fromStart[size_t(c)];
            if (c == start_) Fail(who + " drives over the start " + Where(grid_, c));
            if (c == grid_.GateCell()) Fail(who + " drives through the gate " + Where(grid_, c));
            // Unreached cells carry a negative distance and must not lower the minimum.
            if (d >= 0 && (nearest < 0 || d < nearest)) nearest = d;
        }
    }
    // `nearest` remains -1 when no distance was known, and the clearance is then not judged.
    if (nearest >= 0 && nearest < kStartClearance)
        Fail(who + " drives within " + std::to_string(nearest) + " cells of the start");
}

void LevelMapValidator::CheckFreeCells() {
    // Duplicates are removed first, or a cell listed twice would be subtracted twice: 120 road
    // cells with 7 entries, one of them repeated, leave 114 free.
    std::vector<int> blocked = roadBlocks_;
    std::sort(blocked.begin(), blocked.end());
    blocked.erase(std::unique(blocked.begin(), blocked.end()), blocked.end());
    int taken = 0;
    // Only entries on road count, because `roadCells` did not include the others.
    for (int c : blocked) taken += c >= 0 && grid_.IsRoad(c);
    report_.freeCells = report_.roadCells - taken;
    if (report_.freeCells < kMinFreeCells)
        Fail("only " + std::to_string(report_.freeCells) + " free road cells, " + std::to_string(kMinFreeCells) +
             " needed for the items and road props");
}

void LevelMapValidator::CheckCamera() {
    // CheckRoad has already reported a map without road, and there is no track to frame.
    if (report_.roadCells == 0) return;
    LevelMapCamera camera(map_);
    if (camera.minX > camera.maxX || camera.minY > camera.maxY)
        Fail("the camera bounds cross (x " + LevelMapReport::Where(camera.minX, camera.maxX) + ", y " +
             LevelMapReport::Where(camera.minY, camera.maxY) + ")");
    for (float aspect : ScreenAspects()) {
        // A wider screen shows fewer rows: the height is 0.75 of the view width at 4:3 and 0.5 at
        // 2:1.
        LevelMapCamera::Cells box = camera.Visible(LevelMapCamera::kViewWidth / aspect);
        for (int y = box.minY; y <= box.maxY; ++y) {
            for (int x = box.minX; x <= box.maxX; ++x) {
                int c = grid_.Cell(x, y);
                // A cell outside the map counts as bare too, so the walls must reach as far as the
                // camera can see.
                if (c < 0 || (!grid_.IsRoad(c) && !grid_.IsWall(c))) {
                    char ratio[16];
                    std::snprintf(ratio, sizeof ratio, "%.2f", double(aspect));
                    Fail("the camera shows cell " + LevelMapReport::Where(float(x), float(y)) +
                         " without a wall at screen ratio " + ratio);
                    // This ends the whole check, so only the first bare cell at the first failing
                    // ratio is reported.
                    return;
                }
            }
        }
    }
}

void LevelMapValidator::CheckProps() {
    for (int c = 0; c < grid_.Size(); ++c) {
        if (map_.TileAt(map_.props, grid_.X(c), grid_.Y(c)).empty()) continue;
        // The block cell has a wall tile but becomes part of the way once the parking opens, so it
        // may hold no decoration either.
        if (!grid_.IsWall(c) || c == grid_.BlockCell()) {
            Fail("decoration at " + Where(grid_, c) + " is not on a wall cell");
            return;
        }
    }
}

void LevelMapValidator::CheckRoute(uint64_t seed) {
    LevelMapRouteCheck route(map_, grid_);
    // The same map and seed repeat the same draws, so a verdict can be reproduced.
    LevelMapRouteCheck::Figures f = route.Run(kRouteTrials, seed);
    // The figures are stored before the comparison, so a failing report shows them too.
    report_.routePassRate = f.PassRate();
    report_.meanRouteSeconds = f.meanSeconds;
    report_.meanSlackSeconds = f.meanSlack;
    // A rate equal to the required one passes. The message rounds, so 0.9496 prints as 95.0% and
    // still fails where 95% is needed.
    if (f.PassRate() < report_.requiredPassRate) {
        char text[128];
        std::snprintf(text, sizeof text, "the route fits the clock in %.1f%% of placements, %.0f%% needed",
                      f.PassRate() * 100, report_.requiredPassRate * 100);
        Fail(text);
    }
}

}  // namespace mr
