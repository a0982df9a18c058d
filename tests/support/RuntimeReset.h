#pragma once
// The one reset of the whole runtime between tests: the clock, the screen, the random
// sequence, the scenes, the command-line choices, the trace and
// the data directory, all as a fresh start of the game finds them.
#include <string>

#include "engine/platform/AdService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"

namespace mr::test {

// Resets everything above; the game keeps its files in `dataDir` (a test's own TempDir).
inline bool ResetRuntime(const std::string& dataDir) {
    SceneManager::Reset();
    Time::Reset();
    Random::Reset();
    Screen::width = Screen::kFreshWidth;
    Screen::height = Screen::kFreshHeight;
    Settings::adResult.clear();
    Application::FocusChanged = {};
    Application::isFocused = true;
    Application::quitRequested = false;
    Application::fullScreenKey = nullptr;
    AdService::SetCurrent(nullptr);
    Trace::Enable(nullptr);
    return Storage::SetDataDirectory(dataDir);
}

}  // namespace mr::test
