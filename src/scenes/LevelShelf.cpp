#include "scenes/LevelShelf.h"

#include <cstdio>
#include <exception>

#include "level/LevelHelper.h"
#include "level/LevelManager.h"
#include "engine/DebugLog.h"
#include "engine/Storage.h"
#include "scenes/GameSession.h"

namespace mr {

std::vector<std::string> LevelShelf::MapFiles(const std::string& directory) {
    std::vector<std::string> files;
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/level%02d.json", n);
        std::string path = directory + name;
        if (!Storage::Exists(path)) break;
        files.push_back(path);
    }
    return files;
}

std::vector<GameObject*> LevelShelf::CreatePlaceholders(GameObject& parent, std::vector<std::string> files) {
    mapFiles = std::move(files);
    objects.clear();
    for (size_t i = 0; i < mapFiles.size(); ++i) {
        GameObject& level = parent.AddChild("Maze" + std::to_string(i + 1));
        level.SetActive(false);
        objects.push_back(&level);
    }
    built.assign(objects.size(), false);
    usable.assign(objects.size(), false);
    blockTiles.assign(objects.size(), "");
    return objects;
}

bool LevelShelf::Prepare(int index) {
    if (index < 0 || size_t(index) >= objects.size()) return false;
    size_t i = size_t(index);
    if (!built[i]) {
        built[i] = true;
        try {
            LevelMap map = LevelMap::Load(mapFiles[i]);
            loader.Build(map, *objects[i], looksOn == nullptr);
            session.EquipLevel(*objects[i]);
            blockTiles[i] = map.blockTileName;
            usable[i] = true;
        } catch (const std::exception& e) {
            // The map reader's faults begin with the file's path already.
            std::string reason = e.what();
            if (reason.rfind(mapFiles[i] + ": ", 0) == 0) reason.erase(0, mapFiles[i].size() + 2);
            DebugLog::Log("level not built: " + mapFiles[i] + ": " + reason);
        }
    }
    if (usable[i]) MoveCarLooks(i);
    if (usable[i] && !blockTiles[i].empty()) session.level->wallBlockTile = loader.TileNamed(blockTiles[i]);
    return usable[i];
}

void LevelShelf::MoveCarLooks(size_t index) {
    auto* helper = objects[index]->GetComponent<LevelHelper>();
    GameObject* car = helper ? helper->carPlayer : nullptr;
    if (!car) return;
    if (!looksOn) looksOn = car;   // the first level built has them
    if (looksOn == car) return;
    while (looksOn->childCount() > 0) looksOn->GetChild(0)->SetParent(car, false);
    looksOn = car;
}

}  // namespace mr
