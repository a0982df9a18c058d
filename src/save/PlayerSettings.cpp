#include "save/PlayerSettings.h"

#include "engine/platform/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/DeviceHooks.h"
#include "engine/data/Json.h"
#include "save/RecordFields.h"

namespace mr {

PlayerSettings::PlayerSettings() : SaveKeeper(fileName, {}) {}

Json PlayerSettings::ToJson() const { return RecordToJson(choices); }

void PlayerSettings::Choices::BringIntoRange(SaveRepair& repair) {
    repair.Clamp("musicVolume", musicVolume, 0, 1);
    repair.Clamp("soundVolume", soundVolume, 0, 1);
}

void PlayerSettings::Apply() const {
    AudioMixer::musicVolume = choices.musicVolume;
    AudioMixer::soundVolume = choices.soundVolume;
    // Only a change of the choice reaches the screen: other settings never leave full screen.
    const bool already = DeviceHooks::fullScreenNow && DeviceHooks::fullScreenNow() == choices.fullScreen;
    if (DeviceHooks::setFullScreen && !already) DeviceHooks::setFullScreen(choices.fullScreen);
}

void PlayerSettings::LateUpdate() {
    if (!DeviceHooks::fullScreenNow) return;
    const bool now = DeviceHooks::fullScreenNow();
    if (now == fullScreenSeen) return;
    fullScreenSeen = now;
    if (choices.fullScreen == now) return;
    choices.fullScreen = now;   // the screen changed by itself (the page's first tap, the browser's Esc)
    Saved();
}

void PlayerSettings::Changed() {
    Apply();
    Saved();
}

bool PlayerSettings::CanVibrate() { return bool(DeviceHooks::vibrate); }

void PlayerSettings::Vibrate(int milliseconds) const {
    if (choices.vibration && DeviceHooks::vibrate) DeviceHooks::vibrate(milliseconds);
}

PlayerSettings::~PlayerSettings() { Application::fullScreenKey = nullptr; }

void PlayerSettings::Awake() {
    Application::fullScreenKey = [this] {
        choices.fullScreen = !choices.fullScreen;
        Changed();
        return true;
    };
    OpenFile();
    fullScreenSeen = DeviceHooks::fullScreenNow && DeviceHooks::fullScreenNow();
    if (fullScreenSeen && !choices.fullScreen) {
        choices.fullScreen = true;   // the player filled the screen before the settings were read (a tap while loading, F11)
        Saved();
    }
    Apply();
}

bool PlayerSettings::Take(const Json& file, SaveRepair& repair) {
    Choices read;
    if (!RecordFromJson(file, read)) return false;
    read.BringIntoRange(repair);
    choices = read;
    return true;
}

}  // namespace mr
