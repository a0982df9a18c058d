/*
 * Builds the help screen from top to bottom: a title, a row of hint cards read from a JSON file, a
 * line about pickups, and a foot with the controls text beside the back button. The hints are
 * optional, since a file that cannot be read or parsed leaves the row without cards while the rest
 * is still built.
 */
#include "scenes/HowToPlayScreen.h"

#include <string>
#include <vector>

#include "menus/ControlsHelp.h"
#include "menus/FitToWidth.h"
#include "engine/ui/RectTransform.h"
#include "menus/ScreenManager.h"
#include "engine/data/Json.h"
#include "engine/data/Storage.h"
#include "menus/ScreenNumbers.h"
#include "scenes/UiFactory.h"
#include "scenes/GameSession.h"

namespace mr {

namespace {
constexpr int kCards = 5;
constexpr float kCardWidth = 340;
constexpr float kCardHeight = 560;
constexpr float kCardGap = 30;
constexpr const char* kKeysHelp =
    "Keys: arrows or WASD steer and pick a button, Enter presses it, Esc pauses, Backspace goes back\n"
    "Gamepad: d-pad or left stick steers and picks, A / Cross presses, Start pauses, B / Circle goes back";
constexpr const char* kTouchHelp =
    "Touch: drag the joystick to steer, tap the pause button to pause, tap a button to press it";

constexpr const char* kPickups =
    "Car parts (steering wheels, mirrors, carburettors): 45 points each";

// A band across the screen from `left` to 40 units from the right edge, centred `y` above the foot.
void Band(RectTransform& band, float left, float y, float height) {
    // The stretch ties the band to the whole screen; pulling the top anchor down to the foot then
    // makes sizeDelta.y the height itself, not a difference from the screen's height.
    band.Stretch(left, 0, 40, 0);
    band.anchorMax.y = 0;
    band.sizeDelta.y = height;
    band.anchoredPosition.y = y;
}

// The first `count` hints of the hints file as (text, picture) pairs.
std::vector<std::pair<std::string, std::string>> Hints(const std::string& file, int count) {
    std::vector<std::pair<std::string, std::string>> hints;
    std::string text;
    Json j;
    if (!Storage::ReadAll(file, text) || !ParseJson(text, j)) return hints;
    if (!j.contains("hints") || !j["hints"].is_array()) return hints;
    for (const Json& h : j["hints"]) {
        // The limit counts accepted hints, not entries read: with five wanted and one bad entry
        // among the first five, the sixth entry still gets a card.
        if (int(hints.size()) == count) break;
        std::string line, picture;
        // An empty text drops the entry, but an empty picture name is let through.
        if (!ReadField(h, "text", line) || !ReadField(h, "picture", picture) || line.empty()) continue;
        hints.emplace_back(line, picture);
    }
    return hints;
}
}  // namespace

void HowToPlayScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    ScreenManager* screens = parts.session->screens;
    ui.Image(UiFactory::Stretched(screen, "Background"), "", UiFactory::kScreen, true);
    UiFactory::Text(UiFactory::Rect(screen, "Title", {0.5f, 1}, {0, -110}, {1400, 120}), "How to play", 84);
    auto hints = Hints(parts.folder.HintsFile(), kCards);
    // The cards and the car parts' line below them, shrunk together on a narrow screen.
    const float rowWidth = float(kCards) * kCardWidth + float(kCards - 1) * kCardGap;
    // Five cards make the row 5 * 340 + 4 * 30 = 1820 units wide. It hangs from its top edge, 280
    // above the middle of the screen, and the 60 units beyond a card's height hold the pickups
    // line.
    GameObject& row = UiFactory::Rect(screen, "HintRow", {0.5f, 0.5f}, {0, kCardHeight / 2},
                                      {rowWidth, kCardHeight + 60}, {0.5f, 1});
    auto& fit = row.AddComponent<FitToWidth>();
    fit.width = rowWidth;
    fit.margin = 40;
    // Centre of the first card, so that however many hints were read stand centred: five start at
    // -740, three at -370. Converting to float before subtracting keeps an empty list from
    // wrapping round as an unsigned size.
    float left = -(float(hints.size()) - 1) * (kCardWidth + kCardGap) / 2;
    for (size_t i = 0; i < hints.size(); ++i) {
        GameObject& card = UiFactory::Rect(row, "Hint" + std::to_string(i + 1), {0.5f, 1},
                                           {left + float(i) * (kCardWidth + kCardGap), -kCardHeight / 2},
                                           {kCardWidth, kCardHeight});
        ui.PanelImage(card, UiFactory::kPanel);
        ui.Image(UiFactory::Rect(card, "Picture", {0.5f, 1}, {0, -24}, {300, 225}, {0.5f, 1}), hints[i].second);
        UiFactory::Text(UiFactory::Rect(card, "Text", {0.5f, 0}, {0, 24}, {300, 280}, {0.5f, 0}), hints[i].first, 34,
                        false);
    }
    UiFactory::Text(UiFactory::Rect(row, "Pickups", {0.5f, 0}, {0, 0}, {rowWidth, 60}, {0.5f, 0}), kPickups, 40,
                    false);
    // The controls fill the foot of the screen beside the back button.
    GameObject& controls = UiFactory::Stretched(screen, "Controls");
    // The back button ends at 230 + 340 / 2 = 400, so a band starting at 430 stays 30 units clear
    // of it.
    Band(*controls.GetComponent<RectTransform>(), 430, 115, 170);
    auto& help = controls.AddComponent<ControlsHelp>();
    help.text = &UiFactory::Text(controls, kKeysHelp, 40, false);
    help.touchHelp = kTouchHelp;
    help.keysHelp = kKeysHelp;
    // The handler runs long after Build has returned, so it holds a copy of the pointer rather
    // than a reference to the local.
    GameObject& back = ui.Button(screen, "HowToPlayBackButton", "Back", {0, 0}, {230, 110}, {340, 130},
                                 UiFactory::kBack, [screens] { screens->ActiveNewScreen(kMainMenuScreen); });
    // As the one button built here, it takes both the main and the back role.
    UiFactory::MarkRole(back, ButtonRole::Role::Main);
    UiFactory::MarkRole(back, ButtonRole::Role::Back);
}

}  // namespace mr
