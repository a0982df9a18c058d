/*
 * Builds the panels that lie over a running level and ties them to the managers that work them.
 * Each build step makes an object tree on the level screen, adds or finds the component that runs
 * it and stores pointers to it in the session's managers, which is how play code reaches the
 * panels later. Button actions are lambdas holding raw pointers copied out of the session during
 * the build, so the managers must exist beforehand and outlive the buttons. The win panel has to
 * come before the crash link and the pause menu, since both take the LevelEnd that it puts into
 * the session.
 */
#include "scenes/GamePanels.h"

#include "ads/AdManager.h"
#include "play/LevelManager.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "menus/SettingsMenu.h"
#include "play/GameManager.h"
#include "play/CrashShow.h"
#include "play/LevelEnd.h"
#include "play/Tutorial.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RaycastOpening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "ads/ContinuePriceLabel.h"
#include "scenes/GameContent.h"
#include "scenes/PanelAnimations.h"
#include "scenes/PanelFactory.h"
#include "scenes/UiFactory.h"
#include "scenes/GameSession.h"

namespace mr {

namespace {
constexpr Vec2 kWide{520, 140};
constexpr Vec2 kNarrow{400, 130};
constexpr float kWinStar = 84;   // a star of the win panel

// The title line at the top of a panel's window.
void Title(GameObject& window, const std::string& text, Color color = UiFactory::kAccent) {
    // Anchored to the middle of the window's top edge with its position 90 units below it, so the
    // title keeps its distance from the top whatever the window's height.
    UiFactory::Text(UiFactory::Rect(window, "Title", {0.5f, 1}, {0, -90}, {900, 110}), text, 76, true,
                    UIText::Align::Center, color);
}

// A line of the win panel: an icon and a text; returns the text.
UIText& CountLine(const UiFactory& ui, GameObject& line, const std::string& icon) {
    // The icon is centred 170 left of the line's middle and the text starts at -100 with its pivot
    // on its left edge. A growing number therefore extends to the right and never pushes into the
    // icon, which ends at -125.
    ui.Icon(line, "Icon", icon, {0.5f, 0.5f}, {-170, 0}, 90);
    GameObject& text = UiFactory::Rect(line, "Text", {0.5f, 0.5f}, {-100, 0}, {380, 100}, {0, 0.5f});
    return UiFactory::Text(text, "", 72, true, UIText::Align::Left);
}
}  // namespace

// The order matters. The crash notice is created first to lie beneath the panels, but its link to
// LevelEnd has to wait until BuildWinPanel has set session->outcome. BuildPauseMenu copies that
// same pointer, so it also has to follow the win panel.
void GamePanels::Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen) {
    PanelFactory panels(ui, parts.content->panelSeconds);
    CrashShow& crash = BuildCrashShow(ui, screen);
    BuildWinPanel(parts, ui, panels, screen);
    parts.session->outcome->crashShow = &crash;
    BuildGameOverPanel(parts, ui, panels, screen);
    BuildPauseMenu(parts, ui, panels, screen);
    BuildTutorialPanel(parts, ui, panels, screen);
}

CrashShow& GamePanels::BuildCrashShow(const UiFactory& ui, GameObject& screen) {
    // Under the panels, over the maze: a life lost, told in big red letters on a dark band.
    GameObject& notice = UiFactory::Rect(screen, "CrashNotice", {0.5f, 0.5f}, {0, 180}, {620, 150});
    ui.PanelImage(notice, Color::Hex(0x0b1216, 0.8f));
    // The notice is only to be seen: with raycasts off, its band does not catch presses meant for
    // the controls under it.
    notice.GetComponent<UIImage>()->raycastTarget = false;
    UiFactory::Text(UiFactory::Stretched(notice, "Text"), "\u22121 life", 96, true, UIText::Align::Center,
                    Color::Hex(0xff6b5a));
    notice.SetActive(false);
    // The component sits on the screen object and not on the notice, so switching the notice off
    // does not switch off the object that holds CrashShow.
    auto& show = screen.AddComponent<CrashShow>();
    show.notice = &notice;
    return show;
}

