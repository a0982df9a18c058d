#include "save/PlayerSettings.h"

#include "engine/platform/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/DeviceHooks.h"
#include "engine/data/Json.h"
#include "save/SaveFile.h"

namespace mr {

Json PlayerSettings::Choices::ToJson() const {
    Json j = Json::object();
    j["musicVolume"] = musicVolume;
    j["soundVolume"] = soundVolume;
    j["leftHanded"] = leftHanded;
    j["vibration"] = vibration;
    j["fullScreen"] = fullScreen;
    j["radar"] = radar;
    return j;
}

bool PlayerSettings::Choices::FromJson(const Json& j) {
    if (!j.is_object()) return false;
    return ReadField(j, "musicVolume", musicVolume) && ReadField(j, "soundVolume", soundVolume) &&
           ReadField(j, "leftHanded", leftHanded) && ReadField(j, "vibration", vibration) &&
           ReadField(j, "fullScreen", fullScreen) && ReadField(j, "radar", radar);
}

void PlayerSettings::Choices::BringIntoRange(SaveRepair& repair) {
    repair.Clamp("musicVolume", musicVolume, 0, 1);
    repair.Clamp("soundVolume", soundVolume, 0, 1);
}

void PlayerSettings::Apply() const {
    AudioMixer::musicVolume = choices.musicVolume;
    AudioMixer::soundVolume = choices.soundVolume;
    if (DeviceHooks::setFullScreen) DeviceHooks::setFullScreen(choices.fullScreen);
}

void PlayerSettings::Changed() {
    Apply();
    Saved();
}

void PlayerSettings::Saved() const { SaveFile::Write(fileName, choices.ToJson()); }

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
    SaveFile::Open(fileName, choices.ToJson(),
                   [this](const std::string& text, SaveRepair& repair) { return Load(text, repair); }, [this] { Saved(); });
    Apply();
}

bool PlayerSettings::Load(const std::string& text, SaveRepair& repair) {
    Json j;
    Choices read;
    if (!SaveFile::Parse(text, j) || !read.FromJson(j)) return false;
    read.BringIntoRange(repair);
    choices = read;
    return true;
}

}  // namespace mr
