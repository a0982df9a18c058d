// Saved values that parse but cannot be right are brought into range on load:
// each change is one log line, the original file is kept aside, and the
// repaired values are what the game plays with and writes back.
#include "SaveFixture.h"

namespace mr::test {
namespace {

class RangeCheckTest : public SaveFixture {
protected:
    // The trace's log lines that report a value brought into range.
    int RepairLines() const {
        std::istringstream lines(trace.str());
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            Json j = Json::parse(line);
            n += j["ev"] == "log" && j.value("text", "").find("out of range") != std::string::npos;
        }
        return n;
    }
    // Starts the keepers in a scene of their own on `file` = `text`, configured as the game's content does.
    void Load(const std::string& file, const std::string& text) {
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Storage::SetDataDirectory(dir.string()));
        WriteFile(file, text);
        trace.str("");
        own = std::make_unique<Scene>("Main");
        wallet = &own->CreateObject("PlayerWallet").AddComponent<PlayerWallet>();
        wallet->livesCount = 5;
        wallet->maxLivesCount = 5;
        wallet->tokensCount = 250;
        records = &own->CreateObject("CarRecords").AddComponent<CarRecords>();
        for (CarRecord& car : records->cars) car.fuelCount = car.maxCountFuel = 60;
        own->Begin();
        Time::Advance(1.f / 60);
        own->Frame();
    }
    std::unique_ptr<Scene> own;        // the keepers' scene
    PlayerWallet* wallet = nullptr;       // the loaded wallet
    CarRecords* records = nullptr;    // the loaded car records
};

TEST_F(RangeCheckTest, TheWalletsTokensLivesAndCapacityAreBroughtIntoRange) {
    struct Case {
        const char* file;
        int tokens, lives, maxLives;   // as loaded
        int changes;                   // log lines
    };
    const Case cases[] = {
        {"{\"tokensCount\":-40,\"livesCount\":3,\"maxLivesCount\":5}", 0, 3, 5, 1},
        {"{\"tokensCount\":10,\"livesCount\":0,\"maxLivesCount\":0}", 10, 0, 5, 1},
        {"{\"tokensCount\":10,\"livesCount\":-2,\"maxLivesCount\":9}", 10, 0, 5, 2},
        {"{\"tokensCount\":10,\"livesCount\":6,\"maxLivesCount\":4}", 10, 4, 4, 1},
        {"{\"tokensCount\":2147483647,\"livesCount\":6,\"maxLivesCount\":6}", PlayerWallet::maxTokens, 6, 6, 1},
        {"{\"tokensCount\":0,\"livesCount\":0,\"maxLivesCount\":1}", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Load(PlayerWallet::fileName, c.file);
        EXPECT_EQ(wallet->tokensCount, c.tokens);
        EXPECT_EQ(wallet->livesCount, c.lives);
        EXPECT_EQ(wallet->maxLivesCount, c.maxLives);
        EXPECT_EQ(RepairLines(), c.changes) << trace.str();
        EXPECT_EQ(ReadFile("DataTokens.json.unreadable"), c.changes ? c.file : "<missing>");
        const Json saved = Json::parse(ReadFile(PlayerWallet::fileName));
        EXPECT_EQ(saved["tokensCount"], c.tokens);
        EXPECT_EQ(saved["maxLivesCount"], c.maxLives);
    }
}

TEST_F(RangeCheckTest, TanksFuelAndIndexesOfTheCarRecordsAreBroughtIntoRange) {
    struct Case {
        const char* file;
        float fuel, tank;   // car 0 as loaded
        int currentCar;
        int changes;
    };
    const Case cases[] = {
        {"{\"cars\":[{\"fuelCount\":-20,\"maxCountFuel\":0}]}", 0, 60, 0, 2},
        {"{\"cars\":[{\"fuelCount\":90,\"maxCountFuel\":80}]}", 80, 80, 0, 1},
        {"{\"cars\":[{\"fuelCount\":1e30,\"maxCountFuel\":80}]}", 80, 80, 0, 1},
        {"{\"cars\":[{\"fuelCount\":18446744073709551615,\"maxCountFuel\":80}]}", 80, 80, 0, 1},
        {"{\"cars\":[{\"fuelCount\":10,\"maxCountFuel\":-5}],\"currentCar\":25}", 10, 60, 0, 2},
        {"{\"cars\":[{\"fuelCount\":10,\"maxCountFuel\":80}],\"currentCar\":3}", 10, 80, 3, 0},
        {"{\"cars\":[{\"fuelCount\":0.5,\"maxCountFuel\":0.5}]}", 0.5f, 0.5f, 0, 0},   // a small tank is a tank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Load(CarRecords::fileName, c.file);
        EXPECT_FLOAT_EQ(records->cars[0].fuelCount, c.fuel);
        EXPECT_FLOAT_EQ(records->cars[0].maxCountFuel, c.tank);
        EXPECT_EQ(records->currentCar, c.currentCar);
        EXPECT_EQ(RepairLines(), c.changes) << trace.str();
        EXPECT_EQ(ReadFile("Data.json.unreadable"), c.changes ? c.file : "<missing>");
        EXPECT_FLOAT_EQ(Json::parse(ReadFile(CarRecords::fileName))["cars"][0]["fuelCount"].get<float>(), c.fuel);
    }
}

}  // namespace
}  // namespace mr::test