void GamePanels::BuildWinPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                               GameObject& screen) {
    GameObject& panel = panels.Panel(screen, "WinPanel", {1000, 760});
    GameObject& window = PanelFactory::Window(panel);
    Title(window, "Level complete!");
    auto& outcome = panel.AddComponent<LevelEnd>();
    // LoadScreenMenuLevels is called by the panel's own animation, at time 0 of the second event
    // list, and not by a button. The first list, which the tutorial panel uses for its opening,
    // stays empty.
    panels.SetEvents(panel, {}, {{0, CallWhileEnabled(outcome, &LevelEnd::LoadScreenMenuLevels)}});
    outcome.animator = &PanelFactory::AnimatorOf(panel);
    BuildWinRecord(parts, ui, window, outcome);
    // The points and the tokens side by side, the time left and the flags under them: they stay with the buttons.
    GameObject& points = UiFactory::Rect(window, "Points", {0.5f, 0.5f}, {-230, 70}, {440, 110});
    // LevelEnd gets two pointers for each count: the text to write into here, and further down the
    // whole line object, which starts hidden. The lines are 440 wide and centred at -230 and 230,
    // which leaves a gap of 20 between them.
    outcome.pointsCount = &CountLine(ui, points, "ui_star");
    GameObject& tokens = UiFactory::Rect(window, "Tokens", {0.5f, 0.5f}, {230, 70}, {440, 110});
    outcome.tokensCount = &CountLine(ui, tokens, "ui_token");
    GameObject& summary = UiFactory::Rect(window, "Summary", {0.5f, 0.5f}, {0, -30}, {900, 60});
    outcome.summary = &UiFactory::Text(summary, "", 46, false, UIText::Align::Center, UiFactory::kInk);
    outcome.points = &points;
    outcome.tokens = &tokens;
    points.SetActive(false);
    tokens.SetActive(false);
    LevelEnd* comply = &outcome;
    GameObject& next = panels.Button(window, "NextLevelButton", "Next level", {0.5f, 0}, {160, 110}, {420, 140},
                                     0x2a7441, [comply] { comply->StartNextLevel(); }, true);
    GameObject& menu = panels.Button(window, "WinMenuButton", "Levels", {0.5f, 0}, {-260, 110}, {340, 140},
                                     0x5b7083, [comply] { comply->MainMenu(); });
    // LevelEnd keeps the animators of the two button holders. The roles below go on the child
    // "Body" instead, so PanelFactory::Button must keep making a child of that name: FindPath's
    // result is dereferenced unchecked.
    outcome.buttons = {&PanelFactory::AnimatorOf(next), &PanelFactory::AnimatorOf(menu)};
    // Both buttons carry the Main role; the extra 1 given to the next-level button is what sets it
    // apart from the menu button, which also takes Back.
    UiFactory::MarkRole(*next.FindPath("Body"), ButtonRole::Role::Main, 1);
    UiFactory::MarkRole(*menu.FindPath("Body"), ButtonRole::Role::Main);
    UiFactory::MarkRole(*menu.FindPath("Body"), ButtonRole::Role::Back);
    // Publishes the finished component twice: the level run reaches it through levelEnd, while the
    // session's outcome serves the later build steps and GameSession's wiring.
    parts.session->level->levelEnd = &outcome;
    parts.session->outcome = &outcome;
}

// Hands LevelEnd the records, the star rule and the two star colours, then builds the images and
// the text line it works with. The session's records must be set by now, as the pointer is copied
// here.
void GamePanels::BuildWinRecord(MainSceneParts& parts, const UiFactory& ui, GameObject& window, LevelEnd& outcome) {
    outcome.records = parts.session->records;
    outcome.starRule = parts.content->stars;
    outcome.litStar = Color::White();   // the star picture is gold itself
    outcome.dimStar = Color{0.22f, 0.24f, 0.28f, 0.9f};
    // The row is 3 * 84 = 252 wide and the stars hang from its left edge at 42, 126 and 210. Each
    // is 84 - 8 = 76 wide, so 8 units stay free between neighbours. They enter outcome.stars from
    // left to right, with Star1 at index 0.
    GameObject& row = UiFactory::Rect(window, "Stars", {0.5f, 1}, {0, -185}, {3 * kWinStar, kWinStar});
    for (int i = 0; i < 3; ++i) {
        GameObject& star = ui.Icon(row, "Star" + std::to_string(i + 1), "ui_star", {0, 0.5f},
                                   {(float(i) + 0.5f) * kWinStar, 0}, kWinStar - 8);
        outcome.stars.push_back(star.GetComponent<UIImage>());
    }
    GameObject& line = UiFactory::Rect(window, "Record", {0.5f, 0.5f}, {0, -135}, {900, 60});
    outcome.recordLine = &UiFactory::Text(line, "", 46, false, UIText::Align::Center, UiFactory::kAccent);
}

