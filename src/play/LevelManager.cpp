/*
 * Runs a level from its start to its outcome. StartLevel rebuilds the scene in a fixed order: it
 * clears the last run, reads the road and scatters items, reads the walls and scatters props,
 * resets the counters and closes the parking. Update then drains time and fuel while the status is
 * process, and reports the end through ChangeStatus. Points, flags and status are stored first and
 * raised on the EventManager afterwards, where the counter texts and LevelEnd pick them up.
 * roadTiles is the shared pool of free road cells that the placing methods draw from.
 */
#include "play/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "core/LevelChapter.h"
#include "core/WholeNumber.h"
#include "engine/data/Json.h"
#include "play/LevelGate.h"
#include "play/CameraController.h"
#include "play/EnemyMotion.h"
#include "play/GameManager.h"
#include "play/JoystickHelper.h"
#include "play/LevelEnd.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {

// A vector's three components taken as a cell.
Vec3Int AsCell(Vec3 v) { return {int(v.x), int(v.y), int(v.z)}; }

// A cell written as a vector.
Vec3 AsVector(Vec3Int c) { return {float(c.x), float(c.y), float(c.z)}; }

// Calls `visit` on every cell of the bounds: x fastest, then y, then z.
template <class Visit>
void ForEachCell(const BoundsInt& bounds, Visit visit) {
    // The upper corner is left out: bounds from (0,0,0) to (3,2,1) give 3 x 2 x 1 = 6 cells.
    Vec3Int lo = bounds.min(), hi = bounds.max();
    for (int z = lo.z; z < hi.z; ++z)
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) visit(Vec3Int{x, y, z});
}

}  // namespace

void LevelManager::StartLevel() {
    timeLess10Seconds = false;
    // The chapter follows the level, whether it was picked from the list or reached by Next.
    gameManager->currentChapter = LevelChapter::Of(currentLevel);
    ChangeStatus(StatusCurrentLevel::start);
    // Attached before the zero-amount calls below, which raise the events that refresh the texts.
    AttachCounters();
    if (levelHelper)
        for (EnemyMotion* enemy : levelHelper->enemyMotions) {
            // The list may hold empty entries or enemies without an object.
            if (!enemy || !enemy->gameObject) continue;
            // Each enemy goes back to the first point of its route, so a restart does not begin
            // where the last run left it.
            enemy->indexTarget = 0;
            if (!enemy->targets.empty() && enemy->targets[0])
                enemy->gameObject->transform.SetPosition(enemy->targets[0]->transform.position());
            const std::vector<GameObject*>& looks = enemy->looks;
            // The upper bound is excluded, so the pick is a valid index and exactly one look is
            // active. With no looks the loop does not run.
            int a = Random::Range(0, int(looks.size()));
            for (int i = 0; i < int(looks.size()); ++i) looks[size_t(i)]->SetActive(i == a);
        }
    wallMap = levelHelper ? levelHelper->wallMap : nullptr;
    roadMap = levelHelper ? levelHelper->roadMap : nullptr;
    propsMap = levelHelper ? levelHelper->propsMap : nullptr;
    // The gate's closing tile may still be there from the last run. It has to go before the walls
    // are read and redecorated, or it would be listed as a wall and could get a chapter tile or a
    // prop.
    if (levelHelper && levelHelper->gate) levelHelper->gate->Clear(wallMap);
    // Items and road props of the last run are hidden first, because the same pooled objects are
    // about to be placed again.
    ClearItems();
    ClearWallPropsInScene();
    // The road comes before the walls: its pass fills roadTiles and places the items, and the wall
    // pass then puts props on the road cells left over.
    if (roadMap) GetWorldTiles(roadMap, 0);
    if (wallMap) GetWorldTiles(wallMap, 1);
    const PoolManager::ChapterProps* chapter = CurrentChapter();
    if (chapter && chapter->generateChapter && wallMap) {
        // Props go by which wall cells are occupied, not by which tile they hold, so retiling
        // first does not affect them.
        ChangeWallTileMap(wallMap);
        GenerateWallProps();
    }
    timeCount = 66;
    secondsDriven = 0;
    CarRecords* records = carRecords;
    // currentCar may be out of range. Fuel and tank size are then 0, which Update copes with when
    // it works out the percentage.
    bool hasCar = records->currentCar >= 0 && size_t(records->currentCar) < records->cars.size();
    fuelCount = hasCar ? records->cars[size_t(records->currentCar)].fuelCount : 0;
    countCollectFlags = 0;
    countPoints = 0;
    maxFuelCount = hasCar ? records->cars[size_t(records->currentCar)].maxCountFuel : 0;
    // Adding zero changes no total but raises the event, so the text shows the fresh count.
    AddPoints(0);
    wallet->ChangeLives(' ', 0);
    CollectFlags(0);
    joystickHelper->movementStatus = true;
    // Comes after CollectFlags(0), whose check would open the parking if the level had no flags to
    // collect. It also follows the wall pass, so the closing tile is not replaced by a chapter
    // tile.
    ClosedParking();
    if (levelHelper && levelHelper->gate) levelHelper->gate->Close(wallMap, wallBlockTile);
    // Last of the set-up: the outcome handlers are attached when the level is ready.
    if (levelEnd) levelEnd->StartLevel();
    if (Trace::enabled())
        Trace::Emit("level_start", {{"level", currentLevel + 1},
                                    {"flags", maxCountFlagInLevel},
                                    {"clocks", countClockInScene},
                                    {"fuels", countFuelInScene},
                                    {"rudders", countRudderInScene},
                                    {"mirrors", countRearViewMirror},
                                    {"carburetors", countCarburetorInScene}});
}

