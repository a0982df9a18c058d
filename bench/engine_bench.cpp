// Cost of one frame of the runtime (clock step and scene frame) in a busy scene: 1,000 active
// objects each with a behaviour, 100 of them with trigger shapes (some overlapping, some moving
// in and out of contact) and 20 running routines. Goal: at most 1 % of a 60 Hz frame (167 us).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Collider2D.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using namespace mr;

constexpr int kObjects = 1000;         // active objects, each with a behaviour
constexpr int kShapes = 100;           // of them with a trigger shape
constexpr int kOverlapping = 20;       // shapes placed on top of a neighbour
constexpr int kMoving = 10;            // shapes that drive in and out of contact
constexpr int kRoutines = 20;          // routines running at any time
constexpr double kBudgetMicros = 1e6 / 60 / 100;   // 1 % of a 60 Hz frame

// A small game behaviour: moves when asked, counts frames and contacts.
class Busy : public Cloneable<Busy, Behaviour> {
public:
    float swing = 0;      // amplitude of a back-and-forth drive along x (0: stands still)
    float homeX = 0;      // centre of the drive
    long frames = 0;      // frame steps seen
    long contacts = 0;    // contacts begun
    void Update() override {
        ++frames;
        if (swing != 0)
            gameObject->transform.localPosition.x = homeX + swing * std::sin(float(Time::time) * 3);
    }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
};

// Half the routines wait a frame, half a tenth of a second, for ever.
Routine Ticker(Busy& b, bool everyFrame) {
    for (;;) {
        ++b.frames;
        if (everyFrame) co_await WaitFrame();
        else co_await WaitSeconds(0.1f);
    }
}

// Contacts begun so far, over every behaviour of the scene.
long ContactsBegun(Scene& scene) {
    long n = 0;
    for (auto& group : scene.Find("Level")->Children())
        for (auto& o : group->Children()) n += o->GetComponent<Busy>()->contacts;
    return n;
}

// Builds the scene: a level root with groups of 100 objects (three levels deep, as in the game).
void BuildBusyScene(Scene& scene) {
    GameObject& level = scene.CreateObject("Level");
    GameObject* group = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 100 == 0) group = &level.AddChild("Group" + std::to_string(i / 100));
        GameObject& o = group->AddChild("Object" + std::to_string(i));
        Busy& b = o.AddComponent<Busy>();
        // Shapes stand on a grid two units apart; some sit on their neighbour's cell, and in the
        // last two rows every other one drives to its neighbours and back.
        if (i < kShapes) {
            float x = float(i % 10) * 2, y = float(i / 10) * 2;
            if (i < kOverlapping && i % 2 == 1) x -= 2;
            o.transform.localPosition = {x, y};
            o.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f}));
            if (i >= kShapes - 2 * kMoving && i % 2 == 1) {
                b.homeX = x;
                b.swing = 1.5f;
            }
        }
    }
    scene.Begin();
    auto objects = scene.Find("Group0");
    for (int r = 0; r < kRoutines; ++r) {
        Busy* b = objects->GetChild(r)->GetComponent<Busy>();
        b->StartCoroutine(Ticker(*b, r % 2 == 0));
    }
}

void BM_RuntimeFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene("Bench");
    BuildBusyScene(scene);
    for (int i = 0; i < 10; ++i) {   // past the first frame's starts
        Time::Advance(1.f / 60);
        scene.Frame();
    }
    const long contactsBefore = ContactsBegun(scene);
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Time::Advance(1.f / 60);
        scene.Frame();
    }
    double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() /
                    double(state.iterations());
    state.counters["routines"] = scene.RunningRoutines();
    state.counters["contacts_per_frame"] = double(ContactsBegun(scene) - contactsBefore) / double(state.iterations());
    state.counters["budget_share"] = micros / kBudgetMicros;
    if (scene.RunningRoutines() != kRoutines) state.SkipWithError("routines stopped running");
    if (micros > kBudgetMicros) {
        static std::string message;   // must outlive the run's report
        message = "one frame takes " + std::to_string(micros) + " us, more than 1 % of a 60 Hz frame";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
