#pragma once
// A fresh data directory per test and a main scene holding the save keepers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/EventManager.h"
#include "engine/data/Json.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/data/Trace.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "garage/CustomizationManager.h"
#include "save/PlayerWallet.h"
#include "scenes/GameSession.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr::test {

// Gives each test its own empty data directory and a scene to put keepers in.
class SaveFixture : public ::testing::Test {
protected:
    TempDir data;                   // the data directory of this test
    std::filesystem::path dir{data.path};
    Scene scene{"Main"};            // holds the bus and the keepers
    std::ostringstream trace;       // the trace lines written during the test

    void SetUp() override {
        ASSERT_TRUE(ResetRuntime(data.path));
        scene.CreateObject("EventManager").AddComponent<EventManager>();
        Trace::Enable(&trace);
    }

    void TearDown() override {
        Trace::Enable(nullptr);
    }

    // Hands the keepers of `where` the bus and the garage beside them, as the game's session does.
    static void Connect(Scene& where) {
        GameSession& session = where.CreateObject("Session").AddComponent<GameSession>();
        session.events = Find<EventManager>(where, "EventManager");
        session.wallet = Find<PlayerWallet>(where, "PlayerWallet");
        session.cars = Find<CarRecords>(where, "CarRecords");
        session.customization = Find<CustomizationManager>(where, "Customization");
        session.Connect();
    }
    // The `T` on the object of that name, or nullptr.
    template <class T>
    static T* Find(Scene& where, const char* name) {
        GameObject* o = where.Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Runs creation handlers and one frame, so that every start step has run.
    void StartScene() {
        Connect(scene);
        scene.Begin();
        Time::Advance(1.f / 60);
        scene.Frame();
    }

    // The path of a file in the data directory.
    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    // Writes a file into the data directory as it stands.
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }

    // The whole content of a file of the data directory ("<missing>" when absent).
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        if (!in) return "<missing>";
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // How many trace lines report a save of `name`.
    int SavesOf(const std::string& name) const {
        std::istringstream lines(trace.str());
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            Json j = Json::parse(line);
            n += j["ev"] == "save" && j["file"] == name;
        }
        return n;
    }
};

}  // namespace mr::test
