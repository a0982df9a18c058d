/*
 * Passes the given token count and price to the event's subscribers.
 */
#include "core/EventManager.h"

namespace mr {

void EventManager::CheckCountTokens(int _newCountTokens, int _newCountPrice) {
    CheckCountTokensEvent.Raise(_newCountTokens, _newCountPrice);
}

}  // namespace mr