// Builds one panel with three button groups for the three ways to lose. The groups fill the same
// window and their titles share one spot, so they start inactive and only one should be active at
// a time. GameManager receives the panel's animator and all three groups at the end.
void GamePanels::BuildGameOverPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                    GameObject& screen) {
    GameObject& panel = panels.Panel(screen, "GameOverPanel", {1200, 620});
    GameObject& window = PanelFactory::Window(panel);
    Animator* gameOver = &PanelFactory::AnimatorOf(panel);
    ScreenManager* screens = parts.session->screens;
    AdManager* ads = parts.session->ads;
    // Captures pointers by value because each group's button keeps its own copy after this method
    // has returned. The group lambda below may capture by reference, since it is called only
    // during the build.
    auto toLevels = [gameOver, screens] {
        gameOver->SetTrigger("Close");
        screens->ActiveNewScreen(kLevelSelectScreen);
    };
    auto group = [&](const std::string& name, const std::string& title) -> GameObject& {
        GameObject& g = UiFactory::Stretched(window, name);
        Title(g, title, Color::Hex(0xff8a65));
        GameObject& levels = ui.Button(g, "GameOverMenuButton", "Levels", {0.5f, 0}, {0, 100}, kNarrow,
                                       UiFactory::kBack, toLevels);
        UiFactory::MarkRole(levels, ButtonRole::Role::Main);
        UiFactory::MarkRole(levels, ButtonRole::Role::Back);
        g.SetActive(false);
        return g;
    };

    GameObject& timeOut = group("ButtonsMoreNullLives", "Time is up!");
    // Created without an action because the press is handled by ContinuePriceLabel, which can be
    // added only once the button exists. The action follows below, when the label has its texts,
    // colour and managers.
    GameObject& buy = ui.Button(timeOut, "ContinueForTokensButton", "+7 s", {0.5f, 0.5f}, {-280, 40}, kWide,
                                UiFactory::kOffer, nullptr);
    ui.Icon(buy, "Token", "ui_token", {0, 0.5f}, {64, 0}, 70);
    GameObject& caption = *buy.Find("Caption");
    // Makes room for the token picture: it is centred at 64 and 70 wide, so it ends at 99, and the
    // caption starts at 100.
    caption.GetComponent<RectTransform>()->Stretch(100, 0, 10, 0);
    auto& offer = buy.AddComponent<ContinuePriceLabel>();
    offer.caption = caption.GetComponent<UIText>();
    offer.body = buy.GetComponent<UIImage>();
    offer.usable = UiFactory::kOffer;
    offer.adManager = parts.session->ads;
    offer.wallet = parts.session->wallet;
    offer.sounds = parts.session->sounds;
    GameObject& balance = UiFactory::Rect(timeOut, "ContinueBalance", {0.5f, 0.5f}, {-280, -60}, {560, 56});
    offer.balance = &UiFactory::Text(balance, "", 40, false, UIText::Align::Center, UiFactory::kInk);
    ContinuePriceLabel* press = &offer;
    buy.GetComponent<UIButton>()->AddSceneAction([press] { press->Press(); });
    ui.Button(timeOut, "MoreTimeAdButton", "+13 s video", {0.5f, 0.5f}, {280, 40}, kWide, UiFactory::kGo,
              [ads] { ads->ShowAdMoreTime(); });

    GameObject& noLives = group("ButtonsNullLives", "No lives left");
    ui.Button(noLives, "RestartAdButton", "Restart +1 life video", {0.5f, 0.5f}, {0, 40}, {680, 140}, UiFactory::kGo,
              [ads] { ads->ShowAdRestartLevel(); });

    GameObject& noFuel = group("ButtonsNullFuelCount", "Out of fuel");
    ui.Button(noFuel, "FuelAdButton", "+33% fuel video", {0.5f, 0.5f}, {0, 40}, {680, 140}, UiFactory::kGo,
              [ads] { ads->ShowAdMoreFuelForDrivenCar(); });

    GameManager& game = *parts.session->game;
    game.gameOverPanel = gameOver;
    game.ButtonsMoreNullLives = &timeOut;
    game.ButtonsNullLives = &noLives;
    game.ButtonsNullFuelCount = &noFuel;
}

