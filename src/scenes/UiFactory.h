#pragma once
// Small builders for the user interface of the main scene: rectangles, images,
// texts and buttons laid out on the 1920 x 1080 reference canvas.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/draw/Image.h"
#include "engine/math/Math.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/ButtonRole.h"
#include "menus/HeartSlot.h"

namespace mr {

class SpriteLibrary;

class UiFactory {
public:
    // Colours of the interface.
    static constexpr Color kInk = Color::Hex(0xf5f1e8);          // light text
    static constexpr Color kBackdrop = Color::Hex(0x0b1216, 0.72f);   // behind open panels
    static constexpr Color kPanel = Color::Hex(0x1d2b33);        // panel body
    static constexpr Color kScreen = Color::Hex(0x23313a);       // full-screen menus
    static constexpr Color kAccent = Color::Hex(0xf4c542);       // gold: tokens, titles
    static constexpr Color kGo = Color::Hex(0x2a7441);           // buttons that lead on (white reads on it)
    static constexpr Color kBack = Color::Hex(0x5b7083);         // buttons that go back
    static constexpr Color kOffer = Color::Hex(0xa84c18);        // offers (tokens, advertisements)

    explicit UiFactory(const SpriteLibrary& art) : art(art) {}

    // A rectangle anchored at one point of its parent.
    static GameObject& Rect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            Vec2 pivot = {0.5f, 0.5f});
    // A rectangle stretched over its parent.
    static GameObject& Stretched(GameObject& parent, const std::string& name);
    // A picture from the art library (an unknown name gives a plain rectangle).
    UIImage& Image(GameObject& o, const std::string& sprite, Color color = Color::White(), bool takesInput = false) const;
    // A sliced panel picture.
    UIImage& PanelImage(GameObject& o, Color color) const;
    // A text.
    static UIText& Text(GameObject& o, const std::string& text, float size, bool bold = true,
                        UIText::Align align = UIText::Align::Center, Color color = kInk);
    // A labelled child text stretched over `parent`.
    static UIText& Caption(GameObject& parent, const std::string& text, float size, bool bold = true);
    // A button with a caption: its image takes input and a click calls `action`.
    GameObject& Button(GameObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                       Vec2 position, Vec2 size, Color color, std::function<void()> action) const;
    // A round button with an icon.
    GameObject& IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                           Vec2 position, float size, Color color, std::function<void()> action) const;
    // Marks `button` (again) as the main button or the way back of its panel or screen, for the keys and the pad.
    static void MarkRole(GameObject& button, ButtonRole::Role role, int rank = 0);
    // An icon that takes no input.
    GameObject& Icon(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                     Vec2 position, float size) const;
    // A row of `count` heart slots, `heart` units each, from the left of `row`; each slot's
    // child 0 is its hidden empty mark. Returns the slots in order.
    std::vector<HeartSlot> HeartSlots(GameObject& row, int count, float heart) const;

private:
    const SpriteLibrary& art;   // the pictures
};

}  // namespace mr
