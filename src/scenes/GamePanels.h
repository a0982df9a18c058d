#pragma once
// The panels over the level screen: the win panel with its counts and buttons,
// the game-over panel with its three button groups, the pause menu and the
// tutorial panel. All open and close through their animators.
#include "scenes/MainSceneParts.h"

namespace mr {

class CrashShow;
class LevelEnd;
class PanelFactory;
class UiFactory;

class GamePanels {
public:
    // Builds the panels on screen object `screen` (number 4) and links them to their managers.
    static void Build(MainSceneParts& parts, const UiFactory& ui, GameObject& screen);

private:
    // "WinPanel" with LevelEnd, the points and tokens lines, NextLevelButton and WinMenuButton.
    static void BuildWinPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                              GameObject& screen);
    // The win panel's star row and record line, linked to the records and the star rule.
    static void BuildWinRecord(MainSceneParts& parts, const UiFactory& ui, GameObject& window, LevelEnd& outcome);
    // "GameOverPanel" with the groups for a time-out, a crash without lives and an empty tank.
    static void BuildGameOverPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                   GameObject& screen);
    // "PauseMenu" with ContinueButton, PauseMenuButton and PauseSettingsButton.
    static void BuildPauseMenu(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                               GameObject& screen);
    // "CrashNotice" ("-1 life") and the CrashShow that shakes the car, under the panels.
    static CrashShow& BuildCrashShow(const UiFactory& ui, GameObject& screen);
    // "TutorialPanel" with Tutorial: the hint, the countdown and the tap to continue.
    static void BuildTutorialPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                   GameObject& screen);
};

}  // namespace mr
