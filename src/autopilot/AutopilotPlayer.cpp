#include "autopilot/AutopilotPlayer.h"

#include <algorithm>
#include <cmath>

#include "garage/GarageManager.h"
#include "play/LevelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Screen.h"
#include "save/CarRecords.h"
#include "save/LevelProgress.h"
#include "save/PlayerSettings.h"
#include "save/PlayerWallet.h"
#include "ads/AdManager.h"
#include "scenes/GameSession.h"

namespace mr {

namespace {

constexpr int kSwipePointer = 9;  // the finger that swipes the level list

// The tokens the garage takes for a quarter of the tank (-1 before the garage is built).
int FuelPrice(const GameSession& session) { return session.garage ? session.garage->fuelPrice : -1; }

// True when the run has ended, one way or another.
bool Ended(StatusCurrentLevel s) {
    return s == StatusCurrentLevel::win || s == StatusCurrentLevel::nullTime || s == StatusCurrentLevel::nullFuel ||
           s == StatusCurrentLevel::collisionEnemy;
}

// The car being driven, or nullptr before the records are there.
const CarRecord* CurrentCar(const GameSession& session) {
    CarRecords* records = session.cars;
    if (!records || records->currentCar < 0 || size_t(records->currentCar) >= records->cars.size()) return nullptr;
    return &records->cars[size_t(records->currentCar)];
}

// The centre of an object's rectangle on the screen is on the screen.
bool OnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= float(Screen::width) && p.y <= float(Screen::height); }

}  // namespace

int AutopilotJournal::WinsOf(int level) const {
    int n = 0;
    for (const LevelOutcome& r : runs)
        if (r.level == level && r.result == StatusCurrentLevel::win) ++n;
    return n;
}

int AutopilotPlayer::NextLevelToPlay() const {
    if (onlyLevel >= 0) return onlyLevel;
    LevelProgress* progress = session ? session->progress : nullptr;
    if (!progress) return 0;
    for (size_t i = 0; i < progress->statusLevelComply.size(); ++i)
        if (!progress->statusLevelComply[i]) return int(i);
    return -1;
}

bool AutopilotPlayer::NeedsFuel() const {
    const CarRecord* car = session ? CurrentCar(*session) : nullptr;
    return car && car->fuelCount < refuelBelow * car->maxCountFuel;
}

bool AutopilotPlayer::CanBuyFuel() const {
    const CarRecord* car = session ? CurrentCar(*session) : nullptr;
    return car && FuelPrice(*session) >= 0 && session->wallet->tokensCount >= FuelPrice(*session) &&
           car->fuelCount < car->maxCountFuel;
}

bool AutopilotPlayer::TapWhenReady(Scene& scene, const std::string& name) {
    if (cooldown > 0 || finger.busy()) return false;
    if (!finger.Tap(scene, index.Shown(name))) return false;
    // The cooldown starts only after the finger took the tap, so a refused tap can be tried again
    // on the next frame.
    cooldown = waitFrames;
    return true;
}

void AutopilotPlayer::Step(Scene& scene) {
    index.Begin(scene);
    FindSession(scene);
    finger.Step(scene);
    if (cooldown > 0) --cooldown;
    if (swipeFrames > 0 && --swipeFrames == 0) scene.pointers().Release(kSwipePointer, swipeAt);
    if (done) {
        driver.Release(scene);
        return;
    }
    // A tap that led nowhere (missed, or refused by the game) may be tried again after a while.
    if (answered && ++answeredFrames > 600) {
        answered = false;
        fruitless = true;
    }
    LevelManager* level = session ? session->level : nullptr;
    const bool onLevel = level && LevelScreenShown();
    if (onLevel != wasOnLevel) answered = fruitless = false;
    wasOnLevel = onLevel;
    if (onLevel) {
        garageTokens = -1;
        StepLevelScreen(scene, *level);
        return;
    }
    driver.Release(scene);
    if (!driveOnly) StepMenus(scene);
}

