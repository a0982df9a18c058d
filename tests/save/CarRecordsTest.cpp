// The car records' file: first run, round trip, dressing the garage, short and odd files.
#include <cmath>
#include <functional>

#include "support/CarObject.h"
#include "SaveFixture.h"
#include "garage/CustomizationManager.h"

namespace mr::test {
namespace {

// A garage car object: `variants` colour variants, each with windows (normal, darkened) and a spoiler.
CarModelParts& MakeCar(Scene& scene, const std::string& name, int variants) {
    return AddColorVariants(scene.CreateObject(name), variants);
}

class CarRecordsTest : public SaveFixture {
protected:
    // Records as the scene configures them: car 0 owned with 19.8 of 60 s of fuel, the others 30 of 40.
    CarRecords& AddRecords(Scene& where) {
        // The values set here are the configured ones a start falls back on. The expected texts
        // and several cases below repeat them (19.8 of 60, 30 of 40), so a change here must be
        // made there too.
        CarRecords& records = where.CreateObject("CarRecords").AddComponent<CarRecords>();
        for (int i = 0; i < CarRecords::carCount; ++i) {
            records.cars[i].fuelCount = i == 0 ? 19.8f : 30;
            records.cars[i].maxCountFuel = i == 0 ? 60 : 40;
            // All seven are set so that a start which left them alone would show: the first-run
            // file has colour 0 only.
            records.cars[i].Colors = std::vector<bool>(7, true);   // replaced at start
        }
        records.cars[0].statusCar = true;
        return records;
    }

    // A customization with three plates, the first shown as the garage builds them, and the given car objects.
    CustomizationManager& AddGarage(Scene& where, int carObjects) {
        // Must be called before the scene starts. The number of plates made here decides the
        // length of LicensePlate in a first-run file, and only the first `carObjects` places of
        // `cars` are filled.
        CustomizationManager& custom = where.CreateObject("Customization").AddComponent<CustomizationManager>();
        for (int p = 0; p < 3; ++p) {
            GameObject& plate = where.CreateObject("Plate" + std::to_string(p));
            plate.SetActive(p == 0);
            custom.licensePlate.push_back(&plate);
        }
        for (int i = 0; i < carObjects; ++i) custom.cars[i] = &MakeCar(where, "Car" + std::to_string(i), 3);
        return custom;
    }