void LevelManager::ChangeStatus(StatusCurrentLevel status) {
    // Stored before the event is raised, so a handler that reads the field finds the new status.
    statusCurrentLevel = status;
    Trace::Emit("status", {{"value", StatusName(status)}});
    eventManager->LevelStatusEvent.Raise(status);
}

void LevelManager::CollectFlags(int flags) {
    countCollectFlags += flags;
    Trace::Emit("flags", {{"value", countCollectFlags}, {"max", maxCountFlagInLevel}});
    // Tested on the updated total: with 9 flags in the level, the ninth opens the parking. The
    // comparison also holds for any count above the maximum.
    if (countCollectFlags >= maxCountFlagInLevel) OpenParking();
    eventManager->CollectFlagsEvent.Raise(flags);
}

void LevelManager::AddPoints(int points) {
    countPoints += points;
    Trace::Emit("points", {{"value", countPoints}});
    // The event carries the amount added, not the total; CurrentPointsLevel ignores it and reads
    // countPoints.
    eventManager->PointsCurrentLevelEvent.Raise(points);
}

void LevelManager::WarnTime(bool start) {
    eventManager->NotEnoughTimeEvent.Raise(start);
    // While this is true, Update does not warn again. Passing false makes the next warning
    // possible.
    timeLess10Seconds = start;
    if (start && soundManager->notEnoughTime) soundManager->notEnoughTime->Play();
}

void LevelManager::AttachCounters() {
    EventManager& bus = *eventManager;
    bus.PointsCurrentLevelEvent.Subscribe(this, &LevelManager::CurrentPointsLevel);
    bus.CollectFlagsEvent.Subscribe(this, &LevelManager::ShowFlagCount);
    bus.CheckCountLivesEvent.Subscribe(this, &LevelManager::CheckCountLives);
}

void LevelManager::ResumeCounters() {
    // Detaching first keeps each counter subscribed once, whether or not it was attached before.
    EndLevel();
    AttachCounters();
    // The handlers are called directly to redraw the texts from the present values; no points or
    // flags are added and no event is raised.
    CurrentPointsLevel(0);
    ShowFlagCount(0);
    CheckCountLives(' ', wallet->livesCount);
}

void LevelManager::EndLevel() {
    // Detaches exactly what AttachCounters attached, so the two lists must be kept in step. The
    // level status is not touched.
    EventManager* bus = eventManager;
    bus->CheckCountLivesEvent.Unsubscribe(this, &LevelManager::CheckCountLives);
    bus->PointsCurrentLevelEvent.Unsubscribe(this, &LevelManager::CurrentPointsLevel);
    bus->CollectFlagsEvent.Unsubscribe(this, &LevelManager::ShowFlagCount);
}

