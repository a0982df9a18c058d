/*
 * Turns a level map into a tree of game objects and wires their behaviours to one another. Build
 * first adds a LevelHelper to the level, then runs the part builders and collects pointers to what
 * they made in that helper. The builders for the gate, arrows, bridges and smoke return null when
 * the map has none, and the null is handed on as it is. Tile assets are kept by name in the
 * loader, so levels built by the same loader share them. The sound clips are read while a level is
 * being built, so they have to be set on the loader before Build is called.
 */
#include "scenes/LevelLoader.h"

#include <algorithm>

#include "level/CarModelParts.h"
#include "art/CarPalette.h"
#include "art/EnemyPainter.h"
#include "art/SpriteLibrary.h"
#include "engine/audio/AudioSource.h"
#include "play/LevelGate.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "play/BridgeDeck.h"
#include "play/EnemyMotion.h"
#include "play/MazeMover.h"
#include "play/MovementCar.h"
#include "play/OneWayRoad.h"
#include "play/Player.h"
#include "play/SmokePuffs.h"
#include "engine/contacts/Collider2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Tilemap.h"

namespace mr {

namespace {
constexpr int kCarModels = 20;
constexpr Vec2 kCarShape{0.6f, 0.6f};
constexpr Vec2 kEnemyShape{0.7f, 0.7f};
constexpr Vec2 kGoalShape{0.5f, 0.5f};
constexpr Vec2 kItemShape{0.6f, 0.6f};
constexpr float kCloudScale = 1.4f;

// A sprite on its own child object.
SpriteRenderer& Sprite(GameObject& o, const SpriteLibrary& art, const std::string& name, SortingLayer layer,
                       int order = 0, Color color = Color::White()) {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = art.Get(name);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.color = color;
    return r;
}

// True when a one-way arrow or a bridge stands in the cell.
bool IsOneWayOrBridge(const LevelMap& map, const Vec3& cell) {
    for (const LevelMap::OneWay& arrow : map.oneWays)
        if (arrow.cell == cell) return true;
    for (const Vec3& bridge : map.bridges)
        if (bridge == cell) return true;
    return false;
}

// The bridges' deck lies over the enemies, which drive underneath, and under the player's car.
constexpr int kBridgeOverEnemies = 50;
constexpr float kBridgeLength = 1.0625f;   // cells along its corridor

// Fills a tilemap from one layer of the map.
void Fill(Tilemap& map, const LevelMap& level, const std::vector<std::string>& layer, LevelLoader& loader) {
    // Map cell (x, y) becomes tilemap cell (x, y). Cells with an empty name are left unset, and
    // the others go through the loader's cache, so a thousand road cells of one name share one
    // Tile.
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            if (const std::string& name = level.TileAt(layer, x, y); !name.empty())
                map.SetTile({x, y, 0}, loader.TileNamed(name));
}
}  // namespace

// The first request for a name looks up its picture and stores the tile; later requests return
// that same object. A change made to a returned tile therefore shows in each map that uses it.
TilePtr LevelLoader::TileNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = tiles.find(name);
    if (it != tiles.end()) return it->second;
    auto tile = std::make_shared<Tile>();
    tile->name = name;
    tile->sprite = art.Get(name);
    return tiles[name] = tile;
}

// The order of the calls matters. Parking and grid come first because the tilemaps are expected as
// child 1, and the optional parts are added after the fixed ones so that their absence shifts no
// earlier index. The car must exist before the bridges, which are handed it, and smoke comes last
// because it reads the car and the enemies from the helper.
void LevelLoader::Build(const LevelMap& map, GameObject& level, bool carLooks) {
    auto& helper = level.AddComponent<LevelHelper>();
    GameObject& parking = BuildParking(map, level);
    BuildGrid(map, level, helper);
    BuildEnemies(map, level, helper);
    GameObject& car = BuildPlayerCar(map, level, carLooks, helper);
    LevelGate* gate = BuildGate(map, level);

    helper.roadBlockTiles = map.roadBlockTiles;
    helper.blockTile = map.blockTile;
    // Found by name, so this text must match the one BuildParking gives the object.
    helper.barrier = parking.Find("Barrier");
    helper.carPlayer = &car;
    helper.mazeMover = car.GetComponent<MazeMover>();
    helper.movementCar = car.GetComponent<MovementCar>();
    helper.playerStartPos = map.playerStartPos;
    helper.gate = gate;
    helper.oneWay = BuildOneWays(map, level);
    // The mover needs the arrows too, but the car is built before them, so the link is made here.
    // In a level without arrows it receives null.
    if (helper.mazeMover) helper.mazeMover->oneWay = helper.oneWay;
    helper.bridges = BuildBridges(map, level, car);
    if (Player* player = car.GetComponent<Player>()) player->bridges = helper.bridges;
    helper.smoke = BuildSmoke(map, level, helper);
}

