#pragma once
// Screen navigation: switches the full-screen panels behind the loading transition,
// chooses the active level object and switches between the car sound and the menu music.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class Animator;
class AudioSource;
class CameraController;
class CarModelParts;
class CarRecords;
class EventManager;
class GameManager;
class JoystickHelper;
class LevelManager;
class NoticeText;
class PlayerWallet;
class SelectedLevelManager;
class SoundManager;

// The one screen navigator of the main scene.
class ScreenManager : public Cloneable<ScreenManager, Behaviour> {
public:
    // What the navigation asks of the garage above it: open it, and start its carousel's move once shown.
    struct GarageHooks {
        GameObject* screen = nullptr;                 // the garage's screen, when there is a garage
        std::function<void()> open = [] {};           // the garage opens on the car driven last
        std::function<void()> shown = [] {};          // the carousel's smooth move, with the screen on
    };

    Animator* screenLoad = nullptr;            // the loading transition; trigger "Load" and speed
    std::vector<GameObject*> screens;          // the screens; the index is the screen number
    int nextScreen = 0;                        // number of the screen last requested
    GarageHooks garage;                        // the garage, for opening it and its smooth move
    std::function<bool(int)> prepareLevel;     // builds level object k before its first use; false when it cannot
                                               // be built (set by the scene)
    NoticeText* levelNotice = nullptr;         // the level selection's message line
    CameraController* cameraController = nullptr;   // the level's view, parked over the menus
    SoundManager* soundManager = nullptr;      // the car sound and the menu music
    JoystickHelper* joystickHelper = nullptr;  // the joystick, handed the chosen level's car
    LevelManager* levelManager = nullptr;      // the level objects and the run
    GameManager* gameManager = nullptr;        // the game-over panel and the continue
    EventManager* eventManager = nullptr;      // the bus
    PlayerWallet* wallet = nullptr;               // the lives shown on the level selection
    CarRecords* carRecords = nullptr;         // the car driven and its look
    SelectedLevelManager* levelSelection = nullptr;   // redrawn when the level selection opens
    std::function<void()> levelSelectionOpened = [] {};   // the continues count again from there

    // Requests screen `_screenNumber`, prepares it and starts the loading transition.
    void ActiveNewScreen(int _screenNumber);
    // Makes the level object with index `_numberLevel` the active level; a level that cannot be built is
    // refused: the level selection is requested instead and says so.
    void ActiveGameLevel(int _numberLevel);

    // The loading transition's steps. While the view is covered: shows the requested screen, hides the
    // others, swaps sounds.
    void ShowNextScreen();
    // After the swap: puts the car on its start and begins the level run on the level screen.
    void TimeStartLevel();
    // At the end of the transition: raises the level status.
    void EndStartLevel();

private:
    // Goes back to the level selection with a message that level `_numberLevel` could not be loaded.
    void RefuseLevel(int _numberLevel);
    // The car choice and look from the saved car record.
    void DressPlayerCar(const std::vector<CarModelParts*>& models);
    // Shows the screen's sounds: car sound on the level screen, menu music elsewhere.
    void SwapSounds(GameObject* screen);
    // The audio source of `clips` entry `index` of the sound holder, or nullptr.
    AudioSource* SoundClip(int index) const;
};

}  // namespace mr
