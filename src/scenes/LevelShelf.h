#pragma once
// The level objects of the main scene: one empty object per level map at first,
// filled from its map the first time the level is chosen (building all of them
// up front would cost seconds). The player car's models (most of a level's
// objects) exist once and move to the car of the level chosen.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "levelmap/LevelMapReport.h"
#include "scenes/LevelLoader.h"

namespace mr {

class GameSession;

class LevelShelf {
public:
    // `session` hands each level built the managers its car and enemies work with.
    LevelShelf(const SpriteLibrary& art, float carSpeed, const GameSession& session)
        : loader(art, carSpeed), session(session) {}

    // The map files level01.json … up to the highest number in `directory`, in level order: a level whose file
    // is missing (or a dangling link) keeps its place, so the levels after it keep their numbers.
    static std::vector<std::string> MapFiles(const std::string& directory);
    // The level number a map file's name gives ("level07.json" is 7, up to 999), 0 for any other name.
    static int NumberOf(const std::string& file);
    // Whether level `index`'s map file is there to be read.
    bool Present(int index) const;
    // Makes one empty, inactive level object per map file under `parent`.
    std::vector<GameObject*> CreatePlaceholders(GameObject& parent, std::vector<std::string> files);
    // Builds level object `index` from its map unless already tried, moves the car models to its player car,
    // and makes its closing tile the one the level run puts into the parking; false when the map cannot be
    // built (the log names the file and why).
    bool Prepare(int index);
    // Whether level object `index` has been built.
    bool Built(int index) const { return index >= 0 && size_t(index) < built.size() && built[size_t(index)]; }
    // The shared tile assets.
    LevelLoader& tiles() { return loader; }

private:
    // The first faults of a level the checks refused, as one line.
    static std::string Refusal(const LevelMapReport& report);
    // Moves the car models from the car that has them to level `index`'s player car.
    void MoveCarLooks(size_t index);

    LevelLoader loader;                      // builds the objects and keeps the tile assets
    const GameSession& session;              // the managers of the scene
    std::vector<std::string> mapFiles;       // by level index
    std::vector<GameObject*> objects;        // by level index
    std::vector<bool> built;                 // by level index: the build was tried
    std::vector<bool> usable;                // by level index: the build succeeded
    std::vector<std::string> blockTiles;     // each built level's closing tile
    LevelHelper* looksOn = nullptr;          // the level whose player car has the car models
};

}  // namespace mr
