#pragma once
// Builds a level object of the main scene from a level map: the tilemaps, the
// parking with its goal and barrier, the enemy cars with their waypoints and
// looks, and the player car with every car model, colour and fitting.
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/draw/SortingLayer.h"
#include "engine/draw/Tile.h"
#include "levelmap/LevelMap.h"

namespace mr {

class CarModelParts;

class BridgeDeck;
class LevelGate;
class LevelHelper;
class OneWayRoad;
class SmokePuffs;
class SpriteLibrary;

class LevelLoader {
public:
    // Names of the level object's children; child 1 holds the tilemaps.
    static constexpr const char* kParking = "Parking";
    static constexpr const char* kGrid = "Grid";
    static constexpr const char* kEnemies = "Enemies";
    static constexpr const char* kPlayerCar = "PlayerCar";
    static constexpr const char* kGate = "Gate";
    static constexpr const char* kOneWay = "OneWay";
    static constexpr const char* kSmoke = "Smoke";
    static constexpr const char* kBridges = "Bridges";

    AudioClipPtr gateOpenClip;   // the sound of a gate opening (none in a silent build)
    AudioClipPtr oneWayClip;     // the sound of the car driving onto a one-way arrow
    AudioClipPtr smokeClip;      // the sound of a smoke can bursting
    AudioClipPtr bridgeClip;     // the sound of the car driving onto a bridge

    LevelLoader(const SpriteLibrary& art, float carSpeed) : art(art), carSpeed(carSpeed) {}

    // Fills the empty object `level` from `map`; the object carries a LevelHelper afterwards. Without
    // `carLooks` the player car has no models yet (levels that share one set of them).
    void Build(const LevelMap& map, GameObject& level, bool carLooks = true);
    // The tile asset of a name, shared by every level (nullptr for "").
    TilePtr TileNamed(const std::string& name);
    // One car model under `car`: its colour variants, each with windows (normal, darkened) and spoiler,
    // handed to the car's CarModelParts.
    static CarModelParts& BuildCarModel(const SpriteLibrary& art, GameObject& car, int model,
                                   SortingLayer layer = SortingLayer::Car);

private:
    // Child 0: the parking picture, the barrier and the goal "EndLevel".
    GameObject& BuildParking(const LevelMap& map, GameObject& level);
    // Child 1: "RoadMap", "Walls" and "Props" tilemaps, in that order.
    void BuildGrid(const LevelMap& map, GameObject& level, LevelHelper& helper);
    // Child 2: one enemy car per map enemy, its looks as children, its waypoints beside it.
    void BuildEnemies(const LevelMap& map, GameObject& level, LevelHelper& helper);
    // Child 3: the player car with its mover, steering, contacts and appearance tree.
    // With `carLooks` it gets every car model, handed to `helper`.
    GameObject& BuildPlayerCar(const LevelMap& map, GameObject& level, bool carLooks, LevelHelper& helper);
    // The gate, closed across its corridor, and its flag with the LevelGate (levels that have one).
    LevelGate* BuildGate(const LevelMap& map, GameObject& level);
    // The one-way arrows painted on their cells, with the OneWayRoad that the car's mover asks (levels that
    // have arrows).
    OneWayRoad* BuildOneWays(const LevelMap& map, GameObject& level);
    // The smoke cans on their cells, each with its cloud (hidden until it bursts), and the SmokePuffs that
    // watch the car and the enemies (levels that have cans).
    SmokePuffs* BuildSmoke(const LevelMap& map, GameObject& level, const LevelHelper& helper);
    // The bridges laid along their corridors, drawn over the enemies and under the car, with the BridgeDeck
    // that the car's contacts ask (levels that have bridges).
    BridgeDeck* BuildBridges(const LevelMap& map, GameObject& level, GameObject& car);

    const SpriteLibrary& art;                  // the pictures
    float carSpeed;                            // the player car's tiles per second
    std::map<std::string, TilePtr> tiles;      // tile assets by name
};

}  // namespace mr
