#pragma once
// The record of one occupied tilemap cell, made by the reading pass of a level start.
#include <string>

#include "engine/math/Math.h"
#include "engine/draw/Tile.h"

namespace mr {

class Tilemap;

struct WorldTile {
    Vec3Int LocalPlace;                 // the cell
    Vec3 WorldLocation;                 // the cell's reference point in the world
    TilePtr TileBase;                   // the tile in the cell
    Tilemap* TilemapMember = nullptr;   // the tilemap that was read
    std::string Name;                   // "x,y" of the cell, e.g. "-2,0"
    int Cost = 0;                       // always 1 once read
};

}  // namespace mr
