#pragma once
// What the game may ask of the device beyond drawing and sound; the device
// layer fills in what its platform has (an empty hook: the platform has none).
#include <functional>

namespace mr {

struct DeviceHooks {
    static inline std::function<void(bool)> setFullScreen;   // full screen on or off
    static inline std::function<bool()> fullScreenNow;       // whether the game fills the screen now
    static inline std::function<void(int)> vibrate;          // a buzz of so many milliseconds
};

}  // namespace mr
