#pragma once
// The real main scene with a level in play, as a player reaches it: levels
// before it complete in Progress.json, its level button pressed, and the
// level screen's transition played out until the run is in progress. Shared
// by the drawing benchmark and the drawing tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/ui/PointerEvents.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "play/LevelManager.h"
#include "menus/LevelButton.h"
#include "scenes/GameSession.h"
#include "scenes/MainScene.h"

namespace mr::bench {

class PlayedLevel {
public:
    int number = 0;                  // the level, 1-based
    Scene scene{MainScene::kName};   // the main scene
    bool playing = false;            // the level's run is in progress
    std::filesystem::path dir;       // its data directory, removed at the end

    // The scene's managers.
    GameSession& session() const { return *scene.Find("Session")->GetComponent<GameSession>(); }

    // Builds the main scene in a fresh data directory and starts level `number` (1-based).
    explicit PlayedLevel(int levelNumber) : number(levelNumber) {
        dir = std::filesystem::temp_directory_path() /
              ("mazerally-played-level-" + std::to_string(number) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        if (!Storage::SetDataDirectory(dir.string())) return;
        std::string progress = "{\"statusLevelComply\":[";
        for (int i = 0; i < 60; ++i) progress += std::string(i ? "," : "") + (i < number - 1 ? "true" : "false");
        std::ofstream(dir / "Progress.json") << progress << "]}\n";
        Time::Reset();
        for (auto& step : MainScene::Steps()) step(scene);
        Frames(2);
        GameObject* button = scene.Find("Level" + std::to_string(number));
        auto* click = button ? button->GetComponent<LevelButton>() : nullptr;
        if (!click) return;
        PointerEventData press;
        click->OnPointerDown(press);
        for (int i = 0; i < 600 && !playing; ++i) {
            Frames(1);
            playing = session().level->statusCurrentLevel == StatusCurrentLevel::process;
        }
        Frames(30);
    }
    ~PlayedLevel() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    PlayedLevel(const PlayedLevel&) = delete;
    PlayedLevel& operator=(const PlayedLevel&) = delete;

    // The level `number` shared by the benchmarks of one run, built when first asked for (again after a release).
    static PlayedLevel& Shared(int number) {
        if (!Slot() || Slot()->number != number) Slot() = std::make_unique<PlayedLevel>(number);
        return *Slot();
    }
    // Drops the shared level: a main scene left alive would hear the events of the next one built (the
    // static event lists reach every scene), so a benchmark that builds its own calls this first.
    static void ReleaseShared() { Slot().reset(); }

    // Steps frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

private:
    static std::unique_ptr<PlayedLevel>& Slot() {
        static std::unique_ptr<PlayedLevel> slot;
        return slot;
    }
};

}  // namespace mr::bench
