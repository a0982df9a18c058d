#include "save/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioMixer.h"
#include "engine/DeviceHooks.h"
#include "engine/Instance.h"
#include "save/SaveFile.h"

namespace mr {

namespace {
// A volume within 0..1 (a value that is no number gives `fallback`).
float Volume(float v, float fallback) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : fallback; }
}  // namespace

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
    float music = musicVolume, sound = soundVolume;
    bool ok = ReadField(j, "musicVolume", music) && ReadField(j, "soundVolume", sound) &&
              ReadField(j, "leftHanded", leftHanded) && ReadField(j, "vibration", vibration) &&
              ReadField(j, "fullScreen", fullScreen) && ReadField(j, "radar", radar);
    musicVolume = Volume(music, musicVolume);
    soundVolume = Volume(sound, soundVolume);
    return ok;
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

void PlayerSettings::Vibrate(int milliseconds) {
    if (instance && instance->choices.vibration && DeviceHooks::vibrate) DeviceHooks::vibrate(milliseconds);
}

void PlayerSettings::Awake() {
    RegisterInstance(instance, this);
    if (instance != this) return;
    SaveFile::Open(fileName, [this] { return Load(); });
    Apply();
}

bool PlayerSettings::Load() {
    std::string text;
    Json j;
    Choices read;
    if (!SaveFile::Read(fileName, text) || !SaveFile::Parse(text, j) || !read.FromJson(j)) return false;
    choices = read;
    return true;
}

}  // namespace mr
