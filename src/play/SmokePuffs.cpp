/*
 * Runs the smoke cans while the level status is process. Update bursts a can the car is near, ages
 * its cloud and lets Hold stop the enemies inside. A burst can stays taken after its cloud is
 * gone, until the start status brings Reset.
 */
#include "play/SmokePuffs.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/data/Trace.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "play/EnemyMotion.h"
#include "play/HintOnce.h"
#include "play/RoadCell.h"

namespace mr {

namespace {
// Tests a square, not a circle, and leaves out its edge: offsets of 0.4 and 0.4 are near, an
// offset of exactly 0.5 is not.
bool Near(Vec2 a, Vec2 b, float reach = SmokePuffs::kReach) { return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach; }
}  // namespace

void SmokePuffs::Start() {
    if (eventManager) eventManager->LevelStatusEvent.Subscribe(this, &SmokePuffs::ChangeLevelStatus);
}

void SmokePuffs::ChangeLevelStatus(StatusCurrentLevel status) {
    inPlay = status == StatusCurrentLevel::process;
    if (status == StatusCurrentLevel::start) Reset();
}

void SmokePuffs::Reset() {
    for (Can& can : cans) {
        can.taken = false;
        can.cloudLeft = 0;
        if (can.picture) can.picture->SetActive(true);
        if (can.cloud) can.cloud->SetActive(false);
    }
    for (EnemyMotion* enemy : enemies)
        if (enemy) enemy->heldSeconds = 0;
}

void SmokePuffs::Puff(size_t i) {
    Can& can = cans[i];
    if (can.taken) return;
    can.taken = true;
    can.cloudLeft = kCloudSeconds;
    // A new cloud has stopped nobody yet, so each enemy gets a fresh mark.
    can.held.assign(enemies.size(), 0);
    if (can.picture) can.picture->SetActive(false);
    if (can.cloud) can.cloud->SetActive(true);
    if (can.cloudSprite) can.cloudSprite->color.a = 1;
    if (puffSound) puffSound->Play();
    if (Trace::enabled()) Trace::Emit("smoke", CellJson(can.cell));
    HintOnce::Show(records, tutorial, hintName, hintText);
}

void SmokePuffs::Update() {
    if (!inPlay) return;
    const Vec2 at = car ? car->transform.position().xy() : Vec2{};
    for (size_t i = 0; i < cans.size(); ++i) {
        Can& can = cans[i];
        if (!can.taken && car && Near(can.cell, at)) Puff(i);
        if (can.cloudLeft <= 0) continue;
        can.cloudLeft -= Time::deltaTime;
        // Stays opaque until the last 1.5 seconds, then fades evenly: 0.75 seconds left gives an
        // alpha of 0.5.
        if (can.cloudSprite) can.cloudSprite->color.a = std::clamp(can.cloudLeft / kFadeSeconds, 0.f, 1.f);
        if (can.cloudLeft <= 0) {
            if (can.cloud) can.cloud->SetActive(false);
            continue;
        }
        Hold(can);
    }
}

void SmokePuffs::Hold(Can& can) {
    // Keeps the marks already set and makes the index below valid if the enemy list has grown.
    can.held.resize(enemies.size(), 0);
    for (size_t e = 0; e < enemies.size(); ++e) {
        EnemyMotion* enemy = enemies[e];
        if (!enemy || can.held[e] || !Near(can.cell, enemy->gameObject->transform.position().xy(), kHoldReach))
            continue;
        can.held[e] = 1;
        // A hold is renewed, not added up: an enemy with 1 second left gets 3, not 4.
        enemy->heldSeconds = std::max(enemy->heldSeconds, kHoldSeconds);
        if (Trace::enabled()) {
            Json event = CellJson(can.cell);
            event["enemy"] = int(e) + 1;
            Trace::Emit("smoke_hold", event);
        }
    }
}

}  // namespace mr
