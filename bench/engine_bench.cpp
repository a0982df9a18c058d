// Cost of one frame of the runtime (clock step and scene frame) in a busy scene: 1,000 active
// objects each with a behaviour, 100 of them with trigger shapes (some overlapping, some moving
// in and out of contact) and 20 running routines. Goal: at most 1 % of a 60 Hz frame (167 us).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/contacts/Collider2D.h"
#include "engine/contacts/ContactSystem.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Time.h"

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

// The contact step alone on a tile maze: `count` car-sized shapes driving back and forth along the
// roads of a 28 x 25 maze (every other row, every fourth column), as enemy cars do, meeting and
// passing each other. Processor time per step at the median; it should grow with the shapes, no faster.
constexpr int kMazeColumns = 28, kMazeRows = 25;

// Processor time of the calling thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A shape's drive: along a row (or a column) of the maze between two ends, at its own speed.
struct Drive {
    Transform* transform;
    Vec2 from, to;
    float phase, speed;
};

void BM_ContactStepMaze(benchmark::State& state) {
    const int count = int(state.range(0));
    Time::Reset();
    Scene scene("Maze");
    GameObject& root = scene.CreateObject("Cars");
    std::vector<Drive> drives;
    std::vector<Collider2D*> shapes;
    for (int i = 0; i < count; ++i) {
        GameObject& car = root.AddChild("Car" + std::to_string(i));
        car.AddComponent<Busy>();
        shapes.push_back(&car.AddComponent<Collider2D>(Collider2D::Box({0.8f, 0.8f})));
        bool alongRow = i % 3 != 0;
        float lane = alongRow ? float(1 + 2 * ((i * 7) % (kMazeRows / 2))) : float(1 + 4 * ((i * 5) % (kMazeColumns / 4)));
        Vec2 from = alongRow ? Vec2{1, lane} : Vec2{lane, 1};
        Vec2 to = alongRow ? Vec2{float(kMazeColumns - 2), lane} : Vec2{lane, float(kMazeRows - 2)};
        drives.push_back({&car.transform, from, to, float(i % 97) / 97, 0.2f + float(i % 13) * 0.02f});
    }
    scene.Begin();
    ContactSystem contacts;
    float t = 0;
    auto step = [&] {
        t += 1.f / 60;
        for (Drive& d : drives) {
            float s = 0.5f + 0.5f * std::sin((d.phase + t * d.speed) * 6.2831853f);
            Vec2 p = d.from + (d.to - d.from) * s;
            d.transform->localPosition = {p.x, p.y, 0};
        }
        contacts.Step(shapes);
    };
    for (int i = 0; i < 60; ++i) step();
    std::vector<double> costs;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        step();
        costs.push_back(ThreadSeconds() - t0);
    }
    std::nth_element(costs.begin(), costs.begin() + std::ptrdiff_t(costs.size() / 2), costs.end());
    double median = costs.empty() ? 0 : costs[costs.size() / 2] * 1e6;
    state.counters["step_us"] = median;
    state.counters["us_per_shape"] = median / count;
    state.counters["pairs"] = double(contacts.touching());
    state.counters["us_per_shape_and_pair"] = median / double(size_t(count) + contacts.touching());
}
BENCHMARK(BM_ContactStepMaze)->Arg(10)->Arg(40)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
