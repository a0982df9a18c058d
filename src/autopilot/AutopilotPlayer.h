#pragma once
// The game playing itself, through the pointer events a player's fingers
// make: it taps through the loading and main menus, picks the next level,
// drives it with the joystick, dismisses the first level's hints, goes on to
// the next level after a win, retries after a loss, and buys fuel in the
// garage with tokens when the tank runs low between levels.
#include <string>

#include "engine/math/Math.h"

#include "autopilot/AutopilotJournal.h"
#include "autopilot/Finger.h"
#include "autopilot/LevelDriver.h"
#include "autopilot/SceneIndex.h"

namespace mr {

class GameSession;
class LevelManager;
class Scene;

class AutopilotPlayer {
public:
    float refuelBelow = 0.45f;   // buy fuel before a level when the tank is below this share
    float refuelTo = 0.75f;      // and buy until it holds this share (or the tokens run out)
    int onlyLevel = -1;          // play just this level index once, then stand still (-1: play on)
    int waitFrames = 8;          // frames between two taps on menus (animations run meanwhile)
    bool driveOnly = false;      // only drive and dismiss hints; the menus are left alone
    AutopilotJournal journal;    // what happened

    // One frame of play on the active scene, before it steps (or from a behaviour in it).
    void Step(Scene& scene);
    // True once `onlyLevel` has been played, or every level is complete.
    bool finished() const { return done; }
    // The managers of the scene last played (nullptr before the main scene).
    const GameSession* gameSession() const { return session; }
    // What the autopilot is doing, in a word ("menu", "drive", "garage", ...).
    const std::string& phase() const { return doing; }

    LevelDriver driver;          // the driving in a level

private:
    void StepLevelScreen(Scene& scene, LevelManager& level);   // on the level screen
    void StepMenus(Scene& scene);                              // on the menu screens
    void StepGarage(Scene& scene);                             // buying fuel
    void BeginRun(const LevelManager& level);                  // the level is in play again: a new run or a continued one
    bool AskTimeContinue(Scene& scene, const LevelManager& level);   // after a time-out near the end: more time
    void Ask(Scene& scene, const std::string& button, ContinueUse::Kind kind);   // taps a continue's button
    void Record(const LevelManager& level);                    // a finished run into the journal
    bool TapWhenReady(Scene& scene, const std::string& name);  // a tap, once the last one has settled
    bool AnswerOnce(Scene& scene, const std::string& name);    // a tap that leads on: not repeated until the screen moves
    bool LevelScreenShown();                                   // the level screen "GameLevel" is up
    int NextLevelToPlay() const;                               // the first level not yet complete
    bool NeedsFuel() const;                                    // the current car's tank is low
    bool CanBuyFuel() const;                                   // tokens enough and the tank not full
    void SwipeToward(Scene& scene, Vec2 buttonCentre);         // slides the level list toward a button
    void FindSession(const Scene& scene);                      // the managers of the scene being played
    int Tokens() const;                                        // the wallet's tokens (0 before a session)

    SceneIndex index;            // the scene's objects by name
    const GameSession* session = nullptr;   // the managers of the scene played
    long sessionOf = -1;         // the serial of the scene it was found in
    Finger finger;               // taps buttons
    std::string doing = "start"; // the phase
    int cooldown = 0;            // frames until the next tap
    bool inRun = false;          // a level run is being played
    bool recorded = false;       // its outcome is in the journal
    bool wantGarage = false;     // go to the garage before the next level
    bool done = false;           // nothing more to play
    int runFrames = 0;           // frames of the run so far
    float fuelAtStart = 0;       // the tank when the run began
    bool answered = false;       // a tap that leads on has been given and the screen has not moved yet
    int answeredFrames = 0;      // frames since it was given
    bool fruitless = false;      // such a tap led nowhere on this screen (an offer that did not come)
    bool wasOnLevel = false;     // the level screen was up at the last step
    int tokensSeen = 0;          // the wallet during the run, before any win paid
    int garageTokens = -1;       // the wallet at the last garage frame (-1: not there)
    float garageFuel = 0;        // the tank at the last garage frame
    int swipeFrames = 0;         // frames until the swipe's finger lifts
    Vec2 swipeAt;                // where the swipe's finger is
    int swipeSign = 1;           // which way a swipe goes for a button below the screen
    float lastSwipeOff = -1;     // how far off the screen the button was at the last swipe
    bool continueAsked = false;  // a continue's button was tapped and its run has not come yet
    ContinueUse asked;           // that continue
    int tokensBeforeAsking = 0;  // the wallet when it was tapped
    bool continuedRun = false;   // the run in play went on after a time-out's continue
};

}  // namespace mr
