/*
 * Lays out the level list as pages of up to 20 buttons stacked downwards, together with a header,
 * a notice line and the question about an empty tank. Build takes the number of levels from the
 * session, has each page make its buttons, and hands them in level order to a
 * SelectedLevelManager. It also stores the notice in the screen manager and the selection in the
 * session, where other code can reach them. The session's screens, ads, wallet, records and level
 * pointers are read during the build, so they have to be set beforehand. Level numbers on buttons
 * start at 1, while progress, stars and the shelf count from 0.
 */
#include "scenes/LevelSelectScreen.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "ads/LifeOffer.h"
#include "art/SpriteLibrary.h"
#include "play/LevelManager.h"
#include "menus/ChapterStars.h"
#include "menus/EmptyTankQuestion.h"
#include "menus/LevelButton.h"
#include "menus/LevelStars.h"
#include "menus/NoticeText.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "menus/ScrollManager.h"
#include "menus/SelectedLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameContent.h"
#include "menus/LockMark.h"
#include "scenes/PanelAnimations.h"
#include "scenes/PanelFactory.h"
#include "scenes/UiFactory.h"
#include "scenes/GameSession.h"
#include "save/LevelProgress.h"
#include "engine/ui/UIImage.h"
#include "scenes/LevelShelf.h"

namespace mr {

namespace {
constexpr int kLevelsPerPage = 20;
constexpr int kColumns = 5;
constexpr float kButton = 150;
// Measured from centre to centre: buttons 150 wide leave gaps of 65 across and 18 down.
constexpr Vec2 kSpacing{215, 168};
constexpr int kHeartSlots = 6;
constexpr float kHeart = 76;
// The locked look: a dim button with a dim number.
constexpr Color kLockedImage{0.36f, 0.38f, 0.42f, 1};
constexpr Color kLockedNumber{0.62f, 0.62f, 0.62f, 1};
constexpr uint32_t kLevelButtonColor = 0x2a6cae;   // white numbers stand out from it
constexpr float kButtonStar = 40;                     // a star on a level button
constexpr Color kDimStar = Color::Hex(0x1d3f5c);      // a star still to earn, on the button's blue

// The art's button picture multiplied by a colour, so that a white tint shows that colour.
ImagePtr Tinted(const ImagePtr& source, Color tint) {
    if (!source) return nullptr;
    // Works on a copy, because the source picture is shared with the other users of the art. Alpha
    // is left alone, so the button keeps its outline. Tint parts must lie between 0 and 1 for the
    // product to fit a byte: a red of 200 times 42/255 gives 32.
    auto copy = std::make_shared<Image>(*source);
    for (size_t i = 0; i + 3 < copy->rgba.size(); i += 4) {
        copy->rgba[i] = uint8_t(copy->rgba[i] * tint.r);
        copy->rgba[i + 1] = uint8_t(copy->rgba[i + 1] * tint.g);
        copy->rgba[i + 2] = uint8_t(copy->rgba[i + 2] * tint.b);
    }
    return copy;
}
}  // namespace

void LevelSelectScreen::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    ScreenManager* screens = parts.session->screens;
    ui.Image(UiFactory::Stretched(screen, "Background"), "", UiFactory::kScreen, true);

    GameObject& viewport = screen.AddChild("LevelPages");
    viewport.AddComponent<RectTransform>().Stretch(0, 0, 0, kHeader);
    ui.Image(viewport, "", Color::Clear(), true);
    // The content is one page high and hangs from the top of the viewport. Later pages are placed
    // below it in steps of kPageStep, the same step the scroll manager is given.
    GameObject& content = UiFactory::Rect(viewport, "Content", {0.5f, 1}, {0, 0}, {1200, kPageStep}, {0.5f, 1});

