/*
 * Measures the synthesized clips as numbers, without playing them. The tests share one library,
 * built before the first of them and read through Clip, and the table kClips says which names must
 * exist, how long each may last and whether it loops. Peak, PowerAt, LoudnessDb and SoundDifferent
 * turn samples into figures that the tests hold against limits. The last test builds a second
 * library part by part and compares it with the shared one.
 */
#include "art/SoundLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace mr {
namespace {

// The sounds are synthesized once for all tests.
class SoundLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library_ = new SoundLibrary(SoundLibrary::Build()); }
    static void TearDownTestSuite() { delete library_; }
    // Throws on an unknown name, so a missing clip fails its test by name instead of crashing on a
    // null pointer. The local pointer is gone on return, so the reference relies on library_ still
    // holding the clip.
    static const AudioClip& Clip(const std::string& name) {
        AudioClipPtr c = library_->Get(name);
        if (!c) throw std::runtime_error("no clip " + name);
        return *c;
    }
    static SoundLibrary* library_;
};
SoundLibrary* SoundLibraryTest::library_ = nullptr;

// Largest absolute sample.
int Peak(const AudioClip& c) {
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : c.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Power of a clip at one frequency (Goertzel), over its first `count` samples.
double PowerAt(const AudioClip& c, double hz, size_t count) {
    // A two-term recurrence tuned to `hz` gathers the energy there without a full transform. The
    // result is not divided by the length, so only powers taken over the same number of samples
    // can be compared.
    double w = 2 * std::cos(2 * 3.14159265358979 * hz / c.sampleRate), s1 = 0, s2 = 0;
    for (size_t i = 0; i < count && i < c.samples.size(); ++i) {
        double s0 = c.samples[i] + w * s1 - s2;
        s2 = s1, s1 = s0;
    }
    return s1 * s1 + s2 * s2 - w * s1 * s2;
}

// Both length limits are inclusive. `loops` decides whether a clip is tested for a smooth join or
// for silent ends.
struct ClipCase {
    const char* name;
    double minSeconds, maxSeconds;
    bool loops;
};

const ClipCase kClips[] = {
    {"engine", 0.5, 4, true},         {"menu_music", 30, 120, true}, {"clock_warning", 1, 2, false},
    {"horn_0", 0.2, 2, false},        {"horn_1", 0.2, 2, false},     {"horn_2", 0.2, 2, false},
    {"horn_3", 0.2, 2, false},        {"horn_4", 0.2, 2, false},     {"horn_5", 0.2, 2, false},
    {"tap", 0.02, 0.3, false},        {"gate_open", 0.3, 1, false},
    {"one_way", 0.15, 0.5, false},    {"smoke", 0.4, 1, false},
    {"bridge", 0.15, 0.5, false},
    {"pickup", 0.1, 0.5, false},      {"pickup_clock", 0.2, 1, false}, {"pickup_fuel", 0.2, 1, false},
    {"flag", 0.3, 1, false},          {"parking_open", 0.5, 1.5, false}, {"crash", 0.3, 1, false},
    {"win", 0.8, 2, false},           {"loss", 0.8, 2, false},       {"refused", 0.1, 0.4, false},
    {"level_music_0", 15, 40, true},  {"level_music_1", 15, 40, true}, {"level_music_2", 15, 40, true},
};

// The sounds that answer the player's actions.
const char* const kCues[] = {"pickup", "pickup_clock", "pickup_fuel", "flag", "parking_open",
                             "crash",  "win",          "loss",        "refused",     "gate_open", "one_way", "smoke",
                             "bridge"};

// RMS of the loudest 100 ms of a clip, in dB of full scale: how loud it sounds.
double LoudnessDb(const AudioClip& c) {
    // At 44100 Hz the window is 4410 samples and the step 441, so a short burst is caught nearly
    // whole wherever it falls.
    const size_t window = size_t(c.sampleRate / 10), hop = window / 10;
    double best = 0;
    for (size_t at = 0; at + window <= c.samples.size(); at += hop) {
        double energy = 0;
        for (size_t i = at; i < at + window; ++i) energy += double(c.samples[i]) * c.samples[i];
        best = std::max(best, energy / double(window));
    }
    // Mean square is a power, hence 10 and not 20 times the logarithm. A clip shorter than one
    // window leaves `best` at 0 and comes out as minus infinity.
    return 10 * std::log10(best / (32768.0 * 32768.0));
}

// Whether two clips differ in most of their samples (not one sound made twice).
bool SoundDifferent(const AudioClip& p, const AudioClip& q) {
    size_t n = std::min(p.samples.size(), q.samples.size());
    double diff = 0, energy = 0;
    for (size_t i = 0; i < n; ++i) diff += std::abs(p.samples[i] - q.samples[i]), energy += std::abs(p.samples[i]);
    // Compares the summed differences with 30% of the first clip's summed magnitude, over the
    // shared length only. Equal samples give 0 and so count as the same, but one sound shifted in
    // time would count as different.
    return diff > energy * 0.3;
}

TEST_F(SoundLibraryTest, HoldsExactlyTheNamedClips) {
    std::vector<std::string> expected;
    for (const ClipCase& k : kClips) expected.push_back(k.name);
    // The table is grouped by kind, while Names() is compared as a sorted list.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(library_->Names(), expected);
    EXPECT_EQ(library_->Get("horn_6"), nullptr);
}

TEST_F(SoundLibraryTest, EveryClipIsAudibleMonoAt44100AndNeverClips) {
    for (const ClipCase& k : kClips) {
        const AudioClip& c = Clip(k.name);
        EXPECT_EQ(c.name, k.name);
        EXPECT_EQ(c.sampleRate, 44100) << k.name;
        EXPECT_GE(c.Length(), k.minSeconds) << k.name;
        EXPECT_LE(c.Length(), k.maxSeconds) << k.name;
        // One decibel below full scale is 32767 * 10^(-1/20), about 29204.
        EXPECT_LE(Peak(c), 29204) << k.name << " peaks above -1 dBFS";
        EXPECT_GT(Peak(c), 8000) << k.name << " is too quiet";
    }
}

TEST_F(SoundLibraryTest, LoopsJoinWithoutAClick) {
    for (const ClipCase& k : kClips) {
        if (!k.loops) continue;
        const std::vector<int16_t>& s = Clip(k.name).samples;
        size_t n = s.size();
        int wrap = std::abs(s.front() - s.back());
        int before = std::abs(s[n - 1] - s[n - 2]), after = std::abs(s[1] - s[0]);
        // The jump from last to first sample is judged by the steps beside it: steps of 300 and
        // 200 allow 2 * 300 + 100 = 700.
        EXPECT_LE(wrap, 2 * std::max(before, after) + 100) << k.name;
        // Measures how sharply the line bends at the join. Samples 100, 200, 300 give 100 - 400 +
        // 300 = 0, while a sudden change of slope gives a large value even if the jump itself is
        // small.
        int secondDifference = std::abs(s[n - 2] - 2 * s[n - 1] + s[0]);
        EXPECT_LE(secondDifference, 600) << k.name;
    }
}

TEST_F(SoundLibraryTest, OneShotsStartAndEndInSilence) {
    for (const ClipCase& k : kClips) {
        if (k.loops) continue;
        const AudioClip& c = Clip(k.name);
        // The start has a looser limit than the end, which leaves room for a sharp attack.
        EXPECT_LT(std::abs(c.samples.front()), 2000) << k.name;
        EXPECT_LT(std::abs(c.samples.back()), 300) << k.name;
    }
}

TEST_F(SoundLibraryTest, EngineHumsBetween70And110Hz) {
    const AudioClip& engine = Clip("engine");
    double best = 0, bestHz = 0;
    // The search runs well past 110 Hz, so an overtone stronger than the hum would win and fail
    // the test.
    for (double hz = 40; hz <= 400; hz += 1) {
        double p = PowerAt(engine, hz, engine.samples.size());
        if (p > best) best = p, bestHz = hz;
    }
    EXPECT_GE(bestHz, 70);
    EXPECT_LE(bestHz, 110);
}

TEST_F(SoundLibraryTest, ClockWarningSitsAboveTheEngine) {
    const AudioClip& warning = Clip("clock_warning");
    // Both bands use the same first 0.15 s, 6615 samples, which makes their powers comparable.
    size_t n = size_t(0.15 * warning.sampleRate);
    double high = 0, low = 0;
    for (double hz = 800; hz <= 3000; hz += 25) high = std::max(high, PowerAt(warning, hz, n));
    for (double hz = 60; hz <= 200; hz += 5) low = std::max(low, PowerAt(warning, hz, n));
    // A hundredfold power is 20 dB.
    EXPECT_GT(high, low * 100);
}

TEST_F(SoundLibraryTest, HornsSoundDifferent) {
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_TRUE(SoundDifferent(Clip("horn_" + std::to_string(a)), Clip("horn_" + std::to_string(b))))
                << "horns " << a << " and " << b;
}

TEST_F(SoundLibraryTest, CuesSoundDifferentAndEquallyLoud) {
    // Starting values from opposite ends: full scale is 0 dB, so the first cue replaces both
    // unless it is extremely quiet or at full scale.
    double loudest = -100, quietest = 0;
    for (const char* a : kCues) {
        // Comparing the names as text takes each pair once and skips a cue against itself.
        for (const char* b : kCues)
            if (std::string(a) < b) {
                EXPECT_TRUE(SoundDifferent(Clip(a), Clip(b))) << a << " and " << b;
            }
        double db = LoudnessDb(Clip(a));
        loudest = std::max(loudest, db), quietest = std::min(quietest, db);
    }
    // Six decibels is about a factor of two in amplitude.
    EXPECT_LT(loudest - quietest, 6) << "loudest " << loudest << " dB, quietest " << quietest << " dB";
}

TEST_F(SoundLibraryTest, LevelMusicIsQuieterThanTheCuesOnceMixedAndEachChapterHasItsOwn) {
    for (int c = 0; c < 3; ++c) {
        // Playing at 0.3 of full volume lowers the level by 20 * log10(0.3), about 10.5 dB, so the
        // clip itself may be louder than "pickup" by nearly that much.
        const AudioClip& music = Clip("level_music_" + std::to_string(c));
        for (int d = c + 1; d < 3; ++d)
            EXPECT_TRUE(SoundDifferent(music, Clip("level_music_" + std::to_string(d)))) << c << " and " << d;
        // The level screen plays its music at 0.3 of full volume.
        EXPECT_LT(LoudnessDb(music) + 20 * std::log10(0.3), LoudnessDb(Clip("pickup"))) << "chapter " << c;
    }
}

TEST_F(SoundLibraryTest, MusicHasNoHarshFullLevelSquareWaves) {
    const AudioClip& music = Clip("menu_music");
    size_t loud = 0;
    // A square wave spends nearly all its time at its peak, so the share of samples above 80% of
    // the peak gives it away.
    const double limit = 0.8 * Peak(music);
    for (int16_t s : music.samples) loud += std::abs(int(s)) > limit ? 1 : 0;
    EXPECT_LT(double(loud) / music.samples.size(), 0.01) << "most of the music stays well under its peak";
}

TEST_F(SoundLibraryTest, MadeClipByClipInAnyOrderEqualsMadeAtOnce) {
    SoundLibrary parts;
    // Going backwards shows that no part needs an earlier one made first.
    for (int n = SoundLibrary::PartCount() - 1; n >= 0; --n) {
        EXPECT_FALSE(parts.HasPart(n));
        parts.MakePart(n);
        EXPECT_TRUE(parts.HasPart(n));
    }
    // Must hold before the samples are compared, since a missing name would give a null clip
    // there.
    ASSERT_EQ(parts.Names(), library_->Names());
    for (const std::string& name : library_->Names())
        EXPECT_TRUE(parts.Get(name)->samples == Clip(name).samples) << name;
}

}  // namespace
}  // namespace mr
