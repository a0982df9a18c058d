#pragma once
// The event bus (Observer): the owners of the game's data announce their changes of
// flags, status, lives, points, tokens and the time warning here, after making them;
// a raise calls the subscribed handlers over the list as it stood at the raise.
#include "core/StatusCurrentLevel.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/EventList.h"

namespace mr {

class EventManager : public Cloneable<EventManager, Behaviour> {
public:
    EventList<int> CollectFlagsEvent;                  // flags just added (not the total)
    EventList<StatusCurrentLevel> LevelStatusEvent;     // the new level status
    EventList<char, int> CheckCountLivesEvent;         // kind of change '+', '-', ' ' and the lives now
    EventList<int> PointsCurrentLevelEvent;            // points just added (not the total)
    EventList<int, int> CheckCountTokensEvent;         // tokens in the wallet and the price to show
    EventList<bool> NotEnoughTimeEvent;                // true when the time warning starts

    // Tells the handlers the wallet's tokens and a price; changes nothing.
    void CheckCountTokens(int _newCountTokens, int _newCountPrice);
};

}  // namespace mr
