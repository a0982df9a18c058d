#pragma once
// The game session: every manager of the main scene, and the one place that hands each
// part the managers it works with when the part is built. It lives on the managers'
// object as long as the scene.
#include "engine/scene/Component.h"

namespace mr {

class AdManager;
class CameraController;
class CustomizationManager;
class CarRecords;
class EventManager;
class GameManager;
class GarageManager;
class GameObject;
class JoystickHelper;
class LevelEnd;
class LevelManager;
class LevelRecords;
class LevelProgress;
class PlayerSettings;
class PoolManager;
class PlayerWallet;
class ScreenManager;
class SelectedLevelManager;
class SoundManager;

class GameSession : public Cloneable<GameSession, Component> {
public:
    EventManager* events = nullptr;                      // the bus
    SoundManager* sounds = nullptr;                      // the sound sources
    PlayerSettings* settings = nullptr;                  // the player's settings
    PlayerWallet* wallet = nullptr;                         // tokens, lives, first-time flags
    CarRecords* cars = nullptr;                         // the car records
    LevelProgress* progress = nullptr;              // the completed levels
    LevelRecords* records = nullptr;                     // the best result of every level
    PoolManager* pools = nullptr;                        // the item and road-prop pools
    LevelManager* level = nullptr;                       // the level run
    GameManager* game = nullptr;                         // the level screen's panels
    LevelEnd* outcome = nullptr;                      // the end of a level
    AdManager* ads = nullptr;                            // advertisements
    ScreenManager* screens = nullptr;                    // screen navigation
    SelectedLevelManager* levelSelection = nullptr;      // the level selection
    CameraController* camera = nullptr;                  // the level's view
    JoystickHelper* joystick = nullptr;                  // the on-screen joystick
    GarageManager* garage = nullptr;                     // the garage, when built
    GameObject* garageScreen = nullptr;                  // the garage's screen, when built
    CustomizationManager* customization = nullptr;       // the garage's customization, when built

    // Hands every manager the others it works with; call once all are built.
    void Connect() const;
    // Hands the parts of a level object (its car and enemies) what they work with.
    void EquipLevel(GameObject& level) const;

private:
    // The garage: the customization with its cars and the carousel, and the level selection's buttons.
    void ConnectCustomization(CustomizationManager& shop) const;
    void ConnectGarage(GarageManager& shown) const;
    void ConnectLevelSelection(SelectedLevelManager& selection) const;
    // The save keepers: what each tells the game around it.
    void ConnectWallet(PlayerWallet& kept) const;
    void ConnectCarRecords(CarRecords& kept) const;
    void ConnectProgress(LevelProgress& kept) const;
    // The level screen's panels and the hint panel.
    void ConnectGame(GameManager& run) const;
    // The screen navigation: the run, the records it reads and the screens above it.
    void ConnectNavigation(ScreenManager& navigation) const;
    // The advertisements: the run and the records a reward changes.
    void ConnectAdverts(AdManager& adverts) const;
    // The end of a level: the run, the records it writes and the ways on.
    void ConnectOutcome(LevelEnd& end) const;
};

}  // namespace mr
