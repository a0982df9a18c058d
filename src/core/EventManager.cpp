#include "core/EventManager.h"

#include "core/SoundManager.h"
#include "engine/Json.h"
#include "level/LevelManager.h"
#include "engine/Trace.h"
#include "save/SavedData.h"

namespace mr {

void EventManager::Awake() { RegisterInstance(instance, this); }

void EventManager::CollectFlags(int _flags) {
    if (LevelManager* level = LevelManager::instance) {
        level->countCollectFlags += _flags;
        Trace::Emit("flags", {{"value", level->countCollectFlags}, {"max", level->maxCountFlagInLevel}});
        if (level->countCollectFlags >= level->maxCountFlagInLevel) level->OpenParking();
    }
    CollectFlagsEvent.Raise(_flags);
}

void EventManager::StatusLevel(StatusCurrentLevel _statusCurrentLevel) {
    if (LevelManager::instance) LevelManager::instance->statusCurrentLevel = _statusCurrentLevel;
    Trace::Emit("status", {{"value", StatusName(_statusCurrentLevel)}});
    StatusLeveEvent.Raise(_statusCurrentLevel);
}

void EventManager::CheckCountLives(char _char, int _newCountLives) {
    int lives = 0;
    if (SavedData* wallet = SavedData::instance) {
        if (_char == '+') wallet->livesCount += _newCountLives;
        else if (_char == '-') wallet->livesCount -= _newCountLives;
        wallet->Saved();
        lives = wallet->livesCount;
    }
    Trace::Emit("lives", {{"value", lives}});
    CheckCountLivesEvent.Raise(_char, lives);
}

void EventManager::NewPointsLevel(int _newPoints) {
    if (LevelManager* level = LevelManager::instance) {
        level->countPoints += _newPoints;
        Trace::Emit("points", {{"value", level->countPoints}});
    }
    PointsCurrentLevelEvent.Raise(_newPoints);
}

void EventManager::CheckCountTokens(int _newCountTokens, int _newCountPrice) {
    CheckCountTokensEvent.Raise(_newCountTokens, _newCountPrice);
}

void EventManager::CheckCountTime(bool _startClockSound) {
    NotEnoughTimeEvent.Raise(_startClockSound);
    if (LevelManager::instance) LevelManager::instance->timeLess10Seconds = _startClockSound;
    if (_startClockSound && soundManager->notEnoughTime) soundManager->notEnoughTime->Play();
}

}  // namespace mr
