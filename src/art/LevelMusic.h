#pragma once
// The music under a level: one eight-bar loop per chapter (town bright, desert sparse,
// snow airy), quieter and simpler than the menu's so the engine and the pickups stay on top.
// Composed at once, or a stage at a time (each short) by one object.
#include "art/Composition.h"
#include "art/Reverberator.h"

namespace mr {

class LevelMusic : public Composition {
public:
    // Chapters with a loop of their own.
    static constexpr int kChapters = 3;
    // Bars in each loop (4/4).
    static constexpr int kBars = 8;

    // The loop of chapter `chapter` (0 town, 1 desert, 2 snow); notes ringing past the end continue at the start.
    static Signal Compose(int chapter);

    // Bars of chords a stage, and the stretches the reverb is mixed in, one a stage.
    static constexpr int kBarsPerPadStage = 2;
    static constexpr int kPadStages = kBars / kBarsPerPadStage;
    static constexpr int kReverbStretches = 4;
    // The stages, in order: the chords two bars a stage, bass, tune, shaker, the reverb's warm-up, the reverb
    // stretch by stretch, the high-pass.
    static constexpr int kStages = kPadStages + 4 + kReverbStretches + 1;

    // The loop of chapter `chapter`, to compose stage by stage.
    explicit LevelMusic(int chapter);
    int StageCount() const override { return kStages; }

private:
    void Run(int stage) override;

    int chapter;
    Reverberator reverb{0.8f};
};

}  // namespace mr
