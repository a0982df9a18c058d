/*
 * Models playback by the clock without producing sound: a source notes when it started, and
 * whether it still plays is worked out from the time passed. Constructors and destructor keep a
 * shared list of the living sources, while one-shots gather in a shared queue until drained.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace mr {

namespace {
// Every source that exists; never freed, so that sources freed at program exit still find it.
std::vector<AudioSource*>& Sources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}
// One-shots waiting for the device layer.
std::vector<AudioSource::OneShot>& PendingShots() {
    static auto* shots = new std::vector<AudioSource::OneShot>;
    return *shots;
}
}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }
// Copies the settings but not the playback state: the copy starts out stopped, with a serial of 0,
// and registers itself.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource>(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake), music(o.music) {
    Sources().push_back(this);
}
AudioSource::~AudioSource() {
    auto& s = Sources();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

const std::vector<AudioSource*>& AudioSource::All() { return Sources(); }

void AudioSource::Play() {
    if (!clip) return;
    playing = true;
    startedAt = Time::realtimeSinceStartup;
    ++serial;
}

void AudioSource::Stop() { playing = false; }

bool AudioSource::isPlaying() const {
    if (!playing || !clip) return false;
    if (loop) return true;
    // Nothing clears `playing` when the clip runs out; the elapsed real time alone tells that it
    // has ended.
    return Time::realtimeSinceStartup - startedAt < clip->Length();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    // The volume is fixed at the request: 0.5 at a scale of 0.5 queues 0.25, whatever the source's
    // volume becomes later.
    if (oneShot) PendingShots().push_back({std::move(oneShot), volume * volumeScale});
}

std::vector<AudioSource::OneShot> AudioSource::DrainOneShots() {
    std::vector<OneShot> out;
    out.swap(PendingShots());
    return out;
}

void AudioSource::OnObjectActivated() {
    if (playOnAwake && !playing) Play();
}

}  // namespace mr
