#pragma once
// Drawing order of the world, back to front.

namespace mr {

enum class SortingLayer { Background, Road, Walls, Props, Items, RoadProps, Enemies, Car, Overlay };

}  // namespace mr
