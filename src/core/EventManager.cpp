#include "core/EventManager.h"

namespace mr {

void EventManager::Awake() { RegisterInstance(instance, this); }

void EventManager::CollectFlags(int _flags) { CollectFlagsEvent.Raise(_flags); }

void EventManager::StatusLevel(StatusCurrentLevel _statusCurrentLevel) { StatusLeveEvent.Raise(_statusCurrentLevel); }

void EventManager::CheckCountLives(char _char, int _newCountLives) { CheckCountLivesEvent.Raise(_char, _newCountLives); }

void EventManager::NewPointsLevel(int _newPoints) { PointsCurrentLevelEvent.Raise(_newPoints); }

void EventManager::CheckCountTokens(int _newCountTokens, int _newCountPrice) {
    CheckCountTokensEvent.Raise(_newCountTokens, _newCountPrice);
}

void EventManager::CheckCountTime(bool _startClockSound) { NotEnoughTimeEvent.Raise(_startClockSound); }

}  // namespace mr
