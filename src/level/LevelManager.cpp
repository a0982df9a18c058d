/*
 * Registers the manager on waking; the other methods have empty bodies, apart from CurrentChapter,
 * which returns nullptr.
 */
#include "level/LevelManager.h"

namespace mr {

// Code that reaches the manager through instance depends on this having run first.
void LevelManager::Awake() { RegisterInstance(instance, this); }
void LevelManager::Update() {}
void LevelManager::StartLevel() {}
void LevelManager::EndLevel() {}
void LevelManager::ClearWallPropsInScene() {}
void LevelManager::ClearItems() {}
void LevelManager::ClearRoadProps() {}
void LevelManager::OpenParking() {}
void LevelManager::ClosedParking() {}
// The parameters are unnamed because the body reads neither.
void LevelManager::GetWorldTiles(Tilemap*, int) {}
void LevelManager::CheckMinAndMaxPosRoadForCameraController() {}
void LevelManager::GenerateItems() {}
void LevelManager::InstanceInScenePoolItems(int, std::vector<ItemCollect*>&) {}
void LevelManager::GenerateProps() {}
void LevelManager::ChangeWallTileMap(Tilemap*) {}
void LevelManager::GenerateWallProps() {}
void LevelManager::CheckCountLives(char, int) {}
void LevelManager::CurrentPointsLevel(int) {}
void LevelManager::CollectFrags(int) {}
// The result is nullptr in every state, so a caller has to test it before reading chapter
// settings.
const PoolManager::ChapterProps* LevelManager::CurrentChapter() const { return nullptr; }

}  // namespace mr
