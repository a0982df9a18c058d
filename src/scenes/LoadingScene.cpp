/*
 * Builds the scene shown during loading in two steps: a camera, then one canvas with everything on
 * it. The canvas step creates the objects and gives plain pointers to the components that drive
 * them: AsyncLoad gets the bar and the invitation, HintsDialogue the hint text, its picture and
 * the loaded hints, LoadSceneScreenSize the hint parts and the backdrop. Children are added from
 * back to front, with the tap surface last. The steps run after the call that returns them.
 */
#include "scenes/LoadingScene.h"

#include <string>

#include "menus/AsyncLoad.h"
#include "engine/ui/ButtonRole.h"
#include "menus/HintsDialogue.h"
#include "menus/LoadSceneScreenSize.h"
#include "menus/PictureWhenReady.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/data/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/data/Storage.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scenes/ContentFolder.h"
#include "scenes/GameAssets.h"

namespace mr {

namespace {

const Color kBackdrop = Color::Hex(0x23313a);
const Color kPanel = Color::Hex(0x0f171c, 0.78f);
const Color kGold = Color::Hex(0xf4c542);

// The anchor is a fraction of the parent, {0.5, 1} being the middle of its top edge, and the
// position is the offset of the object's pivot from that point.
GameObject& UiObject(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                     Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>().Set(anchor, position, size, pivot);
    return o;
}

UIText& Label(GameObject& o, const std::string& text, float size, bool bold, UIText::Align align) {
    auto& t = o.AddComponent<UIText>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.alignment = align;
    return t;
}

// The hints of hints.json, each with its picture (drawn when the hint first shows).
std::vector<Dialogue> LoadHints(const std::string& file) {
    std::vector<Dialogue> hints;
    std::string text;
    Json j;
    // A file that is missing or does not parse gives an empty list, not an error, so the scene is
    // still built, without hints.
    if (!Storage::ReadAll(file, text) || !ParseJson(text, j)) return hints;
    if (!j.contains("hints") || !j["hints"].is_array()) return hints;
    for (auto& h : j["hints"]) {
        // A faulty entry is skipped and the ones after it are still read.
        if (!h.is_object() || !h.contains("text") || !h["text"].is_string()) continue;
        Dialogue d;
        d.hints = h["text"].get<std::string>();
        // The picture is optional. Its callback owns a copy of the name, since the parsed file is
        // gone by the time it is called.
        if (h.contains("picture") && h["picture"].is_string())
            d.picture = [name = h["picture"].get<std::string>()] { return GameAssets::HintPicture(name); };
        hints.push_back(std::move(d));
    }
    return hints;
}

// A slow pulse for the invitation to start.
AnimatorControllerPtr PulseController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pulse";
    clip->length = 1.2f;
    clip->loop = true;
    // Grows from 1 to 1.08 at 0.6 s and is back at 1.2 s. The last key equals the first and sits
    // at the clip's length, so the loop has no jump.
    clip->tracks.push_back({"", AnimProperty::Scale, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Pulse", clip, 1});
    c->defaultState = "Pulse";
    return c;
}

void BuildCamera(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    // The same colour as the canvas backdrop, so a spot the backdrop does not cover looks no
    // different.
    cam.AddComponent<Camera>().background = kBackdrop;
}

void BuildCanvas(Scene& scene, const std::string& hintsFile) {
    const SpriteLibrary& art = GameAssets::LoadingSprites();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();

    GameObject& bg = UiObject(canvas, "Background", {0.5f, 0.5f}, {0, 0}, {3400, 2000});
    auto& bgImage = bg.AddComponent<UIImage>();
    bgImage.color = kBackdrop;
    bgImage.raycastTarget = false;

    GameObject& logo = UiObject(canvas, "Logo", {0.5f, 1}, {0, -40}, {900, 300}, {0.5f, 1});
    auto& logoImage = logo.AddComponent<UIImage>();
    logoImage.sprite = GameAssets::LogoToStartWith();
    logoImage.preserveAspect = true;
    logoImage.raycastTarget = false;
    if (!logoImage.sprite) {   // painted aside: shown once ready
        auto& later = logo.AddComponent<PictureWhenReady>();
        later.image = &logoImage;
        later.picture = [] { return GameAssets::Logo(); };
    }

    GameObject& panel = UiObject(canvas, "HintPanel", {0.5f, 0.5f}, {0, -40}, {1100, 420});
    auto& panelImage = panel.AddComponent<UIImage>();
    panelImage.sprite = art.Get("ui_panel");
    panelImage.type = UIImage::Type::Sliced;
    panelImage.color = kPanel;
    panelImage.raycastTarget = false;
    GameObject& hintText = UiObject(panel, "HintText", {0, 1}, {52, -100}, {420, 240}, {0, 1});
    UIText& hintLabel = Label(hintText, "", 40, false, UIText::Align::Left);
    // As placed here, the text spans 52 to 472 and the picture 501 to 1041 of the panel's 1100
    // units, which leaves 29 between them.
    GameObject& hintPicture = UiObject(panel, "HintPicture", {0, 1}, {501, -95}, {540, 300}, {0, 1});
    auto& pictureImage = hintPicture.AddComponent<UIImage>();
    pictureImage.preserveAspect = true;
    pictureImage.raycastTarget = false;

    GameObject& barBack = UiObject(canvas, "LoadBarBack", {0.5f, 0}, {0, 150}, {1100, 36});
    auto& barBackImage = barBack.AddComponent<UIImage>();
    barBackImage.sprite = art.Get("ui_bar");
    barBackImage.type = UIImage::Type::Sliced;
    barBackImage.color = Color::Hex(0x0f171c, 0.8f);
    barBackImage.raycastTarget = false;
    // 4 units smaller on each side than the 1100 by 36 back, which stays visible as a rim around
    // the fill.
    GameObject& bar = UiObject(barBack, "LoadBar", {0.5f, 0.5f}, {0, 0}, {1092, 28});
    auto& barImage = bar.AddComponent<UIImage>();
    barImage.sprite = art.Get("ui_white");
    barImage.type = UIImage::Type::Filled;
    barImage.fillAmount = 0;
    barImage.color = kGold;
    barImage.raycastTarget = false;

    GameObject& invite = UiObject(canvas, "ClickToStart", {0.5f, 0}, {0, 70}, {1100, 70});
    Label(invite, "Tap twice to start", 52, true, UIText::Align::Center).color = kGold;
    invite.AddComponent<Animator>().controller = PulseController();

    // The tap surface covers the screen; it is drawn invisibly above everything.
    GameObject& tap = UiObject(canvas, "TapToStart", {0.5f, 0.5f}, {0, 0}, {0, 0});
    tap.GetComponent<RectTransform>()->Stretch();
    // The clear colour hides it, while `raycastTarget` keeps its default. The other images of this
    // canvas turn theirs off and so leave the taps to this one.
    tap.AddComponent<UIImage>().color = Color::Clear();
    tap.AddComponent<ButtonRole>().main = true;   // Enter or A taps it too
    auto& loader = tap.AddComponent<AsyncLoad>();
    loader.clickToStartTheGame = &invite;
    loader.loadBar = &barImage;

    auto& hints = canvas.AddComponent<HintsDialogue>();
    hints.dialogueText = &hintLabel;
    hints.hintsImage = &pictureImage;
    hints.dialogue = LoadHints(hintsFile);

    auto& fit = canvas.AddComponent<LoadSceneScreenSize>();
    fit.dialogueImg = hintPicture.GetComponent<RectTransform>();
    fit.dialogueText = hintText.GetComponent<RectTransform>();
    fit.bgTransform = &bg;
}

}  // namespace

std::vector<SceneBuild::Step> LoadingSceneSteps(const ContentFolder& content) {
    // The path is read now and captured by value, because `content` may be the default argument, a
    // temporary that is gone before the step runs.
    return {BuildCamera, [hints = content.HintsFile()](Scene& scene) { BuildCanvas(scene, hints); }};
}

}  // namespace mr