    // Without a level manager the count is 0, and the screen is still built.
    int levelCount = int(parts.session->level ? parts.session->level->levelsObj.size() : 0);
    // Rounds up: 45 levels give (45 + 19) / 20 = 3 pages. At least one page is made, so that an
    // empty list still has a sheet; its range is then 1 to 0 and yields no buttons.
    int pages = std::max(1, (levelCount + kLevelsPerPage - 1) / kLevelsPerPage);
    std::vector<GameObject*> buttons;
    for (int page = 0; page < pages; ++page) {
        // The last page may be short: with 45 levels, page index 2 covers 41 to min(45, 60) = 45.
        auto onPage = BuildPage(parts, ui, content, page, page * kLevelsPerPage + 1,
                                std::min(levelCount, (page + 1) * kLevelsPerPage), pages);
        // Appending page after page keeps level n at index n - 1.
        buttons.insert(buttons.end(), onPage.begin(), onPage.end());
    }
    auto& scroll = viewport.AddComponent<ScrollManager>();
    scroll.contentSwipe = content.GetComponent<RectTransform>();
    // Pages count from 1 here, unlike the loop above, so the last one equals maxCountScroll.
    scroll.indexStatusScroll = 1;
    scroll.maxCountScroll = pages;
    scroll.nextScrollPosY = kPageStep;
    scroll.speed = parts.content->levelListSlide;

    GameObject& header = screen.AddChild("Header");
    header.AddComponent<RectTransform>().Set({0.5f, 1}, {0, 0}, {0, kHeader}, {0.5f, 1});
    // Set ties the header to the top middle; moving the anchors to the two top corners makes its
    // width of 0 mean the full width of the screen.
    header.GetComponent<RectTransform>()->anchorMin = {0, 1};
    header.GetComponent<RectTransform>()->anchorMax = {1, 1};
    ui.Image(header, "", Color::Hex(0x1a252c), true);
    UiFactory::MarkRole(ui.IconButton(header, "LevelSelectBackButton", "ui_home", {0, 0.5f}, {110, 0}, 130,
                                      UiFactory::kBack, [screens] { screens->ActiveNewScreen(kMainMenuScreen); }),
                        ButtonRole::Role::Back);
    UiFactory::Text(UiFactory::Rect(header, "Title", {0.5f, 0.5f}, {0, 0}, {500, 110}), "Select a level", 72);
    GameObject& hearts = UiFactory::Rect(header, "Hearts", {1, 0.5f}, {-40, 0}, {kHeartSlots * (kHeart + 8), kHeart},
                                         {1, 0.5f});

    AdManager* ads = parts.session->ads;
    // The hearts take 6 * 84 = 504 units and end 40 from the right edge, so they reach to -544.
    // This button's centre at -614 leaves 15 units between them. The ad manager may be null, in
    // which case a press does nothing.
    GameObject& lifeAd = ui.IconButton(header, "LifeAdButton", "ui_video", {1, 0.5f}, {-kHeartSlots * (kHeart + 8) - 110, 0},
                                       110, UiFactory::kOffer, [ads] { if (ads) ads->ShowAdMoreLives(); });
    // Placed on the header rather than on the button it is given, so it stays active when the
    // button is switched off.
    auto& lifeOffer = header.AddComponent<LifeOffer>();
    lifeOffer.offer = &lifeAd;
    lifeOffer.wallet = parts.session->wallet;

    // The message line for a level that cannot be opened, over the foot of the list.
    GameObject& notice = UiFactory::Rect(screen, "LevelNotice", {0.5f, 0}, {0, 110}, {1300, 110});
    ui.PanelImage(notice, Color::Hex(0x1a252c)).raycastTarget = false;
    auto& message = notice.AddComponent<NoticeText>();
    message.text = &UiFactory::Text(UiFactory::Stretched(notice, "Text"), "", 52, true, UIText::Align::Center,
                                    Color::Hex(0xff8a65));
    // Starts hidden; the screen manager holds a direct pointer to it and so needs no search among
    // active objects.
    notice.SetActive(false);
    screens->levelNotice = &message;

    BuildEmptyTankQuestion(parts, ui, screen);

    auto& selection = screen.AddComponent<SelectedLevelManager>();
    selection.currentNumberTextLevels = buttons;
    selection.lockedImage = kLockedImage;
    selection.lockedNumber = kLockedNumber;
    selection.nextNumber = Color::White();
    selection.countLives = &hearts;
    selection.SetHearts(ui.HeartSlots(hearts, kHeartSlots, kHeart));
    parts.session->levelSelection = &selection;
}

