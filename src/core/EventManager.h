#pragma once
// The event bus (Observer): managers report changes of flags, status, lives,
// points, tokens and the time warning here; each raiser applies its change,
// then calls the subscribed handlers over the list as it stood at the raise.
#include "core/StatusCurrentLevel.h"
#include "engine/Behaviour.h"
#include "engine/EventList.h"
#include "engine/Instance.h"

namespace mr {

class SoundManager;

class EventManager : public Cloneable<EventManager, Behaviour> {
public:
    static inline EventManager* instance = nullptr;    // the single bus
    SoundManager* soundManager = nullptr;              // plays the clock warning

    EventList<int> CollectFlagsEvent;                  // flags just added (not the total)
    EventList<StatusCurrentLevel> StatusLeveEvent;     // the new level status
    EventList<char, int> CheckCountLivesEvent;         // kind of change '+', '-', ' ' and the lives now
    EventList<int> PointsCurrentLevelEvent;            // points just added (not the total)
    EventList<int, int> CheckCountTokensEvent;         // tokens in the wallet and the price to show
    EventList<bool> NotEnoughTimeEvent;                // true when the time warning starts

    // Adds flags to the run's count, opens the parking when all are in, then tells the handlers.
    void CollectFlags(int _flags);
    // Sets the level status, then tells the handlers.
    void StatusLevel(StatusCurrentLevel _statusCurrentLevel);
    // Adds ('+') or takes ('-') lives, saves the wallet, then hands on the lives now.
    void CheckCountLives(char _char, int _newCountLives);
    // Adds points to the run's count, then tells the handlers.
    void NewPointsLevel(int _newPoints);
    // Tells the handlers the wallet's tokens and a price; changes nothing.
    void CheckCountTokens(int _newCountTokens, int _newCountPrice);
    // Tells the handlers first, then records the warning and plays the clock sound when true.
    void CheckCountTime(bool _startClockSound);

protected:
    void Awake() override;   // registers the single bus
};

}  // namespace mr
