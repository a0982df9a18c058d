#pragma once
// A sound source of the audio model: a clip that plays, loops, stops and has
// a volume; one-shots mix over it. The device layer makes it heard.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace mr {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioClipPtr clip;          // what Play plays
    float volume = 1;           // 0..1
    bool loop = false;          // start again at the end
    bool playOnAwake = false;   // start when first switched on
    bool music = false;         // on the music channel (else the sound channel)

    AudioSource();
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    // Starts the clip from its beginning (restarts it when playing).
    void Play();
    void Stop();
    // Playing now: a looping clip until stopped, another until its end.
    bool isPlaying() const;
    // Plays `oneShot` once over whatever plays, at `volumeScale` × volume.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    // For the device layer: increases at every Play, so a restart is seen.
    unsigned long playSerial() const { return serial; }
    // One-shots requested since the last Drain, each with its volume.
    struct OneShot { AudioClipPtr clip; float volume; };
    static std::vector<OneShot> DrainOneShots();
    // Every audio source that exists.
    static const std::vector<AudioSource*>& All();

    void OnObjectActivated() override;
    void OnObjectDeactivated() override { Stop(); }

private:
    bool playing = false;
    double startedAt = 0;
    unsigned long serial = 0;
};

}  // namespace mr
