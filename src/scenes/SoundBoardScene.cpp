/*
 * Lays out a grid with one button for each name the sound library reports and plays that clip on a
 * tap. Register gives the scene manager a builder with Build as its single step, so it must run
 * before the scene is asked for by name. The buttons share one AudioSource on the canvas.
 */
#include "scenes/SoundBoardScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scenes/GameAssets.h"

namespace mr {

namespace {
constexpr int kColumns = 4;
constexpr Vec2 kButton{440, 110};
}  // namespace

void SoundBoardScene::Register() {
    SceneManager::RegisterBuilder(kName, [] { return std::vector<SceneBuild::Step>{&SoundBoardScene::Build}; });
}

void SoundBoardScene::Build(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    auto& source = canvas.AddComponent<AudioSource>();
    const SoundLibrary& sounds = GameAssets::Sounds();
    const std::vector<std::string> names = sounds.Names();
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject& button = canvas.AddChild("Sound_" + names[i]);
        // Integer division and remainder give row and column: sound 5 is in column 1 of row 1, at
        // (-240, 300).
        const Vec2 at{-720 + float(i % kColumns) * 480, 440 - float(i / kColumns) * 140};
        button.AddComponent<RectTransform>().Set({0.5f, 0.5f}, at, kButton);
        button.AddComponent<UIImage>().color = Color::Hex(0x2f6f8f);
        AudioClipPtr clip = sounds.Get(names[i]);
        // The action holds its own clip pointer, but only a reference to the source, which lives
        // on the canvas above the buttons.
        button.AddComponent<UIButton>().AddSceneAction([&source, clip] { source.PlayOneShot(clip, 1); });
        GameObject& label = button.AddChild("Label");
        label.AddComponent<RectTransform>().Stretch(8, 8, 8, 8);
        auto& text = label.AddComponent<UIText>();
        text.text = names[i];
        text.fontSize = 40;
        text.alignment = UIText::Align::Center;
    }
}

}  // namespace mr