    // Loads `text` as Data.json in a scene of its own and hands the records to `check`.
    void LoadInOwnScene(const std::string& text, const std::function<void(CarRecords&)>& check) {
        // An earlier load may have left a copy, which could be loaded in place of a file found
        // unusable and hide what this text does.
        std::filesystem::remove(PathOf("Data.json"));
        std::filesystem::remove(PathOf("Data.json.bak"));   // each case loads its own file alone
        WriteFile("Data.json", text);
        Scene own("Main");
        CarRecords& records = AddRecords(own);
        // The check runs after Begin and one frame of 1/60 s, so it sees the records as loaded and
        // repaired, not as configured.
        own.Begin();
        Time::Advance(1.f / 60);
        own.Frame();
        check(records);
    }
};

// Compared with the file character by character, so the order of the keys and the form of the
// numbers (60.0, not 60) count as well as the values.
const std::string ownedCar =
    "{\"statusCar\":true,\"Colors\":[true,false,false,false,false,false,false],"
    "\"horns\":[false,false,false,false,false,false],\"currentHorn\":0,\"Spoiler\":false,"
    "\"darkenedWindow\":false,\"currentColor\":0,\"fuelCount\":19.8,\"maxCountFuel\":60.0}";
const std::string otherCar =
    "{\"statusCar\":false,\"Colors\":[true,false,false,false,false,false,false],"
    "\"horns\":[false,false,false,false,false,false],\"currentHorn\":0,\"Spoiler\":false,"
    "\"darkenedWindow\":false,\"currentColor\":0,\"fuelCount\":30.0,\"maxCountFuel\":40.0}";

TEST_F(CarRecordsTest, FirstRunOwnsColourZeroOfEveryCarAndPlateZero) {
    AddRecords(scene);
    AddGarage(scene, 0);
    StartScene();
    std::string cars = ownedCar;
    // Car 0 is the owned one, and 19 more make up the twenty records.
    for (int i = 1; i < 20; ++i) cars += "," + otherCar;
    EXPECT_EQ(ReadFile("Data.json"), "{\"cars\":[" + cars +
                                         "],\"LicensePlate\":[true,false,false],\"currentLicensePlate\":0,"
                                         "\"currentCar\":0,\"currentHorn\":0}\n");
    EXPECT_EQ(SavesOf("Data.json"), 1);
}

TEST_F(CarRecordsTest, AResetPutsBackTheFirstRunRecordsAndItsFile) {
    CarRecords& records = AddRecords(scene);
    AddGarage(scene, 0);
    StartScene();
    const std::string firstRun = ReadFile("Data.json");
    // The changes touch a car's ownership, a colour, the fuel, both current indexes and a plate,
    // so a reset that forgets one of them leaves a different file.
    records.cars[3].statusCar = true;
    records.cars[3].Colors[4] = true;
    records.cars[0].fuelCount = 2;
    records.currentCar = 3;
    records.currentLicensePlate = 2;
    records.LicensePlate[2] = true;
    records.Saved();
    // Without this the test would pass even if Saved had written nothing, as the file would still
    // be the first-run one.
    ASSERT_NE(ReadFile("Data.json"), firstRun);
    // The reset writes the file by itself; no Saved call follows it.
    records.WriteFirstRun();
    EXPECT_EQ(ReadFile("Data.json"), firstRun);
    EXPECT_FALSE(records.cars[3].statusCar);
    EXPECT_EQ(records.currentCar, 0);
}

TEST_F(CarRecordsTest, LoadThenSaveKeepsEveryFieldAndDropsUnknownKeys) {
    std::string cars;
    // The fields repeat at different periods, so a value that lands in the wrong car or field
    // shows in the text. Car 4, for example, is not owned, has horn 4, colour 2, no spoiler, and
    // 4.25 of 54.5 s of fuel. The quarters and halves are exact in binary and come back digit for
    // digit, and no fuel exceeds its tank, so nothing is there to be repaired.
    for (int i = 0; i < 20; ++i) {
        if (i) cars += ",";
        cars += "{\"statusCar\":" + std::string(i % 3 == 0 ? "true" : "false") +
                ",\"Colors\":[true,false,true,false,false,false," + (i % 2 ? "true" : "false") +
                "],\"horns\":[false,true,false,false,false,true],\"currentHorn\":" + std::to_string(i % 6) +
                ",\"Spoiler\":" + (i % 4 == 1 ? "true" : "false") + ",\"darkenedWindow\":" +
                (i % 5 == 2 ? "true" : "false") + ",\"currentColor\":" + std::to_string(i % 3 == 1 ? 2 : 0) +
                ",\"fuelCount\":" + std::to_string(i) + ".25,\"maxCountFuel\":" + std::to_string(50 + i) +
                ".5}";
    }
    const std::string saved = "{\"cars\":[" + cars +
                              "],\"LicensePlate\":[true,false,true],\"currentLicensePlate\":2,"
                              "\"currentCar\":3,\"currentHorn\":5}\n";
    std::string withExtra = saved;
    // Position 1 is just behind the opening brace, so the unknown key becomes the first of the
    // file.
    withExtra.insert(1, "\"garageName\":\"mine\",");
    WriteFile("Data.json", withExtra);
    CarRecords& records = AddRecords(scene);
    StartScene();
    EXPECT_EQ(records.cars[1].maxCountFuel, 51.5f);   // the saved capacity, not the configured 40
    EXPECT_EQ(records.currentCar, 3);
    records.Saved();
    // The file must equal the text without the extra key, which shows both that the key is gone
    // and that no known field changed.
    EXPECT_EQ(ReadFile("Data.json"), saved);
    EXPECT_EQ(SavesOf("Data.json"), 1);   // loading alone writes nothing
}

TEST_F(CarRecordsTest, LoadingDressesEveryGarageCarWithItsSavedLook) {
    std::string cars;
    // Cars 0 and 1 get different looks: car 0 has colour 1 and nothing fitted, car 1 has colour 2
    // with spoiler and dark windows. A look applied to the wrong car, or the same one to both,
    // fails below.
    for (int i = 0; i < 20; ++i)
        cars += std::string(i ? "," : "") + "{\"statusCar\":true,\"Spoiler\":" + (i == 1 ? "true" : "false") +
                ",\"darkenedWindow\":" + (i == 1 ? "true" : "false") +
                ",\"currentColor\":" + std::to_string(i == 1 ? 2 : i == 0 ? 1 : 0) + ",\"maxCountFuel\":40}";
    WriteFile("Data.json", "{\"cars\":[" + cars +
                               "],\"LicensePlate\":[true,true,false],\"currentLicensePlate\":1,\"currentHorn\":4}");
    AddRecords(scene);
    // Two car objects stand for twenty records, so dressing also has to cope with the places left
    // unfilled.
    CustomizationManager& custom = AddGarage(scene, 2);
    StartScene();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("car " + std::to_string(i));
        const bool fitted = i == 1;
        for (int c = 0; c < 3; ++c) {
            const CarModelParts::Variant& variant = custom.cars[i]->variants[size_t(c)];
            // One body is shown per car, that of the saved colour. The spoiler and windows are
            // checked on all three variants, shown or not, so a later change of colour finds them
            // already right.
            EXPECT_EQ(variant.body->activeSelf(), c == (fitted ? 2 : 1));
            EXPECT_EQ(variant.spoiler->activeSelf(), fitted);
            EXPECT_EQ(variant.normalWindows->activeSelf(), !fitted);
            EXPECT_EQ(variant.darkWindows->activeSelf(), fitted);
        }
    }
    // Exactly the saved plate is shown.
    EXPECT_FALSE(custom.licensePlate[0]->activeSelf());
    EXPECT_TRUE(custom.licensePlate[1]->activeSelf());
    EXPECT_FALSE(custom.licensePlate[2]->activeSelf());
    EXPECT_EQ(custom.currentIndexLicensePlate, 1);
    EXPECT_EQ(custom.currentIndexHorn, 4);
    // A reset from the settings puts the first plate back on show.
    scene.Find("CarRecords")->GetComponent<CarRecords>()->WriteFirstRun();
    EXPECT_TRUE(custom.licensePlate[0]->activeSelf());
    EXPECT_FALSE(custom.licensePlate[1]->activeSelf());
    EXPECT_FALSE(custom.licensePlate[2]->activeSelf());
    // Car 1 was the fitted one, so it has the most to undo. Variant 0 is looked at because colour
    // 0 is the first-run colour.
    const CarModelParts::Variant& second = custom.cars[1]->variants[0];
    EXPECT_TRUE(second.body->activeSelf()) << "and every car its first-run look";
    EXPECT_FALSE(second.spoiler->activeSelf());
    EXPECT_TRUE(second.normalWindows->activeSelf());
}

TEST_F(CarRecordsTest, ATankRunDryIsSavedEmptyNotBelowAndLoadsWithoutRepair) {
    CarRecords& records = AddRecords(scene);
    StartScene();
    // Negative zero needs a case of its own: it is not less than zero, so a plain test for
    // negative fuel would let it through, and it could reach the file with its sign.
    for (float left : {-0.016665434f, -0.f}) {
        records.cars[0].fuelCount = left;
        records.cars[7].fuelCount = left;
        records.Saved();
        EXPECT_NE(ReadFile("Data.json").find("\"fuelCount\":0.0,"), std::string::npos) << ReadFile("Data.json");
        Json saved;
        ASSERT_TRUE(ParseJson(ReadFile("Data.json"), saved));
        EXPECT_EQ(saved["cars"][7]["fuelCount"].get<float>(), 0.f) << "every car, not only the first";
        // The comparison above holds for negative zero as well; only the sign bit tells the two
        // apart.
        EXPECT_FALSE(std::signbit(saved["cars"][7]["fuelCount"].get<float>()));
    }
    // The file is read while the argument is built, before LoadInOwnScene removes it.
    LoadInOwnScene(ReadFile("Data.json"), [](CarRecords& loaded) { EXPECT_EQ(loaded.cars[0].fuelCount, 0.f); });
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos) << entry.path();
}

