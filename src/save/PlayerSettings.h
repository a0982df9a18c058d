#pragma once
// The player's settings: volumes, the hand the controls are laid out for,
// vibration, full screen and the radar, kept in Settings.json.
#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveKeeper.h"

namespace mr {

// Loads the settings before anything starts, applies them and saves them whole after every change.
class PlayerSettings : public Cloneable<PlayerSettings, Behaviour>, public SaveKeeper {
public:
    PlayerSettings();

    // What the player chose; the defaults are the first-run choices.
    struct Choices {
        float musicVolume = 1;      // 0..1, the menu music
        float soundVolume = 1;      // 0..1, the car, horns and every effect
        bool leftHanded = false;    // joystick bottom right, pause button top left
        bool vibration = true;      // buzz on a crash and on pickups (where the device can)
        bool fullScreen = false;    // the game fills the screen
        bool radar = true;          // the small map on the level screen

        // The stored fields, in the file's order.
        template <class Self, class Visit>
        static void Fields(Self& c, Visit&& visit) {
            visit("musicVolume", c.musicVolume);
            visit("soundVolume", c.soundVolume);
            visit("leftHanded", c.leftHanded);
            visit("vibration", c.vibration);
            visit("fullScreen", c.fullScreen);
            visit("radar", c.radar);
        }
        // Brings the volumes into 0..1, noting each change.
        void BringIntoRange(SaveRepair& repair);
    };

    Choices choices;   // in use now

    // The file name joined to the data directory.
    static constexpr const char* fileName = "Settings.json";

    // Hands the settings to the sound channels and the device.
    void Apply() const;
    // After a change: applies and saves.
    void Changed();
    // The choices as the file holds them.
    Json ToJson() const override;
    // Whether the device can vibrate at all.
    static bool CanVibrate();
    // A short buzz when the player wants vibration and the device has it.
    void Vibrate(int milliseconds) const;

    // Lets go of the full-screen key it answers.
    ~PlayerSettings() override;

protected:
    // Loads the file (an unusable one is kept aside and the defaults used) and applies.
    void Awake() override;
    // The full-screen choice follows the screen when it changes by itself.
    void LateUpdate() override;

    // Reads the file's choices, brings them into range and takes them over; false when they are unusable.
    bool Take(const Json& file, SaveRepair& repair) override;

private:
    bool fullScreenSeen = false;   // the screen's state at the last look
};

}  // namespace mr
