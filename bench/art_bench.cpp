// Start-up cost of the procedural art and the synthesized sounds.
#include <benchmark/benchmark.h>

#include "art/MusicComposer.h"
#include "art/SoundLibrary.h"
#include "art/SpriteLibrary.h"

namespace {

// Drawing every sprite of the game (target: well under a second).
void BM_SpriteLibraryBuild(benchmark::State& state) {
    for (auto _ : state) {
        mr::SpriteLibrary lib = mr::SpriteLibrary::Build();
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(BM_SpriteLibraryBuild)->Unit(benchmark::kMillisecond);

// Synthesizing every sound of the game.
void BM_SoundLibraryBuild(benchmark::State& state) {
    for (auto _ : state) {
        mr::SoundLibrary lib = mr::SoundLibrary::Build();
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(BM_SoundLibraryBuild)->Unit(benchmark::kMillisecond);

// Composing the menu music alone (target: well under half a second).
void BM_MenuMusic(benchmark::State& state) {
    for (auto _ : state) {
        mr::Signal music = mr::MusicComposer::Compose();
        benchmark::DoNotOptimize(music);
    }
}
BENCHMARK(BM_MenuMusic)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark program's entry point (one for all files under bench/).
BENCHMARK_MAIN();
