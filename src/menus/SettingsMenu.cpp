/*
 * Keeps no copy of the settings: Flip writes into playerSettings, and Refresh redraws every
 * control from there, on enable and again in each LateUpdate. openedOverLevel remembers the way
 * in, and Back and ResetProgress use it to choose between closing the screen over the level and
 * leaving it to the navigation.
 */
#include "menus/SettingsMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "menus/ScreenManager.h"
#include "menus/VolumeSlider.h"
#include "save/CarRecords.h"
#include "save/LevelRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerWallet.h"

namespace mr {

void SettingsMenu::OpenOverLevel() {
    openedOverLevel = true;
    gameObject->SetActive(true);
    Refresh();
}

void SettingsMenu::Back() {
    // Closes an open confirmation first, so it does not stay open behind the screen being left.
    KeepProgress();
    if (openedOverLevel) {
        openedOverLevel = false;
        gameObject->SetActive(false);
        return;
    }
    if (screens) screens->ActiveNewScreen(kMainMenuScreen);
}

void SettingsMenu::Flip(size_t index) {
    if (index >= switches.size()) return;
    // A reference into the settings through the switch's member pointer, so the flip below changes
    // the stored choice before Changed is called.
    bool& choice = playerSettings->choices.*(switches[index].choice);
    choice = !choice;
    playerSettings->Changed();
    Refresh();
}

void SettingsMenu::AskReset() {
    if (confirmReset) confirmReset->SetTrigger("Open");
}

void SettingsMenu::KeepProgress() {
    if (confirmReset && confirmReset->IsInState("Open")) confirmReset->SetTrigger("Close");
}

void SettingsMenu::ResetProgress() {
    wallet->WriteFirstRun();
    carRecords->WriteFirstRun();
    progress->WriteFirstRun();
    if (records) records->WriteFirstRun();
    KeepProgress();
    // Reached from the main menu, the screen simply stays open after the reset.
    if (!openedOverLevel) return;
    openedOverLevel = false;
    gameObject->SetActive(false);
    // Called last, when the flag is cleared and this screen is already hidden.
    if (leaveLevel) leaveLevel();
}

void SettingsMenu::Refresh() {
    const PlayerSettings* settings = playerSettings;
    if (music) music->Show(settings->choices.musicVolume);
    if (sound) sound->Show(settings->choices.soundVolume);
    for (const Switch& s : switches) {
        const bool on = settings->choices.*(s.choice);
        if (s.caption) s.caption->text = s.label + (on ? ": On" : ": Off");
        if (s.body) s.body->color = on ? kSwitchOn : kSwitchOff;
    }
    if (vibrationRow) vibrationRow->SetActive(PlayerSettings::CanVibrate());
}

void SettingsMenu::OnEnable() { Refresh(); }

void SettingsMenu::LateUpdate() { Refresh(); }

}  // namespace mr
