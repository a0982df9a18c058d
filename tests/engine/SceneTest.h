#pragma once
// A test fixture: one scene on a fresh clock and a fresh screen, stepped frame by frame.
#include <gtest/gtest.h>

#include "Printing.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr::test {

class SceneTest : public ::testing::Test {
protected:
    TempDir data;          // the runtime's data directory for this test
    Scene scene{"Test"};   // the scene under test

    void SetUp() override {
        ASSERT_TRUE(ResetRuntime(data.path));
        Screen::width = 1920;
        Screen::height = 1080;
    }
    // One frame of `dt` real seconds: the clock moves on, then the scene plays its frame.
    void Step(float dt = 0.25f) {
        Time::Advance(dt);
        scene.Frame();
    }
    // `frames` frames of `dt` seconds each.
    void Steps(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
};

}  // namespace mr::test