void LevelManager::Update() {
    // Time and fuel stand still outside process, and an outcome is not reported again on later
    // frames once the status has changed.
    if (statusCurrentLevel != StatusCurrentLevel::process) return;
    timeCount -= Time::deltaTime;
    // Counts upwards apart from timeCount: LevelEnd takes the best time from this value and the
    // stars from the time left.
    secondsDriven += Time::deltaTime;
    if (TimeText) TimeText->text = WholeNumber::Text(timeCount);
    fuelCount -= Time::deltaTime;
    // 30 units in a tank of 120 give 25, shown as a percentage, and a slider fill of 0.25.
    float p = fuelCount / maxFuelCount * 100;
    if (fuelPercentText) fuelPercentText->text = WholeNumber::Text(double(p)) + "%";
    // A tank size of 0 makes p infinite or not a number; the slider then shows empty.
    if (FuelSlider) FuelSlider->fillAmount = std::isfinite(p) ? p / 100 : 0;
    Animator* gameOver = gameManager->gameOverPanel;
    // One branch runs per frame, with time ahead of fuel: if both run out together, the level ends
    // as nullTime.
    if (timeCount <= 0) {
        ChangeStatus(StatusCurrentLevel::nullTime);
        if (gameOver) gameOver->SetTrigger("Open");
    } else if (timeCount <= 8 && !timeLess10Seconds) {
        // The warning comes at 8 seconds, whatever the flag's name suggests, and once per run. The
        // fuel check is passed over for this one frame.
        WarnTime(true);
    } else if (fuelCount <= 0) {
        ChangeStatus(StatusCurrentLevel::nullFuel);
        if (gameOver) gameOver->SetTrigger("Open");
    }
}

void LevelManager::ClearWallPropsInScene() {
    // GetWorldTiles appends to these lists, so they must be emptied at each start or the cells of
    // the last level would remain. The name and vector lists run in parallel and are cleared
    // together.
    wallTiles.clear();
    roadTiles.name.clear();
    roadTiles.vector.clear();
}

void LevelManager::GetWorldTiles(Tilemap* _tilemap, int _statusGenerate) {
    // Starts afresh on each call, so after a level start it holds the map read last. The road and
    // wall lists, by contrast, survive from one call to the next.
    tiles = {};
    tiles.reserve(_tilemap->TileCount());
    // The object's name decides which list the cells go to; _statusGenerate decides separately
    // what is placed afterwards. A road map under another name would be listed as walls.
    bool isRoad = _tilemap->gameObject && _tilemap->gameObject->name == "RoadMap";
    // The occupied cells in visiting order (z, then y, then x), the same cells the bounds walk finds.
    for (const auto& [cell, tile] : _tilemap->Cells()) {
        WorldTile record;
        record.LocalPlace = cell;
        record.WorldLocation = _tilemap->CellToWorld(cell);
        record.TileBase = tile;
        record.TilemapMember = _tilemap;
        record.Name = std::to_string(cell.x) + "," + std::to_string(cell.y);
        record.Cost = 1;
        // Copied out because the record is moved into the map below, while the wall branch still
        // needs the location.
        Vec3 where = record.WorldLocation;
        tiles.emplace(where, std::move(record));
        if (isRoad) {
            // Road entries keep cell coordinates, which the placing methods use as positions; wall
            // entries keep world locations.
            roadTiles.vector.push_back(AsVector(cell));
            roadTiles.name.push_back(tile ? tile->name : std::string());
        } else {
            wallTiles.push_back(where);
        }
    }
    CameraController* camera = cameraController;
    // LevelEnd disables the camera at a win. A camera still enabled, as after a crash, keeps the
    // limits it has.
    if (camera && !camera->enabled) {
        // Needs the full road, so it runs before GenerateItems takes the blocked cells out of the
        // list.
        CheckMinAndMaxPosRoadForCameraController();
        camera->SetEnabled(true);
        camera->currentPlayer = player;
    }
    if (_statusGenerate == 0) GenerateItems();
    else GenerateProps();
}

