// An offer priced in tokens: greyed while the balance falls short, and a tap it
// refuses says for a moment how many tokens are lacking, with the refused buzz.
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "garage/TokenOffer.h"
#include "save/PlayerWallet.h"

namespace mr {
namespace {

// Runs a TokenOffer against a wallet and a price that the tests change at will, and checks what it
// reports, draws and sounds. SetUp wires the offer to the fixture's members, so a test sets price
// or wallet->tokensCount, moves the clock with Frame and then reads the balance text and the
// body's colour. The clock is reset before anything is built, because the refusal message is timed
// against it.
class TokenOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        GameObject& store = records.CreateObject("Wallet");
        wallet = &store.AddComponent<PlayerWallet>();
        GameObject& button = scene.CreateObject("Offer");
        offer = &button.AddComponent<TokenOffer>();
        offer->wallet = wallet;
        // The price is read through the fixture, so a test can change it between frames without
        // wiring the offer again.
        offer->price = [this] { return price; };
        offer->body = &button.AddComponent<UIImage>();
        offer->usable = kUsable;
        offer->balance = &scene.CreateObject("Balance").AddComponent<UIText>();
        scene.Begin();
    }
    // Time moves before the scene runs, so the offer draws for the moment at the end of the step.
    void Frame(float seconds) {
        Time::Advance(seconds);
        scene.Frame();
    }

    static constexpr Color kUsable{0.1f, 0.9f, 0.2f, 1};
    Scene records{"Records"};   // never started: the wallet is neither loaded nor saved
    Scene scene{"Main"};
    PlayerWallet* wallet = nullptr;
    TokenOffer* offer = nullptr;
    int price = 0;
};

TEST_F(TokenOfferTest, TheOfferIsGreyedWhileTheBalanceFallsShort) {
    struct Case { int price, tokens, missing; };
    // The lack stops at zero: 50 for 49 tokens lacks 1, 50 for 80 lacks nothing, and neither does
    // a price of -5 with an empty wallet.
    const Case cases[] = {{50, 0, 50}, {50, 49, 1}, {50, 50, 0}, {50, 80, 0}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        price = c.price;
        wallet->tokensCount = c.tokens;
        Frame(0.1f);
        EXPECT_EQ(offer->Missing(), c.missing) << c.price << " for " << c.tokens;
        EXPECT_EQ(offer->body->color, c.missing ? offer->unavailable : kUsable) << c.price << " for " << c.tokens;
        EXPECT_EQ(offer->balance->text, "You have " + std::to_string(c.tokens) + " tokens");
    }
    offer->price = nullptr;
    EXPECT_EQ(offer->Missing(), 0) << "no price: nothing to pay";
    // A price is put back first, so the 0 below comes from the absent wallet alone.
    offer->price = [] { return 10; };
    offer->wallet = nullptr;
    EXPECT_EQ(offer->Missing(), 0) << "no wallet: nothing refused";
}

TEST_F(TokenOfferTest, ARefusedTapSaysWhatIsLackingForAMomentAndBuzzes) {
    GameObject& sounds = scene.CreateObject("Sounds");
    auto& cues = sounds.AddComponent<SoundManager>();
    cues.cueSource = &sounds.AddComponent<AudioSource>();
    // Each cue gets a clip of its own, so the clip's pointer tells which cue was played.
    for (int i = 0; i < int(SoundManager::Cue::Count); ++i) cues.cues.push_back(std::make_shared<AudioClip>());
    offer->sounds = &cues;
    // Empties the shared list, so the single sound counted below belongs to the tap.
    AudioSource::DrainOneShots();
    price = 120;
    wallet->tokensCount = 100;
    EXPECT_TRUE(offer->Refused());
    const std::vector<AudioSource::OneShot> buzz = AudioSource::DrainOneShots();
    ASSERT_EQ(buzz.size(), 1u);
    EXPECT_EQ(buzz[0].clip, cues.cues[size_t(SoundManager::Cue::Refused)]);
    Frame(0.1f);
    EXPECT_EQ(offer->balance->text, "20 more tokens needed");
    // With the 0.1 s already run this stops 0.2 s short of the limit; the next 0.3 s goes 0.1 s
    // past it.
    Frame(TokenOffer::kToldSeconds - 0.3f);
    EXPECT_EQ(offer->balance->text, "20 more tokens needed") << "still told";
    Frame(0.3f);
    EXPECT_EQ(offer->balance->text, "You have 100 tokens") << "the balance back after the moment";

    wallet->tokensCount = 120;
    EXPECT_FALSE(offer->Refused()) << "a tap that can be paid is not refused";
    EXPECT_TRUE(AudioSource::DrainOneShots().empty());
    Frame(0.1f);
    EXPECT_EQ(offer->balance->text, "You have 120 tokens");
}

}  // namespace
}  // namespace mr
