/*
 * Turns a Tiled JSON map into a LevelMap, throwing LevelFormatError at the first fault it finds.
 * The order in ReadParsed matters: the header supplies the sizes that layers and positions are
 * computed with, the tileset must be there before the chapter and the layers' gids are looked up,
 * and the closing checks need the object counts and the Walls layer complete. Results gather in
 * the reader's own map, which is handed out only after the last check. On the way, pixel positions
 * with y down become cell positions with y up.
 */
#include "levelmap/LevelMapReader.h"

#include <cmath>

#include "engine/data/Json.h"
#include "levelmap/LevelMapFormatError.h"
#include "levelmap/LevelMapJson.h"
#include "levelmap/LevelMapReport.h"

namespace mr {

namespace {

// Names of the objects a map holds exactly once, in the order of `singlesSeen_`.
const char* const kSingles[4] = {"playerStartPos", "EndLevel", "barrier", "blockTile"};

// Positions this close to a whole number are taken as that number.
constexpr double kSnap = 1e-3;

// `v` put on the whole number it almost is.
float Snap(double v) {
    // Road-block cells are later compared with the camera bounds by ==, so a small division error
    // would miss. A value of 4.9996 becomes 5, while 4.5 stays as it is.
    double r = std::round(v);
    return float(std::fabs(v - r) < kSnap ? r : v);
}

// True when `v` is a whole number within the snapping tolerance.
bool IsWhole(double v) { return std::fabs(v - std::round(v)) < kSnap; }

// "(x, y)" of a position, for messages.
std::string Where(const Vec3& p) { return LevelMapReport::Where(p.x, p.y); }

}  // namespace

LevelMap LevelMapReader::Read(const std::string& path) {
    // The library's value() and get() throw their own exception when a key holds another type; it
    // is turned into a LevelFormatError here. Those thrown by Fail pass through, as they are not
    // json exceptions.
    try {
        return ReadParsed(path, LevelMapJson::ReadFile(path));
    } catch (const nlohmann::json::exception& e) {
        throw LevelFormatError(path, "a value has the wrong type (" + JsonErrorText(e.what()) + ")");
    }
}

LevelMap LevelMapReader::ReadParsed(const std::string& path, nlohmann::json doc) {
    LevelMapReader reader(path, std::move(doc));
    reader.ReadHeader();
    reader.tileset_ = LevelMapTileset::Read(reader.doc_.contains("tilesets") ? reader.doc_["tilesets"]
                                                                             : nlohmann::json(), path);
    reader.ReadChapter();
    reader.ReadLayers();
    reader.ReadObjects();
    reader.CheckSingles();
    reader.CheckBlockTile();
    // The map is a member, not a local variable, so without std::move the return would copy it.
    return std::move(reader.map_);
}

LevelMapReader::LevelMapReader(std::string path, nlohmann::json doc)
    : path_(std::move(path)), doc_(std::move(doc)) {
    // Reads the member, since the parameter `path` has already been moved from.
    map_.file = path_;
}

// Never returns normally, so callers need no return after a failed check: ReadTileLayer, for one,
// dereferences its layer pointer right after the null test.
void LevelMapReader::Fail(const std::string& what) const { throw LevelFormatError(path_, what); }

double LevelMapReader::Number(const nlohmann::json& element, const char* key, const std::string& what) const {
    // The key must be known to exist before the [] lookup, because on a const json value a missing
    // key is undefined behaviour rather than a new entry.
    if (!element.is_object() || !element.contains(key) || !element[key].is_number())
        Fail(what + " has no number '" + key + "'");
    return element[key].get<double>();
}

void LevelMapReader::ReadHeader() {
    if (!doc_.is_object()) Fail("not a Tiled map (the top level is not an object)");
    if (doc_.value("orientation", "") != "orthogonal") Fail("the map is not orthogonal");
    if (doc_.value("infinite", false)) Fail("infinite maps are not supported");
    double w = Number(doc_, "width", "the map"), h = Number(doc_, "height", "the map");
    if (w < 1 || h < 1 || !IsWhole(w) || !IsWhole(h)) Fail("the map size is not a positive whole number");
    // Checked before Resize allocates anything. With both sides at most 256 a layer has at most
    // 65536 cells, so the int products in ReadTileLayer cannot overflow.
    if (w > LevelMap::kMaxSide || h > LevelMap::kMaxSide)
        Fail("the map is larger than " + std::to_string(LevelMap::kMaxSide) + " cells on a side");
    tileWidth_ = Number(doc_, "tilewidth", "the map");
    tileHeight_ = Number(doc_, "tileheight", "the map");
    // ToGame divides by both sizes.
    if (tileWidth_ <= 0 || tileHeight_ <= 0) Fail("the tile size is not positive");
    map_.Resize(int(w), int(h));
}

void LevelMapReader::ReadChapter() {
    int chapter = tileset_.Chapter();
    // The map's own property overrides the chapter taken from the tileset, and the range test
    // below applies to whichever was used.
    if (const auto* p = LevelMapJson::Property(doc_, "chapter")) {
        if (!p->is_number_integer()) Fail("the chapter property is not a whole number");
        chapter = p->get<int>();
    }
    int count = int(LevelMapTileset::ChapterNames().size());
    if (chapter < 0 || chapter >= count)
        Fail("no chapter: neither a 'chapter' property from 0 to " + std::to_string(count - 1) +
             " nor a chapter tileset");
    map_.chapter = chapter;
}

const nlohmann::json* LevelMapReader::FindLayer(const nlohmann::json& layers, const std::string& name,
                                                const std::string& type) const {
    if (!layers.is_array()) return nullptr;
    for (const auto& layer : layers) {
        if (!layer.is_object()) continue;
        // Groups are searched depth-first in file order and the first match wins. A group without
        // the layer does not end the search; it goes on with the next sibling.
        if (layer.value("type", "") == "group" && layer.contains("layers")) {
            if (const auto* inner = FindLayer(layer["layers"], name, type)) return inner;
        } else if (layer.value("name", "") == name && layer.value("type", "") == type) {
            return &layer;
        }
    }
    return nullptr;
}

void LevelMapReader::ReadLayers() {
    map_.road = ReadTileLayer("RoadMap");
    map_.walls = ReadTileLayer("Walls");
    map_.props = ReadTileLayer("Props");
}

std::vector<std::string> LevelMapReader::ReadTileLayer(const std::string& name) const {
    const auto* layer = doc_.contains("layers") ? FindLayer(doc_["layers"], name, "tilelayer") : nullptr;
    if (!layer) Fail("missing tile layer '" + name + "'");
    if (layer->contains("encoding") && (*layer)["encoding"] != "csv")
        Fail("layer '" + name + "' is not stored as a plain array (set the layer format to CSV)");
    int w = map_.width, h = map_.height;
    if (Number(*layer, "width", "layer '" + name + "'") != w || Number(*layer, "height", "layer '" + name + "'") != h)
        Fail("layer '" + name + "' is not the size of the map");
    // With a named null for the missing case, both branches are const lvalues of one type, so
    // `data` refers to the layer's array instead of copying it. The null then fails the array
    // test.
    const nlohmann::json empty;
    const auto& data = layer->contains("data") ? (*layer)["data"] : empty;
    if (!data.is_array() || int(data.size()) != w * h)
        Fail("layer '" + name + "' does not hold " + std::to_string(w * h) + " cells");
    std::vector<std::string> cells(size_t(w) * h);
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            const auto& gid = data[size_t(row) * w + x];
            // The parser stores non-negative integers as unsigned, so -1 and 3.0 are both turned
            // away here.
            if (!gid.is_number_unsigned()) Fail("layer '" + name + "' holds a cell that is not a gid");
            // Tiled's first row is the top one: in a map 10 cells high, row 0 goes to y 9 and row
            // 9 to y 0.
            int y = h - 1 - row;
            if (!tileset_.Lookup(gid.get<unsigned>(), cells[size_t(map_.Index(x, y))]))
                Fail("unknown gid " + LevelMapJson::Brief(gid) + " in layer '" + name + "' at cell " + Where(Vec3(x, y)));
        }
    }
    return cells;
}

