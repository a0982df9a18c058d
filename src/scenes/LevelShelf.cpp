/*
 * Turns the level map files of a folder into level objects, each built when it is first asked for.
 * CreatePlaceholders takes the file list, makes one empty object per file and resets the per-level
 * lists, so it has to run before Prepare. Prepare loads, checks and builds a level once and
 * remembers whether that worked; later calls for a working level just hand over the car models and
 * the closing tile. The lists share one index, and index 0 is level 1.
 */
#include "scenes/LevelShelf.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "level/CarModelParts.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "engine/data/DebugLog.h"
#include "engine/data/Storage.h"
#include "levelmap/LevelMapValidator.h"
#include "scenes/GameSession.h"

namespace mr {

// The length limits (12 or 13 characters) leave room for two or three digits. Writing the number
// back must give the same name: "level007.json" turns into "level07.json", differs and counts as
// 0, so two files cannot claim one level.
int LevelShelf::NumberOf(const std::string& file) {
    const std::string head = "level", tail = ".json";
    if (file.size() < head.size() + 2 + tail.size() || file.size() > head.size() + 3 + tail.size() ||
        file.compare(0, head.size(), head) != 0 || file.compare(file.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::string digits = file.substr(head.size(), file.size() - head.size() - tail.size());
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    char canonical[32];
    std::snprintf(canonical, sizeof canonical, "level%02d.json", std::stoi(digits));
    return file == canonical ? std::stoi(digits) : 0;
}

std::vector<std::string> LevelShelf::MapFiles(const std::string& directory) {
    int last = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(directory, ec), end;
    // The largest number sets the length of the list. A folder that cannot be opened sets `ec`,
    // the loop does not run and the list stays empty; with just level01 and level03 there, the
    // result still has three paths.
    for (; !ec && it != end; it.increment(ec)) last = std::max(last, NumberOf(it->path().filename().string()));
    std::vector<std::string> files;
    for (int n = 1; n <= last; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/level%02d.json", n);
        files.push_back(directory + name);
    }
    return files;
}

bool LevelShelf::Present(int index) const {
    return index >= 0 && size_t(index) < mapFiles.size() && Storage::Exists(mapFiles[size_t(index)]);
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

// With five failures the line holds the first three and ends in "; and 2 more".
std::string LevelShelf::Refusal(const LevelMapReport& report) {
    std::string text = "refused by the level checks: ";
    for (size_t f = 0; f < report.failures.size() && f < 3; ++f) text += (f ? "; " : "") + report.failures[f];
    if (report.failures.size() > 3) text += "; and " + std::to_string(report.failures.size() - 3) + " more";
    return text;
}

bool LevelShelf::Prepare(int index) {
    if (index < 0 || size_t(index) >= objects.size()) return false;
    size_t i = size_t(index);
    if (!built[i]) {
        // Set before the attempt, so a map that fails is not loaded and logged again on the next
        // call.
        built[i] = true;
        try {
            LevelMap map = LevelMap::Load(mapFiles[i]);
            // Only a level that passes the level checks is built (the same checks as the level tool's).
            const LevelMapReport checked = LevelMapValidator::ValidateForPlay(map);
            if (!checked.Passed()) throw std::runtime_error(Refusal(checked));
            loader.Build(map, *objects[i], looksOn == nullptr);
            session.EquipLevel(*objects[i]);
            blockTiles[i] = map.blockTileName;
            // Reached last: an exception from a step above leaves it false.
            usable[i] = true;
        } catch (const std::exception& e) {
            // The map reader's faults begin with the file's path already.
            std::string reason = e.what();
            if (reason.rfind(mapFiles[i] + ": ", 0) == 0) reason.erase(0, mapFiles[i].size() + 2);
            DebugLog::Log("level not built: " + mapFiles[i] + ": " + reason);
        }
    }
    // Outside the first-build block, because the models and the tile follow the level chosen now,
    // even one built long before.
    if (usable[i]) MoveCarLooks(i);
    if (usable[i] && !blockTiles[i].empty()) session.level->wallBlockTile = loader.TileNamed(blockTiles[i]);
    return usable[i];
}

void LevelShelf::MoveCarLooks(size_t index) {
    auto* helper = objects[index]->GetComponent<LevelHelper>();
    GameObject* car = helper ? helper->carPlayer : nullptr;
    if (!car) return;
    if (!looksOn) looksOn = helper;   // the first level built has them
    if (looksOn == helper) return;
    for (CarModelParts* model : looksOn->carModels) model->gameObject->SetParent(car, false);
    helper->carModels = std::move(looksOn->carModels);
    // A moved-from vector has no promised content, so the old list is emptied explicitly.
    looksOn->carModels.clear();
    looksOn = helper;
}

}  // namespace mr
