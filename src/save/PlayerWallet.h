#pragma once
// The wallet: tokens, lives and the first-time flags, kept in DataTokens.json.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveKeeper.h"
#include "save/WalletRecord.h"

namespace mr {

// The player's balance of tokens and lives and the hints already shown; saved whole after every change.
class PlayerWallet : public Cloneable<PlayerWallet, Behaviour>, public SaveKeeper, public WalletRecord {
public:
    PlayerWallet();

    // A balance brought into [0, maxTokens].
    static int Saturated(long long tokens);

    // What the wallet tells the game around it; nothing when kept alone.
    std::function<void(int tokens)> tokensShown = [](int) {};            // the balance to show
    std::function<void(char kind, int lives)> livesChanged = [](char, int) {};   // after a change of lives
    std::function<void()> started = [] {};                               // the game's start-up, once loaded

    // The file name joined to the data directory.
    static constexpr const char* fileName = "DataTokens.json";

    // The stored record as the file holds it.
    Json ToJson() const override;
    // Adds ('+') or takes ('-') `count` lives (any other kind changes nothing), saves, then tells the game.
    void ChangeLives(char kind, int count);
    // Resets the wallet to the game's first-run state, writes it and refreshes the displays.
    void WriteFirstRun();

protected:
    // Loads or writes the first-run file, then starts the game and refreshes the lives.
    void Start() override;

    // Reads the file's record, brings it into range and takes it over; false when it is unusable.
    bool Take(const Json& file, SaveRepair& repair) override;

private:
    WalletRecord firstRun;   // the wallet as set up with the scene, before any file was read
};

}  // namespace mr