void AutopilotPlayer::FindSession(const Scene& scene) {
    if (sessionOf == scene.serial()) return;
    sessionOf = scene.serial();
    GameObject* holder = scene.Find("Session");
    session = holder ? holder->GetComponent<GameSession>() : nullptr;
}

int AutopilotPlayer::Tokens() const { return session ? session->wallet->tokensCount : 0; }

bool AutopilotPlayer::LevelScreenShown() { return index.AnyActive("GameLevel"); }

bool AutopilotPlayer::AnswerOnce(Scene& scene, const std::string& name) {
    if (answered || !TapWhenReady(scene, name)) return false;
    answered = true;
    answeredFrames = 0;
    return true;
}

void AutopilotPlayer::Record(const LevelManager& level) {
    LevelOutcome out;
    out.level = level.currentLevel;
    out.result = level.statusCurrentLevel;
    out.timeLeft = level.timeCount;
    out.fuelLeft = level.fuelCount;
    out.fuelAtStart = fuelAtStart;
    out.maxFuel = level.maxFuelCount;
    out.points = level.countPoints;
    out.flagsCollected = level.countCollectFlags;
    out.flagsPlaced = level.maxCountFlagInLevel;
    out.seconds = float(runFrames) / 60.f;
    out.tokensAfter = Tokens();
    out.continued = continuedRun;
    if (out.result == StatusCurrentLevel::win) {
        out.tokensPaid = out.tokensAfter - tokensSeen;
        journal.tokensPaidByWins += out.tokensPaid;
    }
    journal.runs.push_back(out);
    if (journal.onOutcome) journal.onOutcome(out);
    if (onlyLevel >= 0) done = true;
}

void AutopilotPlayer::StepLevelScreen(Scene& scene, LevelManager& level) {
    const StatusCurrentLevel status = level.statusCurrentLevel;
    // A hint of the first level: wait for its prompt, then tap it away.
    if (index.Shown("TutorialContinueButton")) {
        doing = "hint";
        TapWhenReady(scene, "TutorialContinueButton");
        return;
    }
    if (status == StatusCurrentLevel::process) {
        doing = "drive";
        answered = false;
        if (!inRun) BeginRun(level);
        ++runFrames;
        tokensSeen = Tokens();
        GameObject* stick = index.Shown("Joystick");
        if (stick) driver.Step(scene, level, *stick->GetComponent<RectTransform>());
        return;
    }
    if (status == StatusCurrentLevel::pause) {
        driver.Release(scene);
        TapWhenReady(scene, "ContinueButton");
        return;
    }
    if (!Ended(status)) return;
    driver.Release(scene);
    if (driveOnly) return;
    if (inRun && !recorded) {
        recorded = true;
        inRun = false;
        Record(level);
        if (done) return;
    }
    if (status == StatusCurrentLevel::win) {
        doing = "won";
        const bool lastLevel = NextLevelToPlay() < 0;
        if ((NeedsFuel() && CanBuyFuel()) || lastLevel) {
            wantGarage = !lastLevel;
            if (index.Shown("NextLevelButton") || lastLevel) AnswerOnce(scene, "WinMenuButton");
            return;
        }
        AnswerOnce(scene, "NextLevelButton");
        return;
    }
    doing = "lost";
    if (status == StatusCurrentLevel::nullTime && AskTimeContinue(scene, level)) return;
    // No lives after a crash: the video that restarts with a life, as a player would.
    // (A video that did not come, or that the game no longer offers, leaves the menu button.)
    if (status == StatusCurrentLevel::collisionEnemy && index.Shown("RestartAdButton") && !fruitless) {
        Ask(scene, "RestartAdButton", ContinueUse::Kind::RestartVideo);
        return;
    }
    // An empty tank with too few tokens for the garage: the fuel video.
    if (status == StatusCurrentLevel::nullFuel && !CanBuyFuel() && index.Shown("FuelAdButton")) {
        if (journal.dryLevel < 0) journal.dryLevel = level.currentLevel;
        Ask(scene, "FuelAdButton", ContinueUse::Kind::FuelVideo);
        return;
    }
    wantGarage = NeedsFuel() && CanBuyFuel();
    AnswerOnce(scene, "GameOverMenuButton");
}