void LevelManager::CheckMinAndMaxPosRoadForCameraController() {
    CameraController* camera = cameraController;
    const std::vector<Vec3>& road = roadTiles.vector;
    // An empty road has no first cell to start the search from, and the camera keeps its old
    // limits.
    if (!camera || road.empty()) return;
    float minX = road[0].x, maxX = road[0].x, minY = road[0].y, maxY = road[0].y;
    for (const Vec3& cell : road) {
        minX = std::min(minX, cell.x);
        maxX = std::max(maxX, cell.x);
        minY = std::min(minY, cell.y);
        maxY = std::max(maxY, cell.y);
    }
    // The limits lie inside the road's edges: a road from x 0 to 40 and y 0 to 20 gives 7 to 33
    // and 1 to 19.
    camera->MinX = minX + 7;
    camera->MaxX = maxX - 7;
    camera->MinY = minY + 1;
    camera->MaxY = maxY - 1;
    if (!levelHelper) return;
    for (const Vec3& b : levelHelper->roadBlockTiles) {
        // Each blocked cell moves at most one limit, and later cells are compared with the moved
        // value. With MinX at 7, a block at x 7 makes it 8, and a following block at x 8 makes it
        // 9, so the order of the list matters.
        if (b.x == camera->MinX) camera->MinX += 1;
        else if (b.x == camera->MaxX) camera->MaxX -= 1;
        else if (b.y == camera->MinY) camera->MinY += 2;
        else if (b.y == camera->MaxY) camera->MaxY -= 2;
    }
}

void LevelManager::GenerateItems() {
    if (levelHelper) {
        // Blocked road cells leave the list before anything is placed, so neither items nor road
        // props land on them.
        for (const Vec3& b : levelHelper->roadBlockTiles) {
            for (size_t i = 0; i < roadTiles.vector.size();) {
                // The index stays put after a removal, because another cell now stands at that
                // place.
                if (roadTiles.vector[i] == b) roadTiles.RemoveAt(i);
                else ++i;
            }
        }
    }
    // The upper bound is excluded, so this gives 8 to 11 flags, and 7 to 11 of each other item.
    // The flag count is also the number CollectFlags needs to open the parking.
    maxCountFlagInLevel = Random::Range(8, 12);
    countClockInScene = Random::Range(7, 12);
    countFuelInScene = Random::Range(7, 12);
    countCarburetorInScene = Random::Range(7, 12);
    countRudderInScene = Random::Range(7, 12);
    countRearViewMirror = Random::Range(7, 12);
    PoolManager* pools = poolManager;
    if (!pools) return;
    // Flags come first, so they have the first claim on the free cells when the road is short.
    InstanceInScenePoolItems(maxCountFlagInLevel, pools->flagsPool);
    InstanceInScenePoolItems(countClockInScene, pools->clocksPool);
    InstanceInScenePoolItems(countFuelInScene, pools->fuelsPool);
    InstanceInScenePoolItems(countCarburetorInScene, pools->carburetorPool);
    InstanceInScenePoolItems(countRudderInScene, pools->rudderPool);
    InstanceInScenePoolItems(countRearViewMirror, pools->rearViewMirrorPool);
}

void LevelManager::InstanceInScenePoolItems(int _count, std::vector<ItemCollect*>& _items) {
    // A pool smaller than the count, or a road out of free cells, places what it can.
    for (int i = 0; i < _count && size_t(i) < _items.size() && !roadTiles.vector.empty(); ++i) {
        size_t a = size_t(Random::Range(0, int(roadTiles.vector.size())));
        ItemCollect* item = _items[size_t(i)];
        item->gameObject->SetActive(true);
        // A pooled item may have been dissolved in an earlier run; the field and the material are
        // both set back so that it is visible again.
        item->dissolveAmount = 0;
        item->gameObject->transform.SetPosition(roadTiles.vector[a]);
        if (item->spriteRenderer) item->spriteRenderer->material.SetFloat("_DissolveAmount", 0);
        itemInScene.push_back(item);
        // A used cell leaves the list, so no later item or road prop shares it.
        roadTiles.RemoveAt(a);
    }
}

void LevelManager::ClearItems() {
    for (ItemCollect* item : itemInScene) {
        item->gameObject->SetActive(false);
        // Lets the item be collected again when the pool hands it out in the next run.
        item->collisionPlayerCar = false;
    }
    itemInScene.clear();
    ClearRoadProps();
}

void LevelManager::GenerateProps() {
    const PoolManager::ChapterProps* chapter = CurrentChapter();
    if (!chapter) return;
    if (chapter->generateChapter && levelHelper) {
        Vec3 block = levelHelper->blockTile;
        // The parking's cell is taken out of the wall list; remove shifts the kept entries forward
        // and erase cuts off the tail.
        wallTiles.erase(std::remove(wallTiles.begin(), wallTiles.end(), block), wallTiles.end());
    }
    for (GameObject* prop : chapter->roadProps) {
        // The items may have used up the road, and an empty list has no index to draw.
        if (roadTiles.vector.empty()) return;
        size_t a = size_t(Random::Range(0, int(roadTiles.vector.size())));
        prop->SetActive(true);
        // A random turn about z in whole degrees, from 0 to 269.
        prop->transform.SetEulerAngles({0, 0, float(Random::Range(0, 270))});
        prop->transform.SetPosition(roadTiles.vector[a]);
        roadPropsInScene.push_back(prop);
    }
}