SmokePuffs* LevelLoader::BuildSmoke(const LevelMap& map, GameObject& level, const LevelHelper& helper) {
    if (map.smokes.empty()) return nullptr;
    GameObject& holder = level.AddChild(kSmoke);
    auto& puffs = holder.AddComponent<SmokePuffs>();
    // Both this and the enemy list are taken from the helper, so Build must have stored the car
    // and run BuildEnemies by now.
    puffs.car = helper.carPlayer;
    puffs.enemies = helper.enemyMotions;
    for (const Vec3& cell : map.smokes) {
        SmokePuffs::Can can;
        can.cell = cell.xy();
        can.picture = &holder.AddChild("SmokeCan");
        can.picture->transform.localPosition = cell;
        Sprite(*can.picture, art, "smoke_can", SortingLayer::Items);
        can.cloud = &holder.AddChild("SmokeCloud");
        can.cloud->transform.localPosition = cell;
        // The cloud spills over its cell's sides.
        can.cloud->transform.localScale = {kCloudScale, kCloudScale, 1};
        // Over the enemy it holds, under the car.
        can.cloudSprite = &Sprite(*can.cloud, art, "smoke_cloud", SortingLayer::Enemies, 10);
        can.cloud->SetActive(false);
        puffs.cans.push_back(can);
    }
    auto& sound = holder.AddComponent<AudioSource>();
    sound.clip = smokeClip;
    puffs.puffSound = &sound;
    return &puffs;
}

BridgeDeck* LevelLoader::BuildBridges(const LevelMap& map, GameObject& level, GameObject& car) {
    if (map.bridges.empty()) return nullptr;
    GameObject& holder = level.AddChild(kBridges);
    auto& deck = holder.AddComponent<BridgeDeck>();
    deck.car = &car;
    for (const Vec3& cell : map.bridges) {
        deck.cells.push_back(cell.xy());
        GameObject& picture = holder.AddChild("Bridge");
        picture.transform.localPosition = cell;
        // The picture spans a corridor that runs left and right; one that runs up and down turns it upright.
        const int x = int(cell.x), y = int(cell.y);
        // The cell above decides: for a bridge at (4, 7), road without a wall at (4, 8) means the
        // corridor runs up and down, and the picture is turned.
        if (map.TileAt(map.walls, x, y + 1).empty() && !map.TileAt(map.road, x, y + 1).empty())
            picture.transform.SetEulerAngles({0, 0, 90});
        // A touch longer than its cell, the deck's ends rest on the road beyond; so drawn, it also shares the
        // cars' way of drawing and costs the frame no draw call of its own between them.
        picture.transform.localScale = {kBridgeLength, 1, 1};
        // Enemies are drawn in this same layer at order 0 and smoke clouds at 10, so order 50 puts
        // the deck over both.
        Sprite(picture, art, "bridge", SortingLayer::Enemies, kBridgeOverEnemies);
    }
    auto& sound = holder.AddComponent<AudioSource>();
    sound.clip = bridgeClip;
    deck.driveSound = &sound;
    return &deck;
}

