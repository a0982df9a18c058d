// A game killed at any moment of a purchase (a car, fuel, a colour, a plate, a horn) leaves the tokens and the
// thing bought together: after the next start the files hold the state before the purchase or the state after,
// never the tokens paid without the thing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "GarageFixture.h"
#include "save/SaveBatch.h"

namespace mr::test {
namespace {

enum Kind { kCar, kFuel, kColour, kPlate, kHorn, kKinds };
const char* const kKindNames[] = {"car", "fuel", "colour", "plate", "horn"};
constexpr int kPrices[] = {1500, 250, 1000, 777, 220};   // as the fixture sets them up

// The balance each purchase starts from: far enough apart that no price blurs two of them.
int BalanceBefore(int n) { return 100000 + 10000 * (n % 1000); }

// Whether the car records hold the thing that a purchase of `kind` buys for car 1.
bool Bought(const Json& records, Kind kind) {
    const Json& car = records["cars"][1];
    switch (kind) {
        case kCar: return car["statusCar"] == true;
        case kFuel: return car["fuelCount"].get<float>() > 0;
        case kColour: return car["Colors"][1] == true;
        case kPlate: return records["LicensePlate"][1] == true;
        case kHorn: return car["horns"][1] == true;
        default: return false;
    }
}

class PurchaseKillTest : public GarageFixture {
protected:
    // Saves the state purchase `n` starts from: car 1 owned (but for a car purchase) with an empty tank, nothing
    // of the customization bought, and its own balance.
    void SaveStartOf(int n, Kind kind) {
        SaveBatch together;
        wallet->tokensCount = BalanceBefore(n);
        CarRecord& car = Car(1);
        car.statusCar = kind != kCar;
        car.fuelCount = 0;
        car.Colors.assign(CarRecords::colorCount, false);
        car.Colors[0] = true;
        car.currentColor = 0;
        car.horns.assign(CarRecords::hornCount, false);
        records->LicensePlate = {true, false, false};
        records->currentLicensePlate = records->currentHorn = 0;
        custom->currentIndexColor = custom->currentIndexLicensePlate = custom->currentIndexHorn = 0;
        cars[1]->GetComponent<CarModelParts>()->Dress(0, false, false);   // the car object shows the colour its record has
        for (size_t p = 0; p < plates.size(); ++p) plates[p]->SetActive(p == 0);
        wallet->Saved();
        records->Saved();
    }

    // Buys as the player's last tap does.
    void Buy(Kind kind) {
        if (kind == kCar) return garage->ConfirmCarPurchase();
        if (kind == kFuel) return garage->BuyMoreFuelForCurrentCar();
        custom->OpenCustomization();
        if (kind == kColour) custom->RightColor();
        if (kind == kPlate) custom->RightLicensePlate();
        if (kind == kHorn) custom->RightHorn();
        custom->BuyItemsForCurrentCar();
    }

    // The child: for ever from purchase `first` on, saves a purchase's start, announces it on `fd`, and buys.
    [[noreturn]] void BuyForEver(int fd, int first) {
        Trace::Enable(nullptr);
        ::alarm(30);   // never outlives a stuck test
        for (int n = first;; ++n) {
            const Kind kind = Kind(n % kKinds);
            SaveStartOf(n, kind);
            if (::write(fd, &n, sizeof n) != sizeof n) ::_exit(3);
            Buy(kind);
            if (wallet->tokensCount != BalanceBefore(n) - kPrices[kind]) ::_exit(4);   // the purchase did not happen
            Step(2);   // the panels settle before the next purchase, as between a player's taps
        }
    }

    // Whether the folder holds the journal of purchase `last` or a neighbour: the kill came after it was written
    // and before all of its files were.
    bool JournalOfAPurchase(int last) const {
        std::ifstream in(dir / SaveBatch::fileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json journal;
        if (!in || !ParseJson(text.str(), journal)) return false;
        for (const Json& save : journal["saves"]) {
            if (save["file"] != "DataTokens.json") continue;
            const int paid = Json::parse(save["text"].get<std::string>())["tokensCount"].get<int>();
            for (int n = std::max(0, last - 1); n <= last + 1; ++n)
                if (paid == BalanceBefore(n) - kPrices[n % kKinds]) return true;
        }
        return false;
    }

    // Starts a wallet and car records of their own over the folder, as the next start of the game does, and
    // gives back the two files as that start left them.
    std::pair<Json, Json> Restart() {
        Scene next("Main");
        next.CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        next.CreateObject("CarRecords").AddComponent<CarRecords>();
        next.Begin();
        Time::Advance(1.f / 60);
        next.Frame();
        return {Saved("DataTokens.json"), Saved("Data.json")};
    }
};

TEST_F(PurchaseKillTest, EveryKindOfPurchaseKilledAtAnyMomentLeavesTheStateBeforeOrAfterIt) {
    CentreCar(1);   // the car with the "1 500" price
    constexpr int kills = 300;
    std::mt19937 rng(20270102);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int midPurchase = 0, before = 0, after = 0, lost = 0, unpaid = 0;
    int landedOn[kKinds] = {};   // kills by the kind of the purchase announced last
    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            BuyForEver(pipeFds[1], run);   // each run begins with the next kind of purchase
        }
        ::close(pipeFds[1]);
        int announced = -1, last = -1;
        ASSERT_EQ(::read(pipeFds[0], &announced, sizeof announced), ssize_t(sizeof announced));
        ::usleep(useconds_t(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;
        for (last = announced; ::read(pipeFds[0], &announced, sizeof announced) == sizeof announced;) last = announced;
        ::close(pipeFds[0]);
        midPurchase += JournalOfAPurchase(last);
        ++landedOn[last % kKinds];

        const auto [tokensFile, recordsFile] = Restart();
        const int tokens = tokensFile["tokensCount"].get<int>();
        bool known = false;
        for (int n = std::max(run, last - 1); n <= last + 1 && !known; ++n) {   // the purchase announced or a neighbour
            const Kind kind = Kind(n % kKinds);
            const bool bought = Bought(recordsFile, kind);
            if (tokens == BalanceBefore(n)) {
                known = true;
                bought ? ++unpaid : ++before;
            } else if (tokens == BalanceBefore(n) - kPrices[kind]) {
                known = true;
                bought ? ++after : ++lost;
                if (!bought) ADD_FAILURE() << kKindNames[kind] << " paid for and not bought";
            }
        }
        EXPECT_TRUE(known) << "a balance of no purchase near the last one: " << tokens;
        EXPECT_FALSE(std::filesystem::exists(dir / SaveBatch::fileName)) << "the start completed the purchase";
    }
    std::cout << "[ figures  ] " << kills << " kills; landed mid-purchase (its journal written, its files not all): "
              << midPurchase << "; state before a purchase: " << before << ", after it: " << after
              << "; tokens lost without the thing bought: " << lost << "; things got without paying: " << unpaid << "\n";
    std::cout << "[ figures  ] kills by the purchase announced last:";
    for (int k = 0; k < kKinds; ++k) std::cout << " " << kKindNames[k] << " " << landedOn[k];
    std::cout << "\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(unpaid, 0);
    EXPECT_EQ(before + after, kills);
}

}  // namespace
}  // namespace mr::test
