#pragma once
// An animation: tracks that move properties of the animator's object or its
// children over time, and events that make calls handed in when the scene is built, at set times.
#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace mr {

// The properties a track can move.
enum class AnimProperty {
    PositionX, PositionY,          // local position
    AnchoredX, AnchoredY,          // anchored position of a user-interface rectangle
    ScaleX, ScaleY, Scale,         // local scale (Scale: x and y together)
    ColorR, ColorG, ColorB, Alpha, // colour of the image, text or sprite; Alpha also of a canvas group
    Active                         // object switched on (value > 0.5) or off
};

struct AnimKey {
    float time;    // seconds from the clip's start
    float value;
};

struct AnimTrack {
    std::string path;             // child path from the animator's object; "" for itself
    AnimProperty property;
    std::vector<AnimKey> keys;    // in time order; values between keys are linear
    float Sample(float t) const;
};

struct AnimEvent {
    float time;             // seconds from the clip's start
    std::function<void()> call;   // what happens then
};

struct AnimationClip {
    std::string name;
    float length = 0;       // seconds
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace mr
