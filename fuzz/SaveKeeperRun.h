#pragma once
// Starts one save keeper on a main scene of its own over a data directory whose save file
// holds the fuzzing input: the keeper's start loads it exactly as the game's start does.
#include "FuzzFile.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"

namespace mr::fuzz {

// Writes the input as the keeper's file, then runs the start step of a fresh `Keeper`
// configured by `configure`; the folder is emptied first so set-aside files do not pile up.
template <class Keeper, class Configure>
void StartKeeperOn(const uint8_t* data, size_t size, Configure configure) {
    static const bool ready = Storage::SetDataDirectory(ScratchDir());
    (void)ready;
    ClearScratch();
    WriteInput(Keeper::fileName, data, size);
    Scene scene("Main");
    configure(scene.CreateObject(Keeper::fileName).template AddComponent<Keeper>());
    scene.Begin();
    Time::Advance(1.f / 60);
    scene.Frame();
}

}  // namespace mr::fuzz