void GamePanels::BuildPauseMenu(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                GameObject& screen) {
    GameObject& panel = panels.Panel(screen, "PauseMenu", {900, 560});
    GameObject& window = PanelFactory::Window(panel);
    Title(window, "Paused");
    GameManager* game = parts.session->game;
    ScreenManager* screens = parts.session->screens;
    Animator* pause = &PanelFactory::AnimatorOf(panel);
    // Copied into the button's lambda now, so an outcome set in the session after this point would
    // not reach the pause menu.
    LevelEnd* outcome = parts.session->outcome;
    GameObject& resume = ui.Button(window, "ContinueButton", "Continue", {0.5f, 0.5f}, {0, 20}, kWide,
                                   UiFactory::kGo, [game] { game->ContinueGame(); });
    UiFactory::MarkRole(resume, ButtonRole::Role::Main);
    UiFactory::MarkRole(resume, ButtonRole::Role::Back);
    // Leaving a paused run keeps the fuel it has used, like every other end of a run.
    ui.Button(window, "PauseMenuButton", "Levels", {0.5f, 0.5f}, {0, -160}, kNarrow, UiFactory::kBack,
              [pause, screens, outcome] {
                  outcome->SaveCarFuel();
                  pause->SetTrigger("Close");
                  screens->ActiveNewScreen(kLevelSelectScreen);
              });
    SettingsMenu* settings = parts.settingsMenu;
    // Settings opened from the pause menu leave the level through this callback. It closes the
    // pause panel as well and goes to the main menu, while the Levels button goes to the level
    // selection.
    settings->leaveLevel = [pause, screens] {
        pause->SetTrigger("Close");
        screens->ActiveNewScreen(kMainMenuScreen);
    };
    ui.IconButton(window, "PauseSettingsButton", "ui_gear", {1, 1}, {-80, -80}, 110, UiFactory::kBack,
                  [settings] { settings->OpenOverLevel(); });
    game->pauseMenu = pause;
}

void GamePanels::BuildTutorialPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                    GameObject& screen) {
    float opened = parts.content->panelSeconds;
    // Narrow enough to leave the joystick in the bottom-left corner uncovered.
    GameObject& panel = panels.Panel(screen, "TutorialPanel", {1100, 560});
    GameObject& window = PanelFactory::Window(panel);
    // The joystick takes presses and drags through the backdrop during a hint; other controls stay covered.
    if (GameObject* stick = screen.Find("Joystick"))
        panel.FindPath("Body/Backdrop")->AddComponent<RaycastOpening>().opening = stick->GetComponent<RectTransform>();
    auto& tutorial = panel.AddComponent<Tutorial>();
    // StartTime is placed at panelSeconds in the first event list, so the hint's clock waits for
    // the opening animation instead of starting with it.
    panels.SetEvents(panel, {{opened, CallWhileEnabled(tutorial, &Tutorial::StartTime)}}, {});
    tutorial.animator = &PanelFactory::AnimatorOf(panel);
    Title(window, "Tip");
    tutorial.descriptionTutorialText =
        &UiFactory::Text(UiFactory::Rect(window, "Description", {0.5f, 0.5f}, {0, 40}, {1050, 200}), "", 50, false);
    GameObject& count = UiFactory::Rect(window, "CountDown", {0.5f, 0}, {0, 100}, {300, 120});
    tutorial.countDownText = &UiFactory::Text(count, "5", 90);
    Tutorial* hint = &tutorial;
    // Shares its place with the countdown, both at 100 above the window's bottom edge. It
    // therefore starts inactive, and Tutorial holds the pointers to both.
    GameObject& tap = ui.Button(window, "TutorialContinueButton", "Tap to continue", {0.5f, 0}, {0, 100}, kWide,
                                UiFactory::kGo, [hint] { hint->ContinueGame(); });
    Animator& pulse = PanelAnimations::AddPulse(tap);
    // Unscaled time keeps the button pulsing even while game time is slowed or stopped.
    pulse.unscaledTime = true;
    tutorial.clickToContinue = &pulse;
    UiFactory::MarkRole(tap, ButtonRole::Role::Main);
    tap.SetActive(false);
    // GameSession reads the tutorial from GameManager when it connects the managers and equips
    // levels, so this must be set before either happens.
    parts.session->game->tutorial = &tutorial;
}

}  // namespace mr
