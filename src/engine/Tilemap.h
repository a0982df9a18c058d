#pragma once
// A grid of tiles. Cell (x, y) is the unit square centred on the map's world
// point (x, y); world to cell rounds to the nearest whole number, halves upward.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SortingLayer.h"
#include "engine/Tile.h"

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
    size_t TileCount() const { return cells.size(); }
    // Every occupied cell (ordered z, y, x).
    const std::map<Vec3Int, TilePtr>& Cells() const { return cells; }
    // A stamp taken anew on every change, unique across maps, so the painter can rebuild its mesh.
    unsigned long version() const { return changeCount; }

private:
    std::map<Vec3Int, TilePtr> cells;
    std::map<Vec3Int, int> flags;
    bool hasBounds = false;
    Vec3Int lo, hi;   // inclusive
    unsigned long changeCount = 0;
};

}  // namespace mr
