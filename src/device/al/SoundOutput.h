#pragma once
// Makes the audio model heard through OpenAL: an AL source for each playing
// audio source, a small pool for one-shots, clips uploaded once as buffers.
// With no sound device it stays silent and says so once.
#include <future>
#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif
#ifndef AL_DIRECT_CHANNELS_SOFT
#define AL_DIRECT_CHANNELS_SOFT 0x1033   // the sound system's extension, where it has one
#endif

#include "engine/audio/AudioSource.h"

namespace mr {

class SoundOutput {
public:
    SoundOutput() = default;
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the default device; false (after one line on standard error) when there is none.
    bool Open();
    // Opens the default device on a worker thread (in the browser, at the first Update), so that the
    // window opens meanwhile; Update and Close wait for it.
    void OpenAside();
    bool open() const { return context != nullptr; }
    // After a frame: starts, restarts, adjusts and stops AL sources to match the audio model.
    void Update();
    // Silences everything (or lets it be heard again), whether the device is open yet or not.
    void SetMuted(bool muted);
    // Stops everything and closes the device.
    void Close();

    static constexpr int kOneShotVoices = 8;   // one-shots heard at once
    // The whole mix a decibel down: each sound peaks well under -1 dBFS alone, and this keeps two cues that
    // land together (a flag and a pickup a cell apart) over the music and the engine under it too.
    static constexpr float kMixGain = 0.89f;

    int voicesPlaying() const;   // AL sources playing now (loops and one-shots)

private:
    // The AL source that voices one audio source.
    struct Voice {
        ALuint source = 0;
        unsigned long serial = 0;       // the audio source's play serial when started
        const AudioClip* clip = nullptr;
        bool seen = false;
    };
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint buffer = 0;
    };
    // The AL buffer of a clip, uploaded on first use.
    ALuint BufferOf(const AudioClipPtr& clip);
    // Plays a one-shot on a free pool voice (or the oldest).
    void PlayOneShot(const AudioSource::OneShot& shot);
    // Lets a source play its channels straight to the speakers' (where the sound system can).
    void PlayStraight(ALuint source) const;
    // Stops and frees a voice's AL source.
    void StopVoice(Voice& voice);
    // Waits for an opening begun by OpenAside.
    void AwaitOpen();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const AudioSource*, Voice> voices;
    std::map<const AudioClip*, Buffer> buffers;
    std::vector<ALuint> oneShots;
    size_t nextOneShot = 0;
    std::future<bool> opening;   // the device opened aside, until it is first needed
    bool muted = false;
    bool directChannels = false;   // the sound system plays a source's channels straight to the speakers
};

}  // namespace mr