void LevelManager::ClearRoadProps() {
    // The props belong to the chapter's pool, so they are hidden rather than destroyed, and the
    // list just forgets them.
    for (GameObject* prop : roadPropsInScene) prop->SetActive(false);
    roadPropsInScene.clear();
}

void LevelManager::ChangeWallTileMap(Tilemap* tilemap) {
    const PoolManager::ChapterProps* chapter = CurrentChapter();
    // Without a tile set the walls keep the tiles they have.
    if (!chapter || chapter->wallTiles.empty()) return;
    const std::vector<TilePtr>& set = chapter->wallTiles;
    // The occupied cells in the bounds' visiting order; replacing a cell's tile keeps the walk valid.
    for (const auto& entry : tilemap->Cells())
        tilemap->SetTile(entry.first, set[size_t(Random::Range(0, int(set.size())))]);
}

void LevelManager::GenerateWallProps() {
    const PoolManager::ChapterProps* chapter = CurrentChapter();
    if (!chapter || !wallMap || !propsMap) return;
    BoundsInt bounds = wallMap->cellBounds();
    propsMap->AddTileFlags(bounds.min(), wallMap->GetTileFlags(bounds.min()));
    const std::vector<TilePtr>& set = chapter->propsTiles;
    Vec3 block = levelHelper ? levelHelper->blockTile : Vec3{};
    // Without a helper, block is the zero vector; this flag keeps the cell (0,0,0) from being
    // taken for the parking.
    bool hasBlock = levelHelper != nullptr;
    ForEachCell(bounds, [&](Vec3Int cell) {
        // Drawn for every cell of the bounds, even an empty one, so moving it below the check
        // would change the sequence of random numbers.
        int o = Random::Range(0, chapter->randomCount);
        if (!wallMap->HasTile(cell)) return;
        // A draw of 0 leaves the cell bare: with randomCount 5, about one wall cell in five gets
        // no prop. The parking's cell stays bare because its wall tile is removed when the parking
        // opens.
        if (o == 0 || (hasBlock && AsVector(cell) == block) || set.empty()) return;
        propsMap->SetTile(cell, set[size_t(Random::Range(0, int(set.size())))]);
    });
}

void LevelManager::OpenParking() {
    if (!levelHelper) return;
    if (levelHelper->barrier) levelHelper->barrier->SetActive(false);
    // The barrier is the picture and the tile is the wall, so both have to go. ClosedParking puts
    // both back.
    if (wallMap) wallMap->SetTile(AsCell(levelHelper->blockTile), nullptr);
}

void LevelManager::ClosedParking() {
    if (!levelHelper) return;
    if (levelHelper->barrier) levelHelper->barrier->SetActive(true);
    if (wallMap) wallMap->SetTile(AsCell(levelHelper->blockTile), wallBlockTile);
}

void LevelManager::CheckCountLives(char, int _newCount) {
    // This handler receives the new number of lives itself, unlike the two below, which ignore
    // their argument.
    if (LivesText) LivesText->text = std::to_string(_newCount);
}

void LevelManager::CurrentPointsLevel(int) {
    // The argument is the amount added; the text needs the total.
    if (PointsCountText) PointsCountText->text = std::to_string(countPoints);
}

void LevelManager::ShowFlagCount(int) {
    if (FlagsCountText) FlagsCountText->text = std::to_string(countCollectFlags) + "/" + std::to_string(maxCountFlagInLevel);
}

const PoolManager::ChapterProps* LevelManager::CurrentChapter() const {
    PoolManager* pools = poolManager;
    if (!pools) return nullptr;
    int chapter = gameManager->currentChapter;
    // The callers test for null, so a chapter without an entry in the pools simply gets no props
    // or tiles. The pointer refers into chapterProps and holds as long as that list is not
    // resized.
    if (chapter < 0 || size_t(chapter) >= pools->chapterProps.size()) return nullptr;
    return &pools->chapterProps[size_t(chapter)];
}

}  // namespace mr
