/*
 * Shuts one wall cell of a level until the car touches the gate's flag. At each level start
 * LevelManager calls Clear before it reads the walls and Close once they are built; Open then
 * undoes Close.
 */
#include "play/LevelGate.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/contacts/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/data/Json.h"
#include "engine/draw/Tilemap.h"
#include "engine/data/Trace.h"
#include "engine/ui/UIText.h"
#include "play/HintOnce.h"
#include "play/LevelManager.h"
#include "play/Tutorial.h"
#include "save/LevelRecords.h"

namespace mr {

namespace {
// Fractions are cut towards zero, and z is forced to 0 whatever the vector holds.
Vec3Int CellOf(Vec3 v) { return {int(v.x), int(v.y), 0}; }
}  // namespace

void LevelGate::Clear(Tilemap* walls) {
    wallMap = walls;
    // The pictures and the open flag stay as they are; Close sets them later in the same start.
    if (wallMap) wallMap->SetTile(CellOf(cell), nullptr);
}

void LevelGate::Close(Tilemap* walls, const TilePtr& closing) {
    wallMap = walls;
    open = false;
    if (wallMap) wallMap->SetTile(CellOf(cell), closing);
    if (bars) bars->SetActive(true);
    if (flag) flag->SetActive(true);
}

void LevelGate::Open() {
    // Makes a second touch harmless: no repeated sound, trace or hint.
    if (open) return;
    open = true;
    if (wallMap) wallMap->SetTile(CellOf(cell), nullptr);
    if (bars) bars->SetActive(false);
    if (flag) flag->SetActive(false);
    if (openSound) openSound->Play();
    if (Trace::enabled()) Trace::Emit("gate", Json{{"value", "open"}});
    FirstTimeHint();
}

void LevelGate::OnTriggerEnter2D(Collider2D& other) {
    const LevelManager* level = levelManager;
    if (other.gameObject->tag != "Player" || level->statusCurrentLevel != StatusCurrentLevel::process) return;
    Open();
}

void LevelGate::FirstTimeHint() { HintOnce::Show(records, tutorial, hintName, hintText); }

}  // namespace mr