void AutopilotPlayer::BeginRun(const LevelManager& level) {
    inRun = true;
    recorded = false;
    const bool timeContinue = continueAsked && (asked.kind == ContinueUse::Kind::TimeForTokens ||
                                                asked.kind == ContinueUse::Kind::TimeVideo);
    if (continueAsked) {
        asked.tokens = std::max(0, tokensBeforeAsking - Tokens());
        journal.continues.push_back(asked);
        continueAsked = false;
    }
    continuedRun = timeContinue;
    // More time goes on with the same run: the same road, the same person, the thumb put back.
    if (timeContinue) return;
    runFrames = 0;
    fuelAtStart = level.fuelCount;
    // A person trying a level again remembers the enemy rounds watched in the tries before; a new level forgets them.
    const bool sameLevel = !journal.runs.empty() && journal.runs.back().level == level.currentLevel;
    if (!sameLevel) driver.sight.ForgetRounds();
    driver.sight.radar = session && session->settings && session->settings->choices.radar;
    driver.Reset();
}

bool AutopilotPlayer::AskTimeContinue(Scene& scene, const LevelManager& level) {
    // Worth more time only near the end: the last flag or the parking left.
    if (fruitless || level.maxCountFlagInLevel - level.countCollectFlags > 1) return false;
    // Tokens when they leave a quarter tank's price in hand (a player saves for fuel), else the video.
    const int price = session && session->ads ? session->ads->NextContinuePrice() : -1;
    const int reserve = session ? std::max(FuelPrice(*session), 0) : 0;
    if (price >= 0 && Tokens() >= price + reserve && index.Shown("ContinueForTokensButton")) {
        Ask(scene, "ContinueForTokensButton", ContinueUse::Kind::TimeForTokens);
        return true;
    }
    if (!index.Shown("MoreTimeAdButton")) return false;
    Ask(scene, "MoreTimeAdButton", ContinueUse::Kind::TimeVideo);
    return true;
}

void AutopilotPlayer::Ask(Scene& scene, const std::string& button, ContinueUse::Kind kind) {
    const int tokens = Tokens();
    if (!AnswerOnce(scene, button)) return;
    continueAsked = true;
    asked = {session && session->level ? session->level->currentLevel : 0, kind, 0};
    tokensBeforeAsking = tokens;
}

void AutopilotPlayer::StepMenus(Scene& scene) {
    inRun = false;
    continueAsked = false;   // a continue not given: the menus were reached instead
    if (!index.Shown("GarageBackButton")) garageTokens = -1;
    if (index.Shown("TapToStart")) {
        doing = "loading";
        TapWhenReady(scene, "TapToStart");
        return;
    }
    if (index.Shown("GarageBackButton")) {
        StepGarage(scene);
        return;
    }
    if (index.Shown("HowToPlayBackButton")) {
        TapWhenReady(scene, "HowToPlayBackButton");
        return;
    }
    const int next = NextLevelToPlay();
    if (next < 0) {
        doing = "finished";
        done = true;
        return;
    }
    if (wantGarage && !CanBuyFuel()) wantGarage = false;
    if (index.Shown("PlayButton")) {
        doing = "menu";
        if (wantGarage) TapWhenReady(scene, "GarageButton");
        else TapWhenReady(scene, "PlayButton");
        return;
    }
    if (index.Shown("Level1")) {
        doing = "levels";
        if (wantGarage) {
            TapWhenReady(scene, "LevelSelectBackButton");
            return;
        }
        // Out of lives: the video that gives one, as the level selection offers.
        if (session && session->wallet->livesCount <= 0 && index.Shown("LifeAdButton")) {
            if (AnswerOnce(scene, "LifeAdButton"))
                journal.continues.push_back({next, ContinueUse::Kind::LifeVideo, 0});
            return;
        }
        const std::string name = "Level" + std::to_string(next + 1);
        GameObject* button = index.Shown(name);
        if (!button) return;
        const Vec2 centre = button->GetComponent<RectTransform>()->ScreenCentre();
        if (OnScreen(centre) && AnswerOnce(scene, name)) return;
        if (!OnScreen(centre)) SwipeToward(scene, centre);
    }
}

