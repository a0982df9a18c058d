/*
 * Keeps a sparse grid as a vector of occupied cells sorted by z, y and x, each naming its tile by
 * a place in a shared table. Lookups and edits find their cell by binary search, so insertions
 * must keep the order. Clearing a cell removes its entry but leaves the table and the bounds as
 * they were.
 */
#include "engine/draw/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace mr {

BoundsInt Tilemap::cellBounds() const {
    if (!hasBounds) return {};
    // The stored corners are inclusive, hence the 1: cells 2 to 5 give a size of 4.
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

// The result may be the end or a later cell, so callers compare the cell before using it.
std::vector<Tilemap::Entry>::const_iterator Tilemap::Seek(Vec3Int cell) const {
    return std::lower_bound(entries.begin(), entries.end(), cell, [](const Entry& e, Vec3Int c) { return e.cell < c; });
}

std::vector<Tilemap::Entry>::iterator Tilemap::Seek(Vec3Int cell) {
    return std::lower_bound(entries.begin(), entries.end(), cell, [](const Entry& e, Vec3Int c) { return e.cell < c; });
}

bool Tilemap::HasTile(Vec3Int cell) const {
    auto it = Seek(cell);
    return it != entries.end() && it->cell == cell;
}

TilePtr Tilemap::GetTile(Vec3Int cell) const {
    auto it = Seek(cell);
    return it != entries.end() && it->cell == cell ? tiles[it->tile] : nullptr;
}

// Tiles are matched by pointer, not by name. Nothing is removed from the table, so places held by
// entries stay valid.
uint16_t Tilemap::PlaceOf(TilePtr tile) {
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i] == tile) return uint16_t(i);
    tiles.push_back(std::move(tile));
    return uint16_t(tiles.size() - 1);
}

void Tilemap::SetTile(Vec3Int cell, TilePtr tile) {
    static unsigned long changes = 0;   // across every map, so no two maps' contents share a version
    // Every call takes a new stamp, even one that clears an empty cell.
    changeCount = ++changes;
    auto it = Seek(cell);
    bool held = it != entries.end() && it->cell == cell;
    if (!tile) {
        if (held) entries.erase(it);
        return;
    }
    // Read before the pointer is moved away. Only a new entry takes these defaults; a replaced
    // tile leaves the cell's flags alone.
    int flags = tile->flags;
    uint16_t place = PlaceOf(std::move(tile));
    if (held) {
        it->tile = place;
    } else {
        // Grown by an eighth, not doubled: a built level keeps its maps for the rest of the run.
        if (entries.size() == entries.capacity()) {
            // Reserving invalidates the iterator, so its position is kept as an offset. A full
            // vector of 800 grows to 800 + 100 + 16 = 916.
            size_t at = size_t(it - entries.begin());
            entries.reserve(entries.size() + entries.size() / 8 + 16);
            it = entries.begin() + std::ptrdiff_t(at);
        }
        entries.insert(it, Entry{cell, place, flags});
    }
    if (!hasBounds) {
        lo = hi = cell;
        hasBounds = true;
    } else {
        lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)};
        hi = {std::max(hi.x, cell.x), std::max(hi.y, cell.y), std::max(hi.z, cell.z)};
    }
}

int Tilemap::GetTileFlags(Vec3Int cell) const {
    auto it = Seek(cell);
    return it != entries.end() && it->cell == cell ? it->flags : 0;
}

void Tilemap::SetTileFlags(Vec3Int cell, int f) {
    auto it = Seek(cell);
    // Flags of an empty cell are not stored, and changing flags does not renew the version.
    if (it != entries.end() && it->cell == cell) it->flags = f;
}

void Tilemap::AddTileFlags(Vec3Int cell, int f) {
    auto it = Seek(cell);
    if (it != entries.end() && it->cell == cell) it->flags |= f;
}

Vec3 Tilemap::CellToWorld(Vec3Int cell) const {
    Vec3 origin = gameObject ? gameObject->transform.position() : Vec3{};
    return {origin.x + cell.x, origin.y + cell.y, origin.z + cell.z};
}

Vec3Int Tilemap::WorldToCell(Vec3 world) const {
    Vec3 origin = gameObject ? gameObject->transform.position() : Vec3{};
    // Unlike std::round, this sends halves upward on both sides of zero: 2.5 becomes 3 and -0.5
    // becomes 0.
    auto round = [](float v) { return int(std::floor(v + 0.5f)); };
    return {round(world.x - origin.x), round(world.y - origin.y), round(world.z - origin.z)};
}

}  // namespace mr
