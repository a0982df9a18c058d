/*
 * Mirrors the audio model into OpenAL once a frame. Update first waits for a device being opened
 * aside, then matches one voice to each playing source, frees the voices no longer needed and
 * hands queued one-shots to a fixed pool. Both paths take their sample data from BufferOf, which
 * keeps one buffer per clip. A null context means there is no device, and the calls then do no
 * OpenAL work.
 */
#include "device/al/SoundOutput.h"

#include <algorithm>
#include <iostream>

#include "engine/scene/Aside.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"

namespace mr {

SoundOutput::~SoundOutput() { Close(); }

bool SoundOutput::Open() {
    if (context) return true;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        std::cerr << "mazerally: no sound device; the game runs silent\n";
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
        return false;
    }
    // The extension query needs a current context, and PlayStraight reads its answer when the pool
    // is set up below.
    directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    oneShots.resize(kOneShotVoices);
    alGenSources(kOneShotVoices, oneShots.data());
    for (ALuint source : oneShots) PlayStraight(source);
    // Applies a mute that was asked for while there was no context to set it on.
    SetMuted(muted);
    return true;
}

void SoundOutput::OpenAside() {
    if (context || opening.valid()) return;
    opening = RunAside([this] { return Open(); });
}

void SoundOutput::AwaitOpen() {
    // get() leaves the future invalid, so later calls return at once.
    if (opening.valid()) opening.get();
}

void SoundOutput::SetMuted(bool m) {
    muted = m;
    if (context) alListenerf(AL_GAIN, muted ? 0.f : 1.f);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// The context goes after both, since those calls need it current.
void SoundOutput::Close() {
    AwaitOpen();
    if (!context) return;
    for (auto& [source, voice] : voices) StopVoice(voice);
    voices.clear();
    alSourceStopv(ALsizei(oneShots.size()), oneShots.data());
    alDeleteSources(ALsizei(oneShots.size()), oneShots.data());
    oneShots.clear();
    for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.buffer);
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

ALuint SoundOutput::BufferOf(const AudioClipPtr& clip) {
    Buffer& b = buffers[clip.get()];
    // The map key is a bare address, which a new clip may reuse after an old one is freed; the
    // weak pointer tells the two apart.
    if (b.buffer && b.clip.lock() == clip) return b.buffer;
    if (b.buffer) alDeleteBuffers(1, &b.buffer);
    alGenBuffers(1, &b.buffer);
    b.clip = clip;
    // Uploaded as two equal channels played straight to the speakers: a mono buffer would be panned to the
    // centre, which costs it some 8 dB on a stereo output.
    std::vector<int16_t> stereo(std::max<size_t>(1, clip->samples.size()) * 2, 0);
    // Sample 3 fills slots 6 and 7, left and right. An empty clip skips the loop and uploads one
    // silent frame.
    for (size_t i = 0; i < clip->samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = clip->samples[i];
    alBufferData(b.buffer, AL_FORMAT_STEREO16, stereo.data(), ALsizei(stereo.size() * sizeof(int16_t)),
                 std::max(1, clip->sampleRate));
    return b.buffer;
}

void SoundOutput::PlayStraight(ALuint source) const {
    if (directChannels) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void SoundOutput::StopVoice(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

void SoundOutput::PlayOneShot(const AudioSource::OneShot& shot) {
    if (!shot.clip || oneShots.empty()) return;
    // A free voice, or else the one started longest ago.
    ALuint source = oneShots[nextOneShot];
    // Starting at 6 in a pool of eight, the search tries 6, 7, 0, 1 and so on. If all are busy,
    // the voice at 6 is cut off and reused.
    for (size_t k = 0; k < oneShots.size(); ++k) {
        size_t i = (nextOneShot + k) % oneShots.size();
        ALint state = 0;
        alGetSourcei(oneShots[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            source = oneShots[i];
            nextOneShot = i;
            break;
        }
    }
    nextOneShot = (nextOneShot + 1) % oneShots.size();
    // OpenAL rejects a new buffer on a source that is still playing, so the stop comes first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, ALint(BufferOf(shot.clip)));
    alSourcef(source, AL_GAIN, std::max(0.f, kMixGain * shot.volume * AudioMixer::soundVolume));
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
}

void SoundOutput::Update() {
    AwaitOpen();
    if (!context) {
        // Takes the queued one-shots off the model even when silent, so they don't pile up.
        AudioSource::DrainOneShots();
        return;
    }
    for (auto& [s, voice] : voices) voice.seen = false;
    for (const AudioSource* s : AudioSource::All()) {
        if (!s->IsActiveAndEnabled() || !s->isPlaying() || !s->clip) continue;
        Voice& voice = voices[s];
        voice.seen = true;
        if (!voice.source) {
            alGenSources(1, &voice.source);
            PlayStraight(voice.source);
        }
        // A new serial restarts the sound even when the clip is the same. A fresh voice has a null
        // clip, so it always enters here.
        if (voice.serial != s->playSerial() || voice.clip != s->clip.get()) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, ALint(BufferOf(s->clip)));
            voice.serial = s->playSerial();
            voice.clip = s->clip.get();
            alSourcei(voice.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
            alSourcef(voice.source, AL_GAIN, std::max(0.f, kMixGain * s->volume * AudioMixer::Channel(s->music)));
            alSourcePlay(voice.source);
        }
        alSourcei(voice.source, AL_LOOPING, s->loop ? AL_TRUE : AL_FALSE);
        // Set every frame so that fades and mixer changes are heard during play; volume 0.5 on a
        // channel at 1 gives 0.445.
        alSourcef(voice.source, AL_GAIN, std::max(0.f, kMixGain * s->volume * AudioMixer::Channel(s->music)));
    }
    // A voice still unseen has a source that stopped, was disabled, lost its clip or left the
    // list. Its key may be stale, so it is not dereferenced here.
    for (auto it = voices.begin(); it != voices.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        StopVoice(it->second);
        it = voices.erase(it);
    }
    for (const auto& shot : AudioSource::DrainOneShots()) PlayOneShot(shot);
}

// Without a device both containers are empty, so the result is 0 and OpenAL is not called.
int SoundOutput::voicesPlaying() const {
    int n = 0;
    auto count = [&](ALuint source) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        n += state == AL_PLAYING;
    };
    for (auto& [s, voice] : voices) count(voice.source);
    for (ALuint source : oneShots) count(source);
    return n;
}

}  // namespace mr
