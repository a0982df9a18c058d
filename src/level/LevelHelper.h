#pragma once
// The description every level object carries: parking, road blocks, enemies, the car.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class CarModelParts;
class EnemyMotion;
class LevelGate;
class MazeMover;
class MovementCar;
class BridgeDeck;
class OneWayRoad;
class SmokePuffs;
class Tilemap;

class LevelHelper : public Cloneable<LevelHelper, Behaviour> {
public:
    std::vector<Vec3> roadBlockTiles;        // road cells kept free of items and props; narrow the camera
    Vec3 blockTile;                          // the wall cell that closes the parking (whole numbers)
    GameObject* barrier = nullptr;           // the parking's barrier, shown while it is closed
    std::vector<EnemyMotion*> enemyMotions;  // the level's enemy cars
    GameObject* carPlayer = nullptr;         // the level's player car
    std::vector<CarModelParts*> carModels;   // the player car's models, by car index, while this car has them
    MazeMover* mazeMover = nullptr;          // the car's mover
    MovementCar* movementCar = nullptr;      // the car's steering
    Vec3 playerStartPos{1, 0, 0};            // where the car starts
    Tilemap* roadMap = nullptr;              // the road
    Tilemap* wallMap = nullptr;              // the walls (the parking's block cell among them)
    Tilemap* propsMap = nullptr;             // the wall decorations
    LevelGate* gate = nullptr;               // the gate and its flag, on levels that have one
    OneWayRoad* oneWay = nullptr;            // the one-way arrows, on levels that have them
    SmokePuffs* smoke = nullptr;             // the smoke cans, on levels that have them
    BridgeDeck* bridges = nullptr;           // the bridges, on levels that have them
};

}  // namespace mr