void AutopilotPlayer::SwipeToward(Scene& scene, Vec2 buttonCentre) {
    if (cooldown > 0 || swipeFrames > 0) return;
    GameObject* pages = index.Shown("LevelPages");
    if (!pages) return;
    // A swipe that took the button farther away is done the other way next time.
    const float off = buttonCentre.y < 0 ? -buttonCentre.y : buttonCentre.y - float(Screen::height);
    // On a screen 1080 high, a centre at y 1300 is 220 off. If it was 200 off at the last swipe,
    // the direction flips; an unchanged distance flips it too.
    if (lastSwipeOff >= 0 && off >= lastSwipeOff) swipeSign = -swipeSign;
    lastSwipeOff = off;
    // The swipe starts on the list's background, between the buttons: a press on a button starts its level.
    const float way = (buttonCentre.y < 0 ? -1.f : 1.f) * float(swipeSign) * float(Screen::height) * 0.25f;
    // Tries an 11 by 11 grid, row by row, and takes the first point where the list itself is hit
    // and the swipe's end, a quarter of the screen height away, is still on the screen.
    Vec2 start;
    bool found = false;
    for (int row = 1; row < 12 && !found; ++row)
        for (int column = 1; column < 12 && !found; ++column) {
            const Vec2 p{float(Screen::width) * float(column) / 12, float(Screen::height) * float(row) / 12};
            const Vec2 end = p + Vec2{0, way};
            found = PointerRouter::HitTest(scene, p) == pages && OnScreen(end);
            if (found) start = p;
        }
    if (!found) return;
    scene.pointers().Press(kSwipePointer, start);
    swipeAt = start + Vec2{0, way};
    scene.pointers().Move(kSwipePointer, swipeAt);
    // Step lifts the finger on the third frame from now. The cooldown also holds back taps while
    // the list moves.
    swipeFrames = 3;
    cooldown = 40;
}

void AutopilotPlayer::StepGarage(Scene& scene) {
    doing = "garage";
    if (!session) return;
    const CarRecord* car = CurrentCar(*session);
    const int tokens = Tokens();
    if (car && garageTokens >= 0 && tokens == garageTokens - FuelPrice(*session) && car->fuelCount > garageFuel) {
        ++journal.fuelPurchases;
        journal.tokensSpentOnFuel += FuelPrice(*session);
        journal.fuelBoughtBefore.push_back(NextLevelToPlay());
    }
    garageTokens = tokens;
    garageFuel = car ? car->fuelCount : 0;
    if (index.Shown("BuyFuelButton") && index.Shown("StartLevelButton")) {
        if (car && car->fuelCount < refuelTo * car->maxCountFuel && CanBuyFuel()) {
            TapWhenReady(scene, "BuyFuelButton");
            return;
        }
        if (car && car->fuelCount <= 0 && journal.dryLevel < 0) journal.dryLevel = NextLevelToPlay();
        wantGarage = false;
        TapWhenReady(scene, "StartLevelButton");
        return;
    }
    if (!wantGarage && !NeedsFuel()) {
        TapWhenReady(scene, "GarageBackButton");
        return;
    }
    TapWhenReady(scene, "PlayCarButton");
}

}  // namespace mr
