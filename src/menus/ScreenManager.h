#pragma once
// Screen navigation: switches the full-screen panels behind the loading transition,
// chooses the active level object and switches between the car sound and the menu music.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Instance.h"

namespace mr {

class Animator;
class AudioSource;
class CameraController;
class GarageManager;
class JoystickHelper;
class NoticeText;
class SoundManager;

// The one screen navigator of the main scene, reached through `instance`.
class ScreenManager : public Cloneable<ScreenManager, Behaviour> {
public:
    static inline ScreenManager* instance = nullptr;   // the single instance

    Animator* screenLoad = nullptr;            // the loading transition; trigger "Load" and speed
    std::vector<GameObject*> screens;          // the screens; the index is the screen number
    int nextScreen = 0;                        // number of the screen last requested
    GarageManager* garageManager = nullptr;    // the garage, for opening it and its smooth move
    std::function<bool(int)> prepareLevel;     // builds level object k before its first use; false when it cannot
                                               // be built (set by the scene)
    NoticeText* levelNotice = nullptr;         // the level selection's message line
    CameraController* cameraController = nullptr;   // the level's view, parked over the menus
    SoundManager* soundManager = nullptr;      // the car sound and the menu music
    JoystickHelper* joystickHelper = nullptr;  // the joystick, handed the chosen level's car

    // Requests screen `_screenNumber`, prepares it and starts the loading transition.
    void ActiveNewScreen(int _screenNumber);
    // Makes the level object with index `_numberLevel` the active level; a level that cannot be built is
    // refused: the level selection is requested instead and says so.
    void ActiveGameLevel(int _numberLevel);

protected:
    void Awake() override;                     // registers the single instance
    void RegisterOperations() override;        // the operations buttons and the transition call

private:
    // While the view is covered: shows the requested screen, hides the others, swaps sounds.
    void ActiveNextScren();
    // After the swap: puts the car on its start and begins the level run on the level screen.
    void TimeStartLevel();
    // At the end of the transition: raises the level status.
    void EndStartLevel();
    // Goes back to the level selection with a message that level `_numberLevel` could not be loaded.
    void RefuseLevel(int _numberLevel);
    // The car choice and look from the saved car record.
    void DressPlayerCar(GameObject* carPlayer);
    // Shows the screen's sounds: car sound on the level screen, menu music elsewhere.
    void SwapSounds(GameObject* screen);
    // The audio source of `clips` entry `index` of the sound holder, or nullptr.
    AudioSource* SoundClip(int index) const;
};

}  // namespace mr