void LevelMapReader::ReadObjects() {
    const auto* layer = doc_.contains("layers") ? FindLayer(doc_["layers"], "Objects", "objectgroup") : nullptr;
    if (!layer) Fail("missing object layer 'Objects'");
    if (!layer->contains("objects") || !(*layer)["objects"].is_array()) Fail("object layer 'Objects' has no objects");
    for (const auto& object : (*layer)["objects"]) ReadObject(object);
}

void LevelMapReader::ReadObject(const nlohmann::json& object) {
    if (!object.is_object()) Fail("an entry of 'Objects' is not an object");
    std::string name = object.value("name", "");
    for (int i = 0; i < 4; ++i) {
        if (name != kSingles[i]) continue;
        // Copies are only counted here and judged in CheckSingles. A second one overwrites the
        // first, but the count of 2 then fails the map.
        ++singlesSeen_[i];
        Vec3 p = ObjectPosition(object);
        // The order must match kSingles, since `i` indexes both: "barrier" is 2 in each.
        Vec3* fields[4] = {&map_.playerStartPos, &map_.goal, &map_.barrier, &map_.blockTile};
        *fields[i] = p;
        return;
    }
    if (name == "gate" || name == "gateFlag") {
        const bool isGate = name == "gate";
        // Slot 0 counts gates and slot 1 flags, as CheckSingles expects.
        ++gatesSeen_[isGate ? 0 : 1];
        (isGate ? map_.gate : map_.gateFlag) = ObjectPosition(object);
    } else if (name == "oneWay") {
        map_.oneWays.push_back(ReadOneWay(object));
    } else if (name == "smoke") {
        map_.smokes.push_back(ObjectPosition(object));
    } else if (name == "bridge") {
        map_.bridges.push_back(ObjectPosition(object));
    } else if (name == "roadBlockTile") {
        map_.roadBlockTiles.push_back(ObjectPosition(object));
    } else if (name == "enemy") {
        map_.enemies.push_back(ReadEnemy(object));
    } else {
        // A misspelt or unnamed object stops the load instead of being dropped silently.
        Fail("object " + LevelMapJson::Brief(object.value("id", nlohmann::json(0))) + " has an unknown name '" +
             Excerpt(name, 40) + "'");
    }
}

