#pragma once
// The main scene's screens by name; each number is the screen's place in ScreenManager::screens.

namespace mr {

inline constexpr int kMainMenuScreen = 0;      // the main menu
inline constexpr int kHowToPlayScreen = 1;     // the hints on how to play
inline constexpr int kGarageScreen = 2;        // the garage
inline constexpr int kLevelSelectScreen = 3;   // the level selection
inline constexpr int kGameLevelScreen = 4;     // the level being played
inline constexpr int kSettingsScreen = 5;      // the settings
inline constexpr int kScreenCount = 6;         // how many screens the main scene has

}  // namespace mr
