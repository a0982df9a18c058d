/*
 * Builds interface objects in layers: Rect and Stretched add a placed child, Image and Text put
 * something visible on it, and the buttons, icons and heart slots combine these. Only the methods
 * that look up a sprite need the art library, so the others are static. The builders return what
 * they made, so that a caller can adjust it afterwards.
 */
#include "scenes/UiFactory.h"

#include "art/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"

namespace mr {

GameObject& UiFactory::Rect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            Vec2 pivot) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>().Set(anchor, position, size, pivot);
    return o;
}

GameObject& UiFactory::Stretched(GameObject& parent, const std::string& name) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

UIImage& UiFactory::Image(GameObject& o, const std::string& sprite, Color color, bool takesInput) const {
    auto& image = o.AddComponent<UIImage>();
    image.sprite = sprite.empty() ? nullptr : art.Get(sprite);
    image.color = color;
    image.raycastTarget = takesInput;
    // Only the left border is asked. A sprite without one keeps its proportions, while a bordered
    // one is sliced and may take any shape. With no sprite neither applies.
    image.preserveAspect = image.sprite && image.sprite->sliceLeft == 0;
    if (image.sprite && image.sprite->sliceLeft > 0) image.type = UIImage::Type::Sliced;
    return image;
}

UIImage& UiFactory::PanelImage(GameObject& o, Color color) const {
    UIImage& image = Image(o, "ui_panel", color);
    image.type = UIImage::Type::Sliced;
    return image;
}

UIText& UiFactory::Text(GameObject& o, const std::string& text, float size, bool bold, UIText::Align align,
                        Color color) {
    auto& t = o.AddComponent<UIText>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.alignment = align;
    t.color = color;
    return t;
}

UIText& UiFactory::Caption(GameObject& parent, const std::string& text, float size, bool bold) {
    return Text(Stretched(parent, "Caption"), text, size, bold);
}

GameObject& UiFactory::Button(GameObject& parent, const std::string& name, const std::string& caption, Vec2 anchor,
                              Vec2 position, Vec2 size, Color color, std::function<void()> action) const {
    GameObject& o = Rect(parent, name, anchor, position, size);
    Image(o, "ui_button", color, true);
    auto& button = o.AddComponent<UIButton>();
    // Calling an empty std::function throws, so a button without an action gets none.
    if (action) button.AddSceneAction(std::move(action));
    // A height of 130 gives size 48, and 140 or more gives 56. An empty caption makes no "Caption"
    // child.
    if (!caption.empty()) Caption(o, caption, size.y >= 140 ? 56 : 48);
    return o;
}

GameObject& UiFactory::IconButton(GameObject& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                                  Vec2 position, float size, Color color, std::function<void()> action) const {
    GameObject& o = Rect(parent, name, anchor, position, {size, size});
    Image(o, "ui_button_round", color, true);
    auto& button = o.AddComponent<UIButton>();
    if (action) button.AddSceneAction(std::move(action));
    GameObject& glyph = Rect(o, "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    // The glyph takes no input, so a press on it counts for the round image behind.
    Image(glyph, icon);
    return o;
}

// Roles add up over repeated calls because a flag is never cleared here, but the last call's rank
// replaces the earlier one, even with the default 0.
void UiFactory::MarkRole(GameObject& button, ButtonRole::Role role, int rank) {
    auto* mark = button.GetComponent<ButtonRole>();
    if (!mark) mark = &button.AddComponent<ButtonRole>();
    (role == ButtonRole::Role::Main ? mark->main : mark->back) = true;
    mark->rank = rank;
}

GameObject& UiFactory::Icon(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                            Vec2 position, float size) const {
    GameObject& o = Rect(parent, name, anchor, position, {size, size});
    Image(o, sprite);
    return o;
}

std::vector<HeartSlot> UiFactory::HeartSlots(GameObject& row, int count, float heart) const {
    constexpr float kGap = 8;
    std::vector<HeartSlot> slots;
    for (int i = 0; i < count; ++i) {
        // Positions are heart centres: with hearts of 60 the first is at 30 and the second at 98,
        // which leaves a gap of 8.
        GameObject& slot = Icon(row, "Heart" + std::to_string(i + 1), "ui_heart_full", {0, 0.5f},
                                {heart / 2 + float(i) * (heart + kGap), 0}, heart);
        GameObject& empty = Stretched(slot, "Empty");
        Image(empty, "ui_heart_empty");
        // Hidden at first, so a new row shows all its hearts full.
        empty.SetActive(false);
        slots.push_back({&slot, &empty});
    }
    return slots;
}

}  // namespace mr