void LevelSelectScreen::BuildEmptyTankQuestion(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    PanelFactory panels(ui, parts.content->panelSeconds);
    GameObject& panel = panels.Panel(screen, "EmptyTankPanel", {1300, 560});
    GameObject& window = PanelFactory::Window(panel);
    // The component lives on the screen, not on the panel, and drives the panel through its
    // animator. The handlers below keep a plain pointer to it, which holds because the buttons
    // belong to the same screen.
    auto& question = screen.AddComponent<EmptyTankQuestion>();
    question.panel = &PanelFactory::AnimatorOf(panel);
    UiFactory::Text(UiFactory::Rect(window, "Title", {0.5f, 1}, {0, -70}, {1100, 90}), "Ready?", 64, true,
                    UIText::Align::Center, UiFactory::kAccent);
    // The question opens only on an empty tank: the garage's reading of it.
    UiFactory::Text(UiFactory::Rect(window, "FuelReading", {0.5f, 1}, {0, -170}, {1100, 80}), "Fuel in the tank: 0%", 52,
                    false);
    UiFactory::Text(UiFactory::Rect(window, "Advice", {0.5f, 1}, {0, -250}, {1100, 70}),
                    "The level ends at once with an empty tank.", 44, false);
    EmptyTankQuestion* q = &question;
    UiFactory::MarkRole(ui.Button(window, "EmptyTankFuelButton", "Get fuel", {0.5f, 0}, {-410, 100}, {380, 130},
                                  UiFactory::kOffer, [q] { q->GetFuel(); }),
                        ButtonRole::Role::Main);
    // This choice gets no role, while the buttons on either side are marked as the main and the
    // back one.
    ui.Button(window, "EmptyTankPlayButton", "Play anyway", {0.5f, 0}, {0, 100}, {380, 130}, UiFactory::kGo,
              [q] { q->PlayAnyway(); });
    UiFactory::MarkRole(ui.Button(window, "EmptyTankBackButton", "Back", {0.5f, 0}, {410, 100}, {380, 130},
                                  UiFactory::kBack, [q] { q->Back(); }),
                        ButtonRole::Role::Back);
}

std::vector<GameObject*> LevelSelectScreen::BuildPage(MainSceneParts& parts, const UiFactory& ui, GameObject& content,
                                                      int page, int firstLevel, int lastLevel, int pages) {
    GameObject& sheet = UiFactory::Rect(content, "Page" + std::to_string(page + 1), {0.5f, 1},
                                        {0, -float(page) * kPageStep}, {1200, kPageStep}, {0.5f, 1});
    // A page beyond the named chapters is headed by its number alone, such as "Chapter 4".
    std::string chapter = size_t(page) < parts.content->chapters.size() ? parts.content->chapters[size_t(page)].name : "";
    UiFactory::Text(UiFactory::Rect(sheet, "Chapter", {0.5f, 1}, {0, -60}, {1100, 90}),
                    "Chapter " + std::to_string(page + 1) + (chapter.empty() ? "" : " - " + chapter), 56, true,
                    UIText::Align::Center, UiFactory::kAccent);
    // Converts to a first index counted from 0 and a count: levels 21 to 40 become 20 and 20.
    BuildChapterStars(parts, ui, sheet, firstLevel - 1, lastLevel - firstLevel + 1);
    std::vector<GameObject*> buttons;
    for (int n = firstLevel; n <= lastLevel; ++n) {
        int k = n - firstLevel;
        // Fills row by row from the left, with the middle column at x = 0. For k = 7 the column is
        // 2 and the row is 1, giving (0, -318); k = 0 gives (-430, -150).
        Vec2 at{(float(k % kColumns) - (kColumns - 1) / 2.f) * kSpacing.x, -150 - float(k / kColumns) * kSpacing.y};
        buttons.push_back(&BuildLevelButton(parts, ui, sheet, n, at));
    }
    if (page + 1 < pages) {
        GameObject& more = UiFactory::Rect(sheet, "SwipeHint", {0.5f, 0}, {0, 45}, {900, 70});
        UiFactory::Text(more, "Swipe for chapter " + std::to_string(page + 2), 40, false);
        ui.Icon(more, "ArrowLeft", "ui_arrow_down", {0.5f, 0.5f}, {-250, 0}, 56);
        ui.Icon(more, "ArrowRight", "ui_arrow_down", {0.5f, 0.5f}, {250, 0}, 56);
    }
    return buttons;
}

