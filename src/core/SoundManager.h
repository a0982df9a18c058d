#pragma once
// Holds the game's sound sources for others to play; the scene gives them.
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"

namespace mr {

class SoundManager : public Cloneable<SoundManager, Behaviour> {
public:
    std::vector<AudioSource*> clips;        // 0: the car sound, 1: the menu music
    AudioSource* audioSource = nullptr;     // plays a horn once in the customization
    AudioSource* notEnoughTime = nullptr;   // the clock warning
    std::vector<AudioClipPtr> horns;        // the horns a car can have
};

}  // namespace mr
