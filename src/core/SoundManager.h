#pragma once
// Holds the game's sound sources for others to play; the scene gives them. It plays the
// cues that answer the player's actions and fades the music from one screen to the next.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace mr {

class SoundManager : public Cloneable<SoundManager, Behaviour> {
public:
    // The short answers to what the player does, in the order of `cues`.
    enum class Cue { Pickup, PickupClock, PickupFuel, Flag, ParkingOpen, Crash, Win, Loss, Refused, Count };

    static constexpr float kFadeSeconds = 0.6f;   // a music fade at a screen change, in real time

    std::vector<AudioSource*> clips;        // 0: the car sound, 1: the menu music
    AudioSource* audioSource = nullptr;     // plays a horn once in the customization
    AudioSource* notEnoughTime = nullptr;   // the clock warning
    std::vector<AudioClipPtr> horns;        // the horns a car can have
    AudioSource* cueSource = nullptr;       // plays the cues, each once over whatever plays
    std::vector<AudioClipPtr> cues;         // by Cue
    AudioSource* levelMusic = nullptr;      // the chapter's loop under a level
    std::vector<AudioClipPtr> chapterMusic; // by chapter; a chapter past the end plays the last

    // Plays a cue once (nothing when it has no clip).
    void PlayCue(Cue cue);
    // Fades the menu music out and the loop of `chapter` in.
    void PlayLevelMusic(int chapter);
    // Fades the level music out and the menu music in (the menu music plays on when it plays already).
    void PlayMenuMusic();
protected:
    void Start() override;    // takes each music source's volume as its full volume
    void Update() override;   // steps the fades in real time

private:
    // A source's volume moving towards a target; it stops at 0 when `stopAtEnd`.
    struct Fade {
        AudioSource* source;
        float target;
        bool stopAtEnd;
    };
    // Starts a fade of `source` to `target`, replacing one it had.
    void FadeTo(AudioSource* source, float target, bool stopAtEnd);
    // Fades the level music out.
    void FadeLevelMusicOut();
    // The volume a music source plays at when faded in.
    float FullVolume(const AudioSource* source) const;

    std::vector<Fade> fades;      // the fades under way
    float menuVolume = 1;         // the menu music's full volume
    float levelVolume = 1;        // the level music's full volume
};

}  // namespace mr
