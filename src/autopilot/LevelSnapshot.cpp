/*
 * Copies a running level into plain cells and numbers, so that picking an errand and planning a
 * route work on the copy and not on the game objects. Read fills the grid first, because the
 * arrows and the parking test below look cells up in it. A missing helper, wall map or goal leaves
 * the matching fields at their defaults. OpenGrid and ArrivalSeconds work from the copied values
 * alone.
 */
#include "autopilot/LevelSnapshot.h"

#include <cmath>

#include "level/ItemCollect.h"
#include "play/LevelGate.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/draw/Tilemap.h"
#include "play/EnemyMotion.h"
#include "play/MazeMover.h"
#include "play/BridgeDeck.h"
#include "play/OneWayRoad.h"
#include "play/SmokePuffs.h"
#include "save/LevelRecords.h"

namespace mr {

namespace {
GridCell CellOf(Vec3 p) { return GridCell::Nearest(p.xy()); }
}  // namespace

LevelSnapshot LevelSnapshot::Read(const LevelManager& level) {
    LevelSnapshot s;
    // Without a wall map the grid stays an empty box, in which every cell counts as a wall.
    if (level.wallMap) s.grid = MazeGrid::FromTilemaps(*level.wallMap, level.roadMap);
    const LevelHelper* helper = level.levelHelper;
    if (helper) {
        if (helper->carPlayer) s.carPosition = helper->carPlayer->transform.position().xy();
        if (helper->mazeMover) {
            s.carTarget = GridCell::Nearest(helper->mazeMover->targetPos);
            s.carSpeed = helper->mazeMover->Speed;
        } else {
            s.carTarget = GridCell::Nearest(s.carPosition);
        }
        s.blockCell = CellOf(helper->blockTile);
        for (const EnemyMotion* enemy : helper->enemyMotions)
            if (enemy && enemy->gameObject->activeInHierarchy()) s.forecast.enemies.push_back(EnemyTrack::Of(*enemy));
    }
    GameObject* goal = level.activeLevel ? level.activeLevel->Find("EndLevel") : nullptr;
    // The fallback searches the whole scene and does not stop at a match, so the last active
    // object found wins.
    if (!goal && level.gameObject->scene())
        for (GameObject* o : level.gameObject->scene()->FindAll("EndLevel"))
            if (o->activeInHierarchy()) goal = o;
    if (goal) s.goal = CellOf(goal->transform.position());
    for (const ItemCollect* item : level.itemInScene) {
        // These are the tests ItemsLeft in LevelDriver.cpp counts by; keep the two alike, since a
        // change in that count triggers a new plan.
        if (!item || item->collisionPlayerCar || !item->gameObject->activeInHierarchy()) continue;
        const GridCell at = CellOf(item->gameObject->transform.position());
        const std::string& tag = item->gameObject->tag;
        if (tag == "Flag") s.flags.push_back(at);
        else if (tag == "Clock") s.clocks.push_back(at);
        else if (tag == "Fuel") s.fuels.push_back(at);
        else s.parts.push_back(at);
    }
    // A closed gate's flag is one more flag to fetch: the road behind the gate may hold the others.
    if (helper && helper->gate && !helper->gate->IsOpen() && helper->gate->gameObject)
        s.flags.push_back(CellOf(helper->gate->gameObject->transform.position()));
    // The arrows the car's mover obeys, in the grid both players plan on.
    if (helper && helper->oneWay)
        for (const OneWayRoad::Arrow& arrow : helper->oneWay->arrows)
            for (int d = 0; d < 4; ++d)
                if (MazeGrid::kSteps[d].Point() == arrow.way) s.grid.SetOneWay(GridCell::Nearest(arrow.cell), d);
    if (helper && helper->smoke)
        for (const SmokePuffs::Can& can : helper->smoke->cans)
            if (!can.taken) s.smokeCans.push_back(GridCell::Nearest(can.cell));
    // The bridges, where no enemy can hit the car.
    if (helper && helper->bridges) {
        for (const Vec2& cell : helper->bridges->cells) s.forecast.shelters.push_back(GridCell::Nearest(cell));
        const LevelRecords* records = helper->bridges->records;
        s.bridgesExplained = records && records->HintShown(BridgeDeck::hintName);
    }
    // Both halves are needed: with 3 of 3 flags in but a wall tile still on the block cell, this
    // stays false. A level with a flag maximum of 0 never counts as open here.
    s.parkingOpen = level.maxCountFlagInLevel > 0 && level.countCollectFlags >= level.maxCountFlagInLevel &&
                    s.grid.Free(s.blockCell);
    s.timeLeft = level.timeCount;
    s.fuelLeft = level.fuelCount;
    s.maxFuel = level.maxFuelCount;
    return s;
}

// Works on a copy, so the snapshot's own grid keeps the parking as it stands.
MazeGrid LevelSnapshot::OpenGrid() const {
    MazeGrid open = grid;
    open.SetFree(blockCell, true);
    return open;
}

// Straight-line distance over speed: 0.6 units at speed 3 gives 0.2 seconds. A speed of zero gives
// 0 instead of a division by zero.
float LevelSnapshot::ArrivalSeconds() const {
    return carSpeed > 0 ? Vec2::Distance(carPosition, carTarget.Point()) / carSpeed : 0;
}

}  // namespace mr
