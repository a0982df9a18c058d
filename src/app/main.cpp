// Maze Rally: parses the command line, sets the game up and runs it in a
// window or headless.
#include <exception>
#include <future>
#include <iostream>

#include "app/CommandLine.h"
#include "app/LevelFolderSaves.h"
#include "autopilot/AutopilotBehaviour.h"
#include "device/glfw/WindowDriver.h"
#include "device/headless/HeadlessDriver.h"
#include "device/headless/ScriptPlayer.h"
#include "device/headless/ScriptTargets.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/data/Storage.h"
#include "engine/data/Trace.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelFolder.h"
#include "scenes/SoundBoardScene.h"
#include "scenes/VisualTestScene.h"

#if __has_include("art/ContactSheet.h") && __has_include("art/PngFile.h")
#include "art/ContactSheet.h"
#include "art/PngFile.h"
#define MAZERALLY_HAS_CONTACT_SHEET 1
#endif

#ifndef MAZERALLY_VERSION
#define MAZERALLY_VERSION "(version not set by the build)"
#endif

namespace {

// Writes every sprite into one picture; the exit code.
int WriteArtSheet(const std::string& path) {
#ifdef MAZERALLY_HAS_CONTACT_SHEET
    mr::ImagePtr sheet = mr::MakeContactSheet(mr::SpriteLibrary::Build());
    if (sheet && mr::WritePng(path, *sheet)) return 0;
    std::cerr << "mazerally: cannot write the art sheet " << path << "\n";
    return 1;
#else
    std::cerr << "mazerally: this build has no art library for " << path << "\n";
    return 1;
#endif
}

// The shipped content; false with the places looked in when it is not there.
bool FindContent(mr::ContentFolder& content) {
    content = mr::ContentFolder::Shipped();
    if (!content.root.empty()) return true;
    std::cerr << "mazerally: cannot find the game's content (game.json); looked in:\n";
    for (const auto& place : mr::ContentFolder::Places(mr::ContentFolder::OwnExecutable()))
        std::cerr << "  " << place.string() << "\n";
    return false;
}

// Puts the maps of the level folder in place of the shipped ones, after checking them; each map refused
// is named. False when none can be played.
bool UseLevelFolder(const std::string& folder, mr::ContentFolder& content) {
    mr::LevelFolder levels = mr::LevelFolder::Check(folder);
    for (const std::string& refusal : levels.refused) std::cerr << "mazerally: level refused: " << refusal << "\n";
    if (levels.playable.empty()) {
        std::cerr << "mazerally: no playable level in " << folder << "\n";
        return false;
    }
    std::cerr << "mazerally: playing " << levels.playable.size() << " level" << (levels.playable.size() == 1 ? "" : "s")
              << " of " << folder << "\n";
    content.levelFiles = levels.playable;
    return true;
}

// Applies the settings that the game reads while it runs; false with a message when one cannot be applied.
// A level folder's progress lives in a data folder of its own.
bool ApplySettings(const mr::CommandLine& cli) {
    std::string dir = cli.dataDir.empty() ? mr::Storage::DefaultDataDirectory() : cli.dataDir;
    if (!cli.levels.empty()) dir = mr::LevelFolderSaves::DataDirectory(dir, cli.levels);
    if (!mr::Storage::SetDataDirectory(dir)) {
        std::cerr << "mazerally: cannot use the data directory '" << dir << "'\n";
        return false;
    }
    if (!mr::Storage::HoldDataDirectory()) {
        std::cerr << "mazerally: the game is already running on the data folder '" << dir
                  << "'; close it first (one game per data folder)\n";
        return false;
    }
    if (cli.seed) mr::Random::Seed(*cli.seed);
    if (cli.trace) mr::Trace::Enable(&std::cout);
    mr::Settings::adResult = cli.adResult;
    return true;
}

// Registers every scene and opens the first one (or the one asked for); false when it does not exist.
bool OpenFirstScene(const mr::CommandLine& cli, const mr::ContentFolder& content) {
    mr::RegisterGameScenes(content);
    mr::VisualTestScene::Register();
    mr::SoundBoardScene::Register();
    // The game plays itself in every scene; beside a script it only drives, the script has the menus.
    if (cli.autopilot) mr::AutopilotBehaviour::InstallInEveryScene(!cli.script.empty());
    if (cli.autopilot && cli.autopilotPlayer == "human")
        mr::AutopilotBehaviour::Shared().driver.BeHumanLike(cli.seed.value_or(1));
    std::string name = cli.scene.empty() ? mr::FirstSceneName() : cli.scene;
    try {
        mr::SceneManager::LoadScene(name);
    } catch (const std::exception& e) {
        std::cerr << "mazerally: unknown scene '" << name << "' (" << e.what() << ")\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    mr::CommandLine cli;
    if (auto error = mr::CommandLine::Parse(argc, argv, cli)) {
        std::cerr << "mazerally: " << *error << "\n" << mr::CommandLine::Usage();
        return 2;
    }
    if (cli.help) {
        std::cout << mr::CommandLine::Usage();
        return 0;
    }
    if (cli.version) {
        std::cout << "mazerally " << MAZERALLY_VERSION << "\n";
        return 0;
    }
    if (!cli.artSheet.empty()) return WriteArtSheet(cli.artSheet);
    mr::ContentFolder content;
    if (!FindContent(content)) return 1;
    if (!cli.levels.empty() && !UseLevelFolder(cli.levels, content)) return 2;
    if (!ApplySettings(cli)) return 2;

    mr::ScriptPlayer script;
    if (!cli.script.empty()) {
        std::string error;
        if (!script.Load(cli.script, error)) {
            std::cerr << "mazerally: " << error << "\n";
            return 2;
        }
    }
    // The scene is laid out for the size asked for; the window corrects it to its framebuffer.
    mr::Screen::width = cli.width;
    mr::Screen::height = cli.height;
    std::future<void> loadingArt;
    if (cli.headless && !OpenFirstScene(cli, content)) return 2;

    mr::RunOptions options;
    options.dt = cli.dt;
    options.fixedDt = cli.dtGiven;
    options.frames = cli.frames;
    options.width = cli.width;
    options.height = cli.height;
    options.screenshot = cli.screenshot;
    options.script = cli.script.empty() ? nullptr : &script;
    options.sound = !cli.headless;
    if (!cli.headless) {
        // The loading scene's art is drawn while the window opens; the scene is built once both are done.
        loadingArt = mr::GameAssets::DrawLoadingSpritesAside();
        options.openScene = [&] {
            loadingArt.wait();
            return OpenFirstScene(cli, content);
        };
    }
    int code = cli.headless ? mr::HeadlessDriver::Run(options) : mr::WindowDriver::Run(options);
    if (cli.listObjects && mr::SceneManager::active())
        std::cout << mr::ScriptTargets::Describe(*mr::SceneManager::active());
    std::cout.flush();
    // The scenes go while the static event lists their behaviours unsubscribe from still exist.
    mr::SceneManager::Reset();
    return code;
}
