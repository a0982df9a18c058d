#pragma once
// Every sprite of the game, drawn by code at start-up and looked up by name.
#include <map>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace mr {

class SpriteLibrary {
public:
    // Draws every sprite.
    static SpriteLibrary Build();
    // The sprite of a name, or nullptr for an unknown name.
    ImagePtr Get(const std::string& name) const;
    // Every sprite name, sorted.
    std::vector<std::string> Names() const;

private:
    // Adds the five layers of every car model.
    void AddCars();
    // Adds the enemy cars and the items.
    void AddEnemiesAndItems();
    // Adds the road, wall, decoration, road prop and block tiles of every chapter, and the parking.
    void AddTiles();
    // Adds the interface pieces, icons, hints and the title.
    void AddUi();
    // Stores a sprite under a name.
    void Put(const std::string& name, ImagePtr image);

    std::map<std::string, ImagePtr> sprites_;
};

}  // namespace mr
