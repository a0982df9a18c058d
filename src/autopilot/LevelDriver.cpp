#include "autopilot/LevelDriver.h"

#include <algorithm>

#include "autopilot/LevelSnapshot.h"
#include "level/ItemCollect.h"
#include "level/LevelHelper.h"
#include "play/LevelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "play/CameraController.h"
#include "play/MazeMover.h"

namespace mr {

namespace {
// Items of the run still lying on the road.
int ItemsLeft(const LevelManager& level) {
    int n = 0;
    for (const ItemCollect* item : level.itemInScene)
        if (item && !item->collisionPlayerCar && item->gameObject->activeInHierarchy()) ++n;
    return n;
}
}  // namespace

void LevelDriver::BeHumanLike(unsigned long long personSeed) {
    humanLike = true;
    seed = personSeed;
    // Straight-line guesses go wrong quickly: a person looks about a second ahead.
    horizon = 1.0f;
    // The aim spreads about 12 degrees; the thumb rests between a fifth and two fifths out.
    hand.Imprecise(0.21f, 0.1f, seed * 2 + 1);
    // Deciding and moving the thumb take a moment too; one turn in twenty-five comes about a cell late.
    thumb.seconds = 0.15f;
    thumb.jitter = 0.05f;
    thumb.slipChance = 0.04f;
    thumb.slipSeconds = 0.35f;
}

void LevelDriver::Reset() {
    ++seed;
    if (humanLike) sight.Reset(seed);
    thumb.Reset(seed * 3 + 2);
    lastPlan = {};
    lastErrand = {};
    plannedAt = {};
    itemsPlannedWith = -1;
    framesSincePlan = 0;
    sentStep = {};
    sentAny = false;
}

void LevelDriver::Release(Scene& scene) { hand.Release(scene); }

GridCell LevelDriver::Decide(const LevelManager& level) {
    if (!level.levelHelper || !level.levelHelper->mazeMover) return {};
    ++framesSincePlan;
    const GridCell target = GridCell::Nearest(level.levelHelper->mazeMover->targetPos);
    const int items = ItemsLeft(level);
    stale = !(target == plannedAt) || items != itemsPlannedWith || framesSincePlan >= replanFrames;
    LevelSnapshot truth;
    if (humanLike) {
        // A person watches every frame, whether or not they decide anything.
        truth = LevelSnapshot::Read(level);
        const GameObject* camera = level.cameraController ? level.cameraController->gameObject : nullptr;
        sight.unitsHigh = sight.unitsAcross * float(Screen::height) / float(std::max(Screen::width, 1));
        sight.Watch(truth, camera ? camera->transform.position().xy() : truth.carPosition, Time::deltaTime);
    }
    if (stale) {
        LevelSnapshot snapshot = humanLike ? sight.Know(truth) : LevelSnapshot::Read(level);
        snapshot.forecast.horizon = horizon;
        snapshot.forecast.Prepare();
        lastErrand = picker.Pick(snapshot);
        planner.carSpeed = snapshot.carSpeed;
        lastPlan = lastErrand.goals.empty()
                       ? RoutePlan{}
                       : planner.Plan(snapshot.grid, snapshot.forecast, target, snapshot.ArrivalSeconds(),
                                      lastErrand.goals, snapshot.carSlide);
        plannedAt = target;
        itemsPlannedWith = items;
        framesSincePlan = 0;
    }
    return lastPlan.FirstStep();
}

void LevelDriver::Step(Scene& scene, const LevelManager& level, const RectTransform& stick) {
    if (!level.levelHelper || !level.levelHelper->mazeMover) return;
    const GridCell step = thumb.Follow(Decide(level), Time::deltaTime);
    // The thumb moves when the way changes, and again now and then so a stopped car starts anew.
    if (!sentAny || !(step == sentStep) || stale) {
        hand.Steer(scene, stick, step);
        sentStep = step;
        sentAny = true;
    }
}

}  // namespace mr
