#pragma once
// A grid of tiles. Cell (x, y) is the unit square centred on the map's world
// point (x, y); world to cell rounds to the nearest whole number, halves upward.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"
#include "engine/draw/SortingLayer.h"
#include "engine/draw/Tile.h"

namespace mr {

// A box of cells: minimum corner and size; the upper ends are excluded.
struct BoundsInt {
    Vec3Int position;   // minimum corner
    Vec3Int size;
    Vec3Int min() const { return position; }
    Vec3Int max() const { return {position.x + size.x, position.y + size.y, position.z + size.z}; }
};

class Tilemap : public Cloneable<Tilemap> {
public:
    SortingLayer sortingLayer = SortingLayer::Road;   // drawing order
    Color color = Color::White();                     // multiplies every tile

    // The occupied cells in order (z, then y, then x), each with its tile.
    class CellRange;

    // The smallest box holding every cell ever given a tile (it does not shrink when cleared).
    BoundsInt cellBounds() const;
    bool HasTile(Vec3Int cell) const;
    // The tile in a cell, or nullptr.
    TilePtr GetTile(Vec3Int cell) const;
    // Sets or (with nullptr) clears the tile of a cell.
    void SetTile(Vec3Int cell, TilePtr tile);
    // Flags of a cell (0 when empty).
    int GetTileFlags(Vec3Int cell) const;
    void SetTileFlags(Vec3Int cell, int flags);
    void AddTileFlags(Vec3Int cell, int flags);
    // Cell centre in the world / the cell containing a world point.
    Vec3 CellToWorld(Vec3Int cell) const;
    Vec3Int WorldToCell(Vec3 world) const;
    // Number of cells holding a tile.
    size_t TileCount() const { return entries.size(); }
    // Every occupied cell (ordered z, y, x).
    CellRange Cells() const;
    // A stamp taken anew on every change, unique across maps, so the painter can rebuild its mesh.
    unsigned long version() const { return changeCount; }

private:
    // An occupied cell: a few bytes each, as a level keeps some thousand of them for as long as it is built.
    struct Entry {
        Vec3Int cell;
        uint16_t tile = 0;   // place in `tiles`
        int flags = 0;
    };
    // The first entry at or after a cell.
    std::vector<Entry>::const_iterator Seek(Vec3Int cell) const;
    std::vector<Entry>::iterator Seek(Vec3Int cell);
    // The place of a tile in `tiles`, added when new.
    uint16_t PlaceOf(TilePtr tile);

    std::vector<Entry> entries;   // sorted by cell
    std::vector<TilePtr> tiles;   // every tile the map has held
    bool hasBounds = false;
    Vec3Int lo, hi;   // inclusive
    unsigned long changeCount = 0;
};

class Tilemap::CellRange {
public:
    class Iterator {
    public:
        Iterator(const Tilemap& map, std::vector<Entry>::const_iterator at) : map(&map), at(at) {}
        std::pair<Vec3Int, const TilePtr&> operator*() const { return {at->cell, map->tiles[at->tile]}; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator& o) const { return at == o.at; }

    private:
        const Tilemap* map;
        std::vector<Entry>::const_iterator at;
    };
    explicit CellRange(const Tilemap& map) : map(map) {}
    Iterator begin() const { return {map, map.entries.begin()}; }
    Iterator end() const { return {map, map.entries.end()}; }

private:
    const Tilemap& map;
};

inline Tilemap::CellRange Tilemap::Cells() const { return CellRange(*this); }

}  // namespace mr
