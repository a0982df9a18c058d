/*
 * Shakes and flashes a crashed car in a coroutine, then puts it back and runs the follow-up. Show
 * records the resting position and colours, ShakeAndFlash works from those records, and Restore
 * writes them back and clears them.
 */
#include "play/CrashShow.h"

#include <cmath>

#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
constexpr float kShake = 0.08f;        // world units the car jolts each way
constexpr float kShakeHz = 22;         // jolts per second
constexpr float kFlashHz = 5;          // red flashes per second
const Color kFlash{1, 0.3f, 0.25f, 1};

// Every picture shown under `o`.
void ShownPictures(GameObject& o, std::vector<SpriteRenderer*>& out) {
    // A switched-off object hides its children too, so the whole branch is skipped.
    if (!o.activeSelf()) return;
    for (SpriteRenderer* r : o.GetComponents<SpriteRenderer>()) out.push_back(r);
    for (auto& child : o.Children()) ShownPictures(*child, out);
}
}  // namespace

void CrashShow::Show(GameObject& crashed, std::function<void()> afterwards) {
    // A show still running is undone first; otherwise a jolted position and flash colours would be
    // recorded as the resting ones.
    Restore();
    car = &crashed;
    carPosition = crashed.transform.position();
    ShownPictures(crashed, pictures);
    for (SpriteRenderer* r : pictures) colours.push_back(r->color);
    if (notice) notice->SetActive(true);
    StartCoroutine(ShakeAndFlash(++shows, std::move(afterwards)));
}

Routine CrashShow::ShakeAndFlash(int show, std::function<void()> afterwards) {
    float elapsed = 0;
    while (elapsed < kSeconds) {
        co_await WaitFrame();
        elapsed += Time::deltaTime;
        // Tested after the wait, because OnDisable or a newer Show may have come meanwhile;
        // leaving here skips `afterwards`.
        if (!car || show != shows) co_return;
        float fade = 1 - elapsed / kSeconds;
        float jolt = kShake * fade * std::sin(elapsed * kShakeHz * 6.2831853f);
        car->transform.SetPosition(carPosition + Vec3{jolt, -0.5f * jolt, 0});
        // Each flash lasts 0.2 s, red for the first half: 0.05 s gives 0.25, red; 0.15 s gives
        // 0.75, own colours.
        bool red = std::fmod(elapsed * kFlashHz, 1.f) < 0.5f;
        for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->color = red ? kFlash : colours[i];
    }
    Restore();
    if (afterwards) afterwards();
}

void CrashShow::OnDisable() { Restore(); }

void CrashShow::Restore() {
    if (car) car->transform.SetPosition(carPosition);
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->color = colours[i];
    pictures.clear();
    colours.clear();
    car = nullptr;
    if (notice) notice->SetActive(false);
}

}  // namespace mr
