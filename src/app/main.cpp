// Maze Rally: parses the command line, sets the game up and runs it in a
// window or headless.
#include <exception>
#include <future>
#include <iostream>

#include "app/CommandLine.h"
#include "autopilot/AutopilotBehaviour.h"
#include "device/glfw/WindowDriver.h"
#include "device/headless/HeadlessDriver.h"
#include "device/headless/ScriptPlayer.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/Trace.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/SoundBoardScene.h"
#include "scenes/VisualTestScene.h"

#if __has_include("art/ContactSheet.h") && __has_include("art/PngFile.h")
#include "art/ContactSheet.h"
#include "art/PngFile.h"
#define MAZERALLY_HAS_CONTACT_SHEET 1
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

// Applies the settings that the game reads while it runs; false with a message when one cannot be applied.
bool ApplySettings(const mr::CommandLine& cli) {
    std::string dir = cli.dataDir.empty() ? mr::Storage::DefaultDataDirectory() : cli.dataDir;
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
bool OpenFirstScene(const mr::CommandLine& cli) {
    mr::RegisterGameScenes();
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
    if (!cli.artSheet.empty()) return WriteArtSheet(cli.artSheet);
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
    if (cli.headless && !OpenFirstScene(cli)) return 2;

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
            return OpenFirstScene(cli);
        };
    }
    int code = cli.headless ? mr::HeadlessDriver::Run(options) : mr::WindowDriver::Run(options);
    std::cout.flush();
    // The scenes go while the static event lists their behaviours unsubscribe from still exist.
    mr::SceneManager::Reset();
    mr::GameAssets::FinishWorkAside();
    return code;
}
