// The game's own loading scene, built as the game builds it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "engine/scene/SceneManager.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "art/LogoPainter.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameAssets.h"
#include "scenes/LoadingScene.h"

namespace mr {
namespace {

constexpr float kDt = 1.f / 60;

// The game's own loading scene built afresh on a fresh clock (an empty main scene behind it), after its first frame.
Scene& StartLoadingScene() {
    Time::Reset();
    SceneManager::Reset();
    SceneManager::RegisterBuilder("Loading", [] { return LoadingSceneSteps(); });
    SceneManager::RegisterBuilder("Main", [] { return std::vector<SceneBuild::Step>{}; });
    SceneManager::LoadScene("Loading");
    SceneManager::Step(kDt);
    return *SceneManager::active();
}

// The game's own loading scene: every hint shows with the picture that hints.json names for
// it. The first frame does not wait for a picture: the pictures are painted aside once the first
// hint shows, and the shown hint's picture appears within moments.
TEST(LoadingSceneHintsTest, EveryHintShowsWithItsOwnPictureOnceItIsPainted) {
    std::string text;
    Json hints;
    ASSERT_TRUE(Storage::ReadAll(ContentFolder::Shipped().HintsFile(), text) && ParseJson(text, hints));
    std::map<std::string, std::string> pictureOf;
    for (const Json& h : hints["hints"]) pictureOf[h["text"].get<std::string>()] = h["picture"].get<std::string>();
    Scene& scene = StartLoadingScene();
    const UIText& hint = *scene.Find("HintText")->GetComponent<UIText>();
    const UIImage& picture = *scene.Find("HintPicture")->GetComponent<UIImage>();
    // Frames go on (without game time passing) until the picture shows or 20 seconds have gone by.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto before = [&] { return std::chrono::steady_clock::now() < deadline; };
    while (!picture.sprite && before()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SceneManager::Step(0);
    }
    ASSERT_NE(picture.sprite, nullptr) << "the first hint's picture never showed: " << hint.text;
    EXPECT_EQ(picture.sprite, GameAssets::HintPicture(pictureOf[hint.text])) << "another picture beside: " << hint.text;
    // Every other picture is finished before the pass, so that each frame of it can be checked.
    for (const auto& [text, name] : pictureOf) {
        while (!GameAssets::HintPicture(name) && before()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_NE(GameAssets::HintPicture(name), nullptr) << "never painted: " << name;
    }
    std::set<std::string> seen;
    for (int frame = 0; frame < 60 * 5 * int(pictureOf.size() + 1); ++frame) {
        ASSERT_EQ(pictureOf.count(hint.text), 1u) << "not a hint of hints.json: " << hint.text;
        ASSERT_NE(picture.sprite, nullptr) << "no picture beside: " << hint.text;
        ASSERT_EQ(picture.sprite, GameAssets::HintPicture(pictureOf[hint.text])) << "another picture beside: " << hint.text;
        seen.insert(hint.text);
        SceneManager::Step(kDt);
    }
    EXPECT_EQ(seen.size(), pictureOf.size()) << "every hint shows within a pass";
    SceneManager::Reset();
}

// The game's own loading scene built without a window: the first frame does not wait for the title,
// which is painted aside and shows within moments, the picture the title painter makes.
TEST(LoadingSceneTitleTest, TheTitleShowsOnceItIsPaintedAside) {
    const UIImage& title = *StartLoadingScene().Find("Logo")->GetComponent<UIImage>();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!title.sprite && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        SceneManager::Step(0);
    }
    ASSERT_NE(title.sprite, nullptr) << "the title never showed";
    EXPECT_EQ(title.sprite, GameAssets::Logo()) << "the picture kept is the one shown";
    EXPECT_EQ(title.sprite, GameAssets::Sprites().Get("ui_logo")) << "the library holds the same";
    EXPECT_TRUE(title.sprite->rgba == LogoPainter::Paint()->rgba) << "the title painter's picture";
    SceneManager::Reset();
}

}  // namespace
}  // namespace mr