LevelMap::Enemy LevelMapReader::ReadEnemy(const nlohmann::json& object) const {
    LevelMap::Enemy enemy;
    std::string what = "enemy " + LevelMapJson::Brief(object.value("id", nlohmann::json(0)));
    // Without the property the enemy keeps the default speed of its struct.
    if (const auto* speed = LevelMapJson::Property(object, "speed")) {
        if (!speed->is_number()) Fail(what + ": speed is not a number");
        enemy.speed = speed->get<float>();
    }
    // A polyline is preferred when both keys exist. With neither, the key falls to "polygon" and
    // the next test fails.
    const char* key = object.contains("polyline") ? "polyline" : "polygon";
    if (!object.contains(key) || !object[key].is_array() || object[key].empty())
        Fail(what + " has no waypoints (a polyline)");
    // Tiled stores the points relative to the object's position. With 16-pixel tiles and a height
    // of 10, an object at (40, 24) with a point (32, 0) gives pixel (72, 24) and so waypoint (4,
    // 8).
    double ox = Number(object, "x", what), oy = Number(object, "y", what);
    for (const auto& point : object[key]) {
        enemy.waypoints.push_back(ToGame(ox + Number(point, "x", what), oy + Number(point, "y", what)));
    }
    return enemy;
}

LevelMap::OneWay LevelMapReader::ReadOneWay(const nlohmann::json& object) const {
    LevelMap::OneWay arrow;
    arrow.cell = ObjectPosition(object);
    const std::string what = "oneWay " + LevelMapJson::Brief(object.value("id", nlohmann::json(0)));
    const auto* way = LevelMapJson::Property(object, "direction");
    if (!way || !way->is_string()) Fail(what + " has no direction (right, up, left or down)");
    // The index in kDirectionNames is the stored number, so "left" becomes 2, the value the grid's
    // arrow test works with.
    for (int d = 0; d < 4; ++d)
        if (*way == LevelMap::kDirectionNames[d]) {
            arrow.direction = d;
            return arrow;
        }
    Fail(what + " has the unknown direction " + LevelMapJson::Brief(*way));
}

void LevelMapReader::CheckSingles() {
    for (int i = 0; i < 4; ++i) {
        if (singlesSeen_[i] == 0) Fail(std::string("object '") + kSingles[i] + "' is missing");
        if (singlesSeen_[i] > 1) Fail(std::string("object '") + kSingles[i] + "' appears more than once");
    }
    // A gate comes with its flag: both or neither, once each.
    if (gatesSeen_[0] > 1 || gatesSeen_[1] > 1) Fail("a map holds at most one 'gate' and one 'gateFlag'");
    // Both counts are at most 1 by now, so unequal counts mean exactly one of the pair is absent.
    if (gatesSeen_[0] != gatesSeen_[1]) Fail(gatesSeen_[0] ? "object 'gateFlag' is missing" : "object 'gate' is missing");
    map_.hasGate = gatesSeen_[0] == 1;
}

void LevelMapReader::CheckBlockTile() {
    const Vec3& b = map_.blockTile;
    // Snap has already put nearly whole coordinates on the number itself, so the int casts below
    // do not slip to the cell before.
    if (!IsWhole(b.x) || !IsWhole(b.y)) Fail("blockTile " + Where(b) + " is not on a whole-numbered cell");
    // TileAt gives "" outside the map, so a block tile out there fails the same test as an empty
    // Walls cell.
    map_.blockTileName = map_.TileAt(map_.walls, int(b.x), int(b.y));
    if (map_.blockTileName.empty()) Fail("no closing tile in layer 'Walls' at blockTile " + Where(b));
}

Vec3 LevelMapReader::ObjectPosition(const nlohmann::json& object) const {
    std::string what = "object '" + object.value("name", "") + "'";
    double x = Number(object, "x", what), y = Number(object, "y", what);
    // A missing size counts as 0, which leaves the object's own position as its centre. With
    // 16-pixel tiles and a height of 10, a 16 by 16 box at (32, 48) has its centre at (40, 56) and
    // lands on (2, 6); a tile object there has it at (40, 40) and lands on (2, 7).
    double w = object.value("width", 0.0), h = object.value("height", 0.0);
    if (object.value("point", false)) return ToGame(x, y);
    // Tile objects hang from their bottom-left corner, boxes from their top-left corner.
    return object.contains("gid") ? ToGame(x + w / 2, y - h / 2) : ToGame(x + w / 2, y + h / 2);
}

Vec3 LevelMapReader::ToGame(double px, double py) const {
    // The half cells make whole coordinates fall on cell centres. With 16-pixel tiles and a height
    // of 10, pixel (8, 8) is the centre of the top-left cell and gives (0, 9).
    double x = px / tileWidth_ - 0.5;
    double y = map_.height - 0.5 - py / tileHeight_;
    return Vec3(Snap(x), Snap(y), 0);
}

}  // namespace mr