GameObject& LevelSelectScreen::BuildLevelButton(MainSceneParts& parts, const UiFactory& ui, GameObject& page,
                                                int number, Vec2 position) {
    // Tinted on the first call and then shared by the level buttons, so the pixels are copied once
    // and not for each level.
    static const ImagePtr sprite = Tinted(parts.art->Get("ui_button"), Color::Hex(kLevelButtonColor));
    GameObject& button = UiFactory::Rect(page, "Level" + std::to_string(number), {0.5f, 1}, position,
                                         {kButton, kButton}, {0.5f, 1});
    UIImage& image = ui.Image(button, "ui_button", kLockedImage, true);
    // Replaces the plain picture just set, keeping the image's other settings. The tint has to be
    // in the pixels because the image colour is used for the locked and open looks.
    image.sprite = sprite;
    UIText& numberText =
        UiFactory::Text(UiFactory::Stretched(button, "Number"), "", 64, true, UIText::Align::Center, kLockedNumber);
    GameObject& lock = ui.Icon(button, "Lock", "ui_lock", {1, 0}, {-26, 26}, 48);
    GameObject& open = ui.Icon(button, "Open", "ui_play", {1, 0}, {-28, 28}, 52);
    open.GetComponent<UIImage>()->color = UiFactory::kAccent;
    auto& mark = button.AddComponent<LockMark>();
    mark.buttonImage = &image;
    mark.mark = &lock;
    mark.openMark = &open;
    const GameSession* session = parts.session;
    // Progress is looked up through the session at each call, so the answer follows later changes.
    // A missing progress object, or a level beyond the end of the saved list, counts as not done.
    mark.done = [session, number] {
        const LevelProgress* progress = session->progress;
        return progress && size_t(number - 1) < progress->statusLevelComply.size() &&
               progress->statusLevelComply[size_t(number - 1)];
    };
    button.AddComponent<Animator>().controller = PanelAnimations::Click();
    // Unscaled time lets the click animation play even while game time is stopped.
    button.GetComponent<Animator>()->unscaledTime = true;
    button.AddComponent<LevelButton>().number = &numberText;
    BuildButtonStars(parts, ui, button, number - 1);
    // A level whose map file is missing says so on its button (a tap on it tells why in the notice line).
    if (parts.levelShelf && !parts.levelShelf->Present(number - 1))
        UiFactory::Text(UiFactory::Rect(button, "Unavailable", {0.5f, 1}, {0, -14}, {kButton, 40}, {0.5f, 1}),
                        "missing", 28, true, UIText::Align::Center, Color::Hex(0xff8a65));
    return button;
}

void LevelSelectScreen::BuildButtonStars(MainSceneParts& parts, const UiFactory& ui, GameObject& button, int level) {
    GameObject& row = UiFactory::Rect(button, "Stars", {0.5f, 0}, {0, 24}, {3 * kButtonStar, kButtonStar});
    auto& shown = button.AddComponent<LevelStars>();
    shown.records = parts.session->records;
    shown.level = level;
    shown.row = &row;
    shown.dim = kDimStar;
    for (int i = 0; i < 3; ++i) {
        // In a row 120 units wide the star centres fall at 20, 60 and 100.
        GameObject& star = ui.Icon(row, "Star" + std::to_string(i + 1), "ui_star", {0, 0.5f},
                                   {(float(i) + 0.5f) * kButtonStar, 0}, kButtonStar);
        shown.stars.push_back(star.GetComponent<UIImage>());
    }
    // The row starts hidden, and LevelStars holds the pointer needed to show it.
    row.SetActive(false);
}

void LevelSelectScreen::BuildChapterStars(MainSceneParts& parts, const UiFactory& ui, GameObject& page, int firstLevel,
                                          int levelCount) {
    GameObject& count = UiFactory::Rect(page, "ChapterStars", {1, 1}, {-10, -60}, {230, 80}, {1, 0.5f});
    ui.Icon(count, "Star", "ui_star", {0, 0.5f}, {35, 0}, 60);
    GameObject& label = UiFactory::Rect(count, "Count", {0, 0.5f}, {75, 0}, {155, 80}, {0, 0.5f});
    auto& stars = count.AddComponent<ChapterStars>();
    stars.records = parts.session->records;
    stars.firstLevel = firstLevel;
    stars.levelCount = levelCount;
    // The first text comes from Count(), so the records and the level range must be filled in
    // before this line.
    stars.text = &UiFactory::Text(label, stars.Count(), 44, true, UIText::Align::Left, UiFactory::kAccent);
}

}  // namespace mr