TEST_F(CarRecordsTest, ShortArraysAndStrayIndexesStayWithinBounds) {
    struct Case {
        const char* what;
        std::string file;
        std::function<void(CarRecords&)> check;
        // Both cases that leave this false give every car they list a maxCountFuel.
        bool keptAside = false;   // a value was brought into range: the original file is kept aside
    };
    const std::vector<Case> cases = {
        {"two cars: the others keep their configured records, colour 0 owned",
         "{\"cars\":[" + otherCar + "," + ownedCar + "]}",
         [](CarRecords& r) {
             // The file lists the unowned car first, against the configured records where car 0 is
             // the owned one, so the file must win for both.
             EXPECT_FALSE(r.cars[0].statusCar);
             EXPECT_TRUE(r.cars[1].statusCar);
             EXPECT_EQ(r.cars[19].fuelCount, 30);
             EXPECT_EQ(r.cars[19].maxCountFuel, 40);
             EXPECT_EQ(r.cars[19].Colors, std::vector<bool>({true, false, false, false, false, false, false}));
             EXPECT_EQ(r.cars.size(), 20u);
         }},
        {"a short Colors array fills its leading entries",
         "{\"cars\":[{\"Colors\":[false,true,true]}]}",
         [](CarRecords& r) {
             // Three entries are given and the other four read as not owned. Colour 0 stays false
             // because the file says so.
             EXPECT_EQ(r.cars[0].Colors, std::vector<bool>({false, true, true, false, false, false, false}));
         }, true},
        {"a horns array of another length replaces the car's unchanged",
         "{\"cars\":[{\"horns\":[true,false,true,true]}]}",
         [](CarRecords& r) { EXPECT_EQ(r.cars[0].horns, std::vector<bool>({true, false, true, true})); }, true},
        {"an empty horns array is taken as it stands",
         "{\"cars\":[{\"horns\":[]}]}",
         [](CarRecords& r) { EXPECT_TRUE(r.cars[0].horns.empty()); }, true},
        {"a car without a horns key keeps six horns not bought",
         "{\"cars\":[{\"statusCar\":true}]}",
         [](CarRecords& r) { EXPECT_EQ(r.cars[0].horns, std::vector<bool>(6, false)); }, true},
        {"indexes past the end fall back to the configured values",
         "{\"cars\":[{\"currentColor\":7}],\"LicensePlate\":[true],\"currentLicensePlate\":1,"
         "\"currentCar\":20,\"currentHorn\":6}",
         [](CarRecords& r) {
             // Each index is the first one out of range: colour 7 of 0 to 6, plate 1 in a list of
             // one, car 20 of 0 to 19, horn 6 of 0 to 5.
             EXPECT_EQ(r.cars[0].currentColor, 0);
             EXPECT_EQ(r.currentLicensePlate, 0);
             EXPECT_EQ(r.currentCar, 0);
             EXPECT_EQ(r.currentHorn, 0);
         }, true},
        {"negative indexes fall back to the configured values",
         "{\"cars\":[{\"currentColor\":-1}],\"currentLicensePlate\":-1,\"currentCar\":-3,\"currentHorn\":-1}",
         [](CarRecords& r) {
             EXPECT_EQ(r.cars[0].currentColor, 0);
             EXPECT_EQ(r.currentLicensePlate, 0);
             EXPECT_EQ(r.currentCar, 0);
             EXPECT_EQ(r.currentHorn, 0);
         }, true},
        {"stray fuel and tanks of no size on later cars are brought into range",
         "{\"cars\":[{\"maxCountFuel\":60},{\"fuelCount\":99,\"maxCountFuel\":40},"
         "{\"fuelCount\":10,\"maxCountFuel\":-5},{\"fuelCount\":-3,\"maxCountFuel\":40},"
         "{\"fuelCount\":55,\"maxCountFuel\":0},{\"fuelCount\":25,\"maxCountFuel\":40}]}",
         [](CarRecords& r) {
             EXPECT_EQ(r.cars[1].fuelCount, 40) << "no more than the tank holds";
             EXPECT_EQ(r.cars[2].maxCountFuel, 40) << "the configured tank";
             EXPECT_EQ(r.cars[2].fuelCount, 10);
             EXPECT_EQ(r.cars[3].fuelCount, 0);
             // The tank has to be put right before the fuel. The size 0 becomes the configured 40,
             // then 55 is cut to 40; in the other order the fuel would be cut to 0.
             EXPECT_EQ(r.cars[4].maxCountFuel, 40);
             EXPECT_EQ(r.cars[4].fuelCount, 40) << "into the configured tank";
             EXPECT_EQ(r.cars[5].fuelCount, 25);
         }, true},
        {"indexes inside the lists are taken",
         "{\"cars\":[{\"currentColor\":6,\"maxCountFuel\":60}],\"LicensePlate\":[true,false],\"currentLicensePlate\":1,"
         "\"currentCar\":19,\"currentHorn\":5}",
         [](CarRecords& r) {
             // The counterpart of the case past the end: each index is the last one its list
             // allows, so a bound that is one too strict fails here.
             EXPECT_EQ(r.cars[0].currentColor, 6);
             EXPECT_EQ(r.currentLicensePlate, 1);
             EXPECT_EQ(r.currentCar, 19);
             EXPECT_EQ(r.currentHorn, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LoadInOwnScene does not remove this file, and one kept aside by an earlier case would
        // answer the check below for this one.
        std::filesystem::remove(PathOf("Data.json.unreadable"));
        LoadInOwnScene(c.file, c.check);
        EXPECT_EQ(std::filesystem::exists(PathOf("Data.json.unreadable")), c.keptAside);
    }
}

}  // namespace
}  // namespace mr::test