OneWayRoad* LevelLoader::BuildOneWays(const LevelMap& map, GameObject& level) {
    if (map.oneWays.empty()) return nullptr;
    GameObject& holder = level.AddChild(kOneWay);
    auto& road = holder.AddComponent<OneWayRoad>();
    for (const LevelMap::OneWay& arrow : map.oneWays) {
        // Directions count quarter turns from right: 0 right, 1 up, 2 left, 3 down. The mask keeps
        // the index inside the table, so 5 reads as 1. The picture's angle below uses the same
        // masked value and so agrees with the stored way: 3 gives {0, -1} and 270 degrees.
        static constexpr Vec2 kWays[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        road.arrows.push_back({arrow.cell.xy(), kWays[arrow.direction & 3]});
        GameObject& picture = holder.AddChild("Arrow");
        picture.transform.localPosition = arrow.cell;
        // The picture points right; it turns a quarter for each way after that.
        picture.transform.SetEulerAngles({0, 0, 90.f * float(arrow.direction & 3)});
        Sprite(picture, art, "one_way", SortingLayer::Props);
    }
    auto& sound = holder.AddComponent<AudioSource>();
    sound.clip = oneWayClip;
    road.passSound = &sound;
    return &road;
}

LevelGate* LevelLoader::BuildGate(const LevelMap& map, GameObject& level) {
    if (!map.hasGate) return nullptr;
    GameObject& gate = level.AddChild(kGate);
    GameObject& bars = gate.AddChild("Bars");
    bars.transform.localPosition = map.gate;
    // The picture lies across a corridor that runs up and down; a corridor across turns it upright.
    const int x = int(map.gate.x), y = int(map.gate.y);
    // Here the cell to the left decides: for a gate at (4, 7), road without a wall at (3, 7) means
    // the corridor runs across. The test is the sideways counterpart of the one for bridges
    // because this picture is drawn for the other direction.
    if (!map.TileAt(map.road, x - 1, y).empty() && map.TileAt(map.walls, x - 1, y).empty())
        bars.transform.SetEulerAngles({0, 0, 90});
    Sprite(bars, art, "gate", SortingLayer::RoadProps);
    GameObject& flag = gate.AddChild("GateFlag");
    flag.tag = "GateFlag";
    flag.transform.localPosition = map.gateFlag;
    flag.AddComponent<Collider2D>(Collider2D::Box(kItemShape));
    Sprite(flag, art, "item_gate_flag", SortingLayer::Items);
    // The LevelGate sits on the flag, beside the flag's contact box, and reaches the bars through
    // a pointer.
    auto& opener = flag.AddComponent<LevelGate>();
    opener.cell = map.gate;
    opener.bars = &bars;
    opener.flag = &flag;
    // The source is on the gate object, the parent of both bars and flag, so switching either of
    // them off leaves it active.
    auto& sound = gate.AddComponent<AudioSource>();
    sound.clip = gateOpenClip;
    opener.openSound = &sound;
    return &opener;
}

GameObject& LevelLoader::BuildParking(const LevelMap& map, GameObject& level) {
    GameObject& parking = level.AddChild(kParking);
    for (const Vec3& cell : map.roadBlockTiles) {
        // The list of road block cells also holds cells that have a picture of their own. Those
        // are passed over, so that a bay is not painted beneath a gate, flag, arrow, bridge or
        // smoke can. The gate's two cells are compared only when the map has a gate.
        if (cell == map.blockTile || (map.hasGate && (cell == map.gate || cell == map.gateFlag)) ||
            IsOneWayOrBridge(map, cell) || std::find(map.smokes.begin(), map.smokes.end(), cell) != map.smokes.end())
            continue;
        GameObject& bay = parking.AddChild("Bay");
        bay.transform.localPosition = cell;
        Sprite(bay, art, "parking", SortingLayer::Props);
    }
    GameObject& barrier = parking.AddChild("Barrier");
    barrier.transform.localPosition = map.barrier;
    Sprite(barrier, art, "barrier", SortingLayer::RoadProps);
    GameObject& goal = parking.AddChild("EndLevel");
    goal.transform.localPosition = map.goal;
    // The goal has a contact box but no sprite; what the player sees there comes from other
    // objects.
    goal.AddComponent<Collider2D>(Collider2D::Box(kGoalShape));
    return parking;
}

void LevelLoader::BuildGrid(const LevelMap& map, GameObject& level, LevelHelper& helper) {
    GameObject& grid = level.AddChild(kGrid);
    auto& road = grid.AddChild("RoadMap").AddComponent<Tilemap>();
    road.sortingLayer = SortingLayer::Road;
    Fill(road, map, map.road, *this);
    auto& walls = grid.AddChild("Walls").AddComponent<Tilemap>();
    walls.sortingLayer = SortingLayer::Walls;
    Fill(walls, map, map.walls, *this);
    auto& props = grid.AddChild("Props").AddComponent<Tilemap>();
    props.sortingLayer = SortingLayer::Props;
    Fill(props, map, map.props, *this);
    // The helper keeps plain pointers to these components. They belong to the level's own tree, as
    // the helper does, so they must not be kept beyond the level's life.
    helper.roadMap = &road;
    helper.wallMap = &walls;
    helper.propsMap = &props;
}

void LevelLoader::BuildEnemies(const LevelMap& map, GameObject& level, LevelHelper& helper) {
    GameObject& enemies = level.AddChild(kEnemies);
    GameObject& waypoints = level.AddChild("Waypoints");
    for (size_t i = 0; i < map.enemies.size(); ++i) {
        const LevelMap::Enemy& plan = map.enemies[i];
        GameObject& enemy = enemies.AddChild("Enemy" + std::to_string(i + 1));
        enemy.tag = "Enemy";
        enemy.AddComponent<Collider2D>(Collider2D::Box(kEnemyShape));
        auto& motion = enemy.AddComponent<EnemyMotion>();
        // Motions are added in the order of the map's enemies, so index i here is enemy i of the
        // map.
        helper.enemyMotions.push_back(&motion);
        motion.speed = plan.speed;
        // An enemy starts on its first waypoint. With an empty route it keeps the default position
        // and gets no targets.
        if (!plan.waypoints.empty()) {
            motion.startPos = plan.waypoints.front().xy();
            enemy.transform.localPosition = plan.waypoints.front();
        }
        for (int look = 0; look < EnemyPainter::kCount; ++look) {
            GameObject& shown = enemy.AddChild("Look" + std::to_string(look));
            Sprite(shown, art, "enemy" + std::to_string(look), SortingLayer::Enemies);
            // Each look is built now and only look 0 is shown; the motion gets the full list, in
            // look order, so a change of look needs no new objects.
            shown.SetActive(look == 0);
            motion.looks.push_back(&shown);
        }
        // The loop hangs under "Waypoints", not under the enemy itself. As children of the enemy
        // the points would move along with it and could never be reached.
        GameObject& loop = waypoints.AddChild("Enemy" + std::to_string(i + 1) + "Loop");
        for (size_t w = 0; w < plan.waypoints.size(); ++w) {
            GameObject& point = loop.AddChild("Waypoint" + std::to_string(w + 1));
            point.transform.localPosition = plan.waypoints[w];
            motion.targets.push_back(&point);
        }
    }
}

GameObject& LevelLoader::BuildPlayerCar(const LevelMap& map, GameObject& level, bool carLooks, LevelHelper& helper) {
    GameObject& car = level.AddChild(kPlayerCar);
    car.tag = "Player";
    car.transform.localPosition = map.playerStartPos;
    car.AddComponent<Collider2D>(Collider2D::Box(kCarShape));
    car.AddComponent<MazeMover>().Speed = carSpeed;
    // Despite its name this holds a position, not a direction; it starts as the car's own cell.
    car.AddComponent<MovementCar>().newDir = map.playerStartPos.xy();
    car.AddComponent<Player>();
    // With carLooks false the loop ends before its first turn, so the car has no shapes and
    // nothing is added to the helper's models. Otherwise the list is in model order, and only
    // model 0 starts visible.
    for (int model = 0; carLooks && model < kCarModels; ++model) {
        GameObject& shape = car.AddChild("Car" + std::to_string(model));
        helper.carModels.push_back(&BuildCarModel(art, shape, model));
        shape.SetActive(model == 0);
    }
    return car;
}

CarModelParts& LevelLoader::BuildCarModel(const SpriteLibrary& art, GameObject& car, int model, SortingLayer layer) {
    const std::string name = "car" + std::to_string(model);
    std::vector<Color> colors = CarPalette::CarColors(model);
    CarModelParts& parts = car.AddComponent<CarModelParts>();
    // Each colour gets a complete set of fittings, and the variants are stored in palette order,
    // so variants[c] belongs to colour c. Only the body is tinted. The sorting orders stack the
    // pieces within one layer: body 0, trim 1, windows 2, spoiler 3.
    for (size_t c = 0; c < colors.size(); ++c) {
        GameObject& variant = car.AddChild("Color" + std::to_string(c));
        Sprite(variant, art, name + "_body", layer, 0, colors[c]);
        GameObject& windows = variant.AddChild("Windows");
        GameObject& normal = windows.AddChild("Normal");
        Sprite(normal, art, name + "_windows", layer, 2);
        GameObject& dark = windows.AddChild("Darkened");
        Sprite(dark, art, name + "_windows_dark", layer, 2);
        // Normal and darkened windows share one place and one order, so just one of the two should
        // be active at a time.
        dark.SetActive(false);
        GameObject& spoiler = variant.AddChild("Spoiler");
        Sprite(spoiler, art, name + "_spoiler", layer, 3);
        spoiler.SetActive(false);
        Sprite(variant.AddChild("Trim"), art, name + "_trim", layer, 1);
        // The first colour is the one shown at the start; switching a variant off hides its
        // windows, spoiler and trim with it.
        variant.SetActive(c == 0);
        parts.variants.push_back({&variant, &normal, &dark, &spoiler});
    }
    return parts;
}

}  // namespace mr
