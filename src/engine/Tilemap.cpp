/*
 * Stores tiles sparsely by cell, with a second map of flags for the same occupied cells. SetTile
 * fills and clears both maps together, stretches the bounds and renews the change stamp. World
 * conversions are offsets from the object's position, or from zero without an object.
 */
#include "engine/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace mr {

BoundsInt Tilemap::cellBounds() const {
    if (!hasBounds) return {};
    // Both corners are inclusive, hence the added one: lo.x = -2 and hi.x = 3 make 6 columns.
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

bool Tilemap::HasTile(Vec3Int cell) const { return cells.count(cell) > 0; }

TilePtr Tilemap::GetTile(Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? nullptr : it->second;
}

void Tilemap::SetTile(Vec3Int cell, TilePtr tile) {
    static unsigned long changes = 0;   // across every map, so no two maps' contents share a version
    changeCount = ++changes;
    if (!tile) {
        cells.erase(cell);
        flags.erase(cell);
        return;
    }
    // Replacing a tile keeps the cell's present flags; a cell that was empty takes the tile's.
    // This has to come before the assignment below, which occupies the cell and moves the tile
    // away.
    if (!cells.count(cell)) flags[cell] = tile->flags;
    cells[cell] = std::move(tile);
    if (!hasBounds) {
        lo = hi = cell;
        hasBounds = true;
    } else {
        lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)};
        hi = {std::max(hi.x, cell.x), std::max(hi.y, cell.y), std::max(hi.z, cell.z)};
    }
}

int Tilemap::GetTileFlags(Vec3Int cell) const {
    auto it = flags.find(cell);
    return it == flags.end() ? 0 : it->second;
}

void Tilemap::SetTileFlags(Vec3Int cell, int f) {
    if (HasTile(cell)) flags[cell] = f;
}

void Tilemap::AddTileFlags(Vec3Int cell, int f) {
    if (HasTile(cell)) flags[cell] |= f;
}

Vec3 Tilemap::CellToWorld(Vec3Int cell) const {
    Vec3 origin = gameObject ? gameObject->transform.position() : Vec3{};
    return {origin.x + cell.x, origin.y + cell.y, origin.z + cell.z};
}

Vec3Int Tilemap::WorldToCell(Vec3 world) const {
    Vec3 origin = gameObject ? gameObject->transform.position() : Vec3{};
    // Halves go up on both sides of zero: 1.5 gives 2 and -1.5 gives -1.
    auto round = [](float v) { return int(std::floor(v + 0.5f)); };
    return {round(world.x - origin.x), round(world.y - origin.y), round(world.z - origin.z)};
}

}  // namespace mr
