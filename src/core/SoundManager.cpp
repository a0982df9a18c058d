/*
 * Plays one-shot cues and crossfades menu and level music. The music calls only record fades;
 * Update then moves the volumes frame by frame. Start has to read the full volumes before a fade
 * alters them, because fade-in targets and fade speed both come from them.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace mr {

void SoundManager::Start() {
    if (clips.size() > 1 && clips[1]) menuVolume = clips[1]->volume;
    if (levelMusic) levelVolume = levelMusic->volume;
}

void SoundManager::PlayCue(Cue cue) {
    size_t index = size_t(cue);
    if (cueSource && index < cues.size() && cues[index]) cueSource->PlayOneShot(cues[index], 1);
}

void SoundManager::PlayLevelMusic(int chapter) {
    if (clips.size() > 1) FadeTo(clips[1], 0, true);
    if (!levelMusic || chapterMusic.empty()) return;
    // A negative chapter gives the first loop; the empty check above keeps the upper bound from
    // becoming -1.
    AudioClipPtr loop = chapterMusic[size_t(std::clamp(chapter, 0, int(chapterMusic.size()) - 1))];
    if (levelMusic->clip != loop || !levelMusic->isPlaying()) {
        levelMusic->clip = loop;
        levelMusic->volume = 0;
        levelMusic->Play();
    }
    FadeTo(levelMusic, levelVolume, false);
}

void SoundManager::PlayMenuMusic() {
    FadeLevelMusicOut();
    AudioSource* menu = clips.size() > 1 ? clips[1] : nullptr;
    if (!menu) return;
    if (!menu->isPlaying()) {
        menu->volume = 0;
        menu->Play();
    }
    FadeTo(menu, menuVolume, false);
}

void SoundManager::FadeLevelMusicOut() {
    if (levelMusic && levelMusic->isPlaying()) FadeTo(levelMusic, 0, true);
}

void SoundManager::FadeTo(AudioSource* source, float target, bool stopAtEnd) {
    if (!source) return;
    // Two fades with different targets would pull one volume both ways, so the old one goes first.
    fades.erase(std::remove_if(fades.begin(), fades.end(), [source](const Fade& f) { return f.source == source; }),
                fades.end());
    fades.push_back({source, target, stopAtEnd});
}

float SoundManager::FullVolume(const AudioSource* source) const {
    return source == levelMusic ? levelVolume : menuVolume;
}

void SoundManager::Update() {
    for (Fade& f : fades) {
        // At full volume 0.6 the speed is 1 per second, so a 0.1 s frame moves the volume by 0.1.
        float step = FullVolume(f.source) / kFadeSeconds * Time::unscaledDeltaTime;
        float& v = f.source->volume;
        v = v < f.target ? std::min(f.target, v + step) : std::max(f.target, v - step);
    }
    for (const Fade& f : fades)
        if (f.source->volume == f.target && f.stopAtEnd) f.source->Stop();
    // The min and max above land exactly on the target, so this equality is reached.
    fades.erase(std::remove_if(fades.begin(), fades.end(), [](const Fade& f) { return f.source->volume == f.target; }),
                fades.end());
}

}  // namespace mr
