/*
 * Tests the player's progress record from the first launch to a damaged store. Most tests change
 * the record through UserDataManager, or write JSON straight into the database while the engine is
 * down, then restart and read the result through the getters. Three outcomes are kept apart: a
 * value out of range is repaired alone, an unusable record is replaced by the last good copy, and
 * a broken catalogue stops the game without touching the save. That copy follows a restart, so
 * tests restart once after good changes before they do damage.
 */
#include "data/progress/UserDataManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Resources.h"
#include "platform/storage/Database.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/Stores.h"
#include "support/EngineTest.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The manager does not come back by itself after a relaunch, so Restart spawns a new one, which
// reads the record again.
class UserDataManagerTest : public EngineTest {
protected:
    UserDataManagerTest() { Spawn<UserDataManager>(); }

    void Restart() {
        Relaunch();
        Spawn<UserDataManager>();
    }

    // Refers to the static Instance, so `user` means the new manager after each restart. Copying
    // the Ref would keep the old one.
    const Ref<UserDataManager>& user = UserDataManager::Instance;
};

TEST_F(UserDataManagerTest, ANewPlayerDrivesTheTrialCarUntilTheFirstChoice) {
    // The record is written as soon as the manager starts, before the player has changed anything.
    EXPECT_TRUE(SaveStore::KeyExists("user_data"));
    EXPECT_EQ(user->GetUserCoin(), 2000);
    EXPECT_EQ(std::ranges::count(user->GetUserCarList(), false, &UserCarData::isUnlocked), 24);
    // The trial car is reported as the one in use although every car in the list is still locked.
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Car), 10);
    // During the trial, the question about car 3 is answered with paint 19. Once the trial is
    // over, the same call gives car 3's own paint, 12.
    EXPECT_EQ(user->GetItemFollowCar(ItemType::Color, 3), 19);
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Tire), 0);

    user->UnlockItem(ItemType::Car, 3);
    // This flag ends the trial, and the car unlocked just before becomes the one in use.
    PlayerPreb::SetFirstTimeTryCar(1);
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Car), 3);
    EXPECT_EQ(user->GetItemFollowCar(ItemType::Color, 3), 12);
}

TEST_F(UserDataManagerTest, EachChangeIsSavedOnItsOwn) {
    using enum ItemType;
    // Ends the trial, which would otherwise stand in for the player's own car in the checks below.
    PlayerPreb::SetFirstTimeTryCar(1);
    // Pairs a change with a check that holds only after it. The order matters: car 4 comes into
    // use when it is unlocked, so rim 5 lands on it. SetUserCoin takes a difference, 2000 - 500 =
    // 1500, and SetCarUpgrade raises car 2 by one level.
    const std::pair<std::function<void()>, std::function<bool()>> changes[] = {
        {[&] { user->SetUserCoin(-500); }, [&] { return user->GetUserCoin() == 1500; }},
        {[&] { user->SetUserGem(30); }, [&] { return user->GetUserGem() == 30; }},
        {[&] { user->SetUserKm(1.3f); }, [&] { return user->GetUserKm() == 1.3f; }},
        {[&] { user->UnlockItem(Car, 4); }, [&] { return user->IsItemUnlocked(Car, 4); }},
        {[&] { user->UnlockItem(Rim, 5); }, [&] { return user->GetItemFollowCar(Rim, 4) == 5; }},
        {[&] { user->SetCarHp(4, 35); }, [&] { return user->GetCarHp(4) == 35; }},
        {[&] { user->SetCarUpgrade(UpgradeType::Nitro, 2); },
         [&] { return user->GetCarUpgrade(UpgradeType::Nitro, 2) == 1; }},
        {[&] { user->SetMissionLevel(MissionType::Rada, 3); },
         [&] { return user->GetMissionLevel(MissionType::Rada) == 3; }},
        {[&] { user->SetClaimAchievement(4, true); }, [&] { return user->GetClaimAchievement(4); }},
    };
    for (int index = 0; const auto& [change, holds] : changes) {
        SCOPED_TRACE(index++);
        // Without this, a check that is true from the start would pass even if the change were
        // lost.
        EXPECT_FALSE(holds());
        change();
        Restart();
        EXPECT_TRUE(holds());
    }
}

TEST_F(UserDataManagerTest, PartsBelongToOneCar) {
    user->UnlockItem(ItemType::Color, 5);
    EXPECT_TRUE(user->IsItemUnlocked(ItemType::Color, 5));
    // Unlocking a paint must not alter the one that car 0 has as its default.
    EXPECT_EQ(user->GetDefaultColor(0), 2);
    // After the switch, paint 5 no longer counts as unlocked, and car 1 brings its own paint 17.
    user->SetCurrentItemUserUse(ItemType::Car, 1);
    EXPECT_FALSE(user->IsItemUnlocked(ItemType::Color, 5));
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Color), 17);
}

TEST_F(UserDataManagerTest, ChoicesAndCooldownsWaitForTheNextSave) {
    // The unsaved pass comes first and must leave nothing behind, not even through the shutdown in
    // Restart. After the saving pass the stored values would be there anyway.
    for (const bool saved : {false, true}) {
        user->SetCurrentItemUserUse(ItemType::Tire, 7);
        // The last number of the argument is the answer for a pickup that has no stored time, here
        // 9.
        EXPECT_EQ(user->GetCollectItemTime({CollectItemType::Gem, 2, 9}), 9);
        user->SetCollectItemTime({CollectItemType::Gem, 2, 200});
        if (saved)
            user->SaveData();
        Restart();
        EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Tire), saved ? 7 : 0);
        EXPECT_EQ(user->GetCollectItemTime({CollectItemType::Gem, 2, 9}), saved ? 200 : 9);
    }
    // Kinds are kept apart: the 200 stored for gem 2 must not appear under nitro 2.
    EXPECT_EQ(user->GetCollectItemTime({CollectItemType::Nitro, 2, 0}), 0);
    // FixCar does not take up the 50 offered to it and answers 0.
    EXPECT_EQ(user->GetCollectItemTime({CollectItemType::FixCar, 2, 50}), 0);
}

TEST_F(UserDataManagerTest, ProgressSurvivesBeingKilled) {
    // The child process of the death test opens the same files, so the parent must have closed its
    // store first.
    Quit();
    const auto playAndDie = [&] {
        Restart();
        user->SetUserCoin(750);
        PlayerPreb::SetWantedStars(3);
        // SIGKILL cannot be caught, so no destructor and no shutdown save runs. Whatever survives
        // was written by the setters themselves.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    // 2000 at the start and the 750 added in the killed process.
    EXPECT_EQ(user->GetUserCoin(), 2750);
    EXPECT_EQ(PlayerPreb::WantedStars(), 3);
}

TEST_F(UserDataManagerTest, AmountsStopAtTheirLimits) {
    std::pair<int, int> announced;
    user->OnCoinChanged.Add(user, [&](int before, int after) { announced = {before, after}; });
    // 2000 + INT_MAX does not fit in an int, so the sum stops at INT_MAX, and the listener hears
    // that limited total.
    user->SetUserCoin(INT_MAX);
    EXPECT_EQ(announced, std::pair(2000, INT_MAX));

    user->SetUserGem(-1);
    // -1 + INT_MIN would wrap to a large positive balance. It stops at INT_MIN, and the negative
    // balance stays visible until the next load.
    user->SetUserGem(INT_MIN);
    EXPECT_EQ(user->GetUserGem(), INT_MIN);
    // Adding NaN would make every later sum NaN as well, so it is ignored and the distance stays
    // 0.
    user->SetUserKm(NAN);
    EXPECT_EQ(user->GetUserKm(), 0);
    // JSON has no infinity, so the distance has to be stored as something that still reads back as
    // huge, enough for the 1e30 below.
    user->SetUserKm(INFINITY);
    Restart();
    EXPECT_EQ(user->GetUserCoin(), INT_MAX);
    EXPECT_EQ(user->GetUserGem(), 0) << "a balance below 0 reads as 0";
    EXPECT_TRUE(user->IsEnoughKm(1e30f));
}

TEST_F(UserDataManagerTest, AnUnknownCarChangesNothing) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // Cars have ids 0 to 23, so 24 and -1 lie just outside at both ends. Each of the four calls
    // logs one complaint and leaves the list as it was.
    user->UnlockItem(ItemType::Car, 24);
    user->SetCurrentItemUserUse(ItemType::Car, -1);
    user->SetCarUpgrade(UpgradeType::Speed, 24);
    user->SetCarHp(24, 5);
    EXPECT_EQ(log.Count("there is no car"), 4);
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Car), 0);
    EXPECT_EQ(user->GetUserCarList().size(), 24u);
}

TEST_F(UserDataManagerTest, AnIncompleteRecordIsFilledFromTheDefaults) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // Written through SaveStore, so this is a valid but sparse record and not a damaged one. Car
    // 99 does not exist and a mission level cannot be -2.
    SaveStore::Save("user_data", R"({"gem": 7, "currentCar": 99, "radaLevelID": -2,
                                     "cars": [{"id": 9, "isUnlocked": true, "hp": 40}]})");
    Restart();
    EXPECT_EQ(user->GetUserGem(), 7);
    EXPECT_EQ(user->GetUserCoin(), 2000);
    EXPECT_EQ(user->GetMissionLevel(MissionType::Rada), 0);
    // The impossible current car is replaced by car 9, which the record marks as unlocked.
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Car), 9);
    EXPECT_EQ(user->GetCurrentItemUserUse(ItemType::Color), 19);
    // The record names no paint for car 9, so it gets its catalogue paint, already unlocked;
    // otherwise the car would wear a paint it does not own.
    EXPECT_TRUE(user->IsItemUnlocked(ItemType::Color, 19));
    EXPECT_EQ(user->GetCarHp(9), 40);
    // Car 23 is not in the record at all and is added with full health.
    EXPECT_EQ(user->GetCarHp(23), 100);
}

TEST_F(UserDataManagerTest, CarsStartInTheCataloguesPaintAndASaveKeepsItsOwn) {
    const std::vector<Content> catalogue = Resources::Table("data/cars")["playerCar"].Items();
    // The loop uses one index for both lists, so their lengths must agree first.
    ASSERT_EQ(catalogue.size(), user->GetUserCarList().size());
    for (int id = 0; id < std::ssize(catalogue); ++id)
        EXPECT_EQ(user->GetDefaultColor(id), catalogue[id]["paint"].Int()) << "car " << id;

    // One above the catalogue's paint, so a load that fell back to the catalogue could not pass
    // for one that kept the save.
    const int stored = catalogue[3]["paint"].Int() + 1;
    SaveStore::Save("user_data", fmt::format(R"({{"cars": [{{"id": 3, "colorID": {0},
                                                "color": [{{"id": {0}, "isUnlocked": true}}]}}]}})",
                                             stored));
    Restart();
    EXPECT_EQ(user->GetDefaultColor(3), stored);
    // Car 4 is missing from the record and still takes its paint from the catalogue.
    EXPECT_EQ(user->GetDefaultColor(4), catalogue[4]["paint"].Int());
}

TEST_F(UserDataManagerTest, AnUnreadableRecordIsMendedFromTheLastGoodOne) {
    user->SetUserCoin(500);
    // This restart makes the last good copy hold 2500 coins, which the mending below depends on.
    Restart();
    Quit();
    // Goes straight to the database while the engine is down, past the manager. The JSON parses,
    // but its "cars" is a string, so the record as a whole cannot be used.
    Database(dataDir.Path() / "save.db")
        .Write({"user_data"}, {{"user_data", R"({"coin": 1, "cars": "gone"})"}});

    Restart();
    // Not the damaged record's 1 and not a new player's 2000, but the amount in the copy.
    EXPECT_EQ(user->GetUserCoin(), 2500);
    // The record alone was damaged, so the store stays where it is.
    EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));
}

TEST_F(UserDataManagerTest, AFlippedBitInTheSavedRecordIsCaughtAndTheLastGoodOneTakesItsPlace) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // 2000 + 6000 = 8000, the number that the flips below look for in the file.
    user->SetUserCoin(6000);
    user->UnlockItem(ItemType::Car, 3);
    Restart(); // The last good copy holds it all.
    // One bit of the file each, that SQLite's own check lets through.
    const std::pair<std::string, std::string> flips[] = {
        {R"("coin":)", R"("coio":)"},         // A field name: the coins would read as the default.
        {R"("coin":8000)", R"("coin":9000)"}, // A number.
        {R"("cars":)", R"("carr":)"},         // The cars would all be gone.
        {"user_data", "user_dat`"},           // The key.
    };
    for (const auto& [from, to] : flips) {
        SCOPED_TRACE(to);
        Quit();
        std::string bytes = ReadFile(dataDir.Path() / "save.db");
        // Older copies of the record may lie in free pages too; a flip there changes nothing.
        size_t found = 0;
        // After a replacement the text at this place no longer matches, so searching again from
        // the same position moves on and the loop ends.
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
            bytes.replace(at, from.size(), to);
            ++found;
        }
        // If the file no longer held this text, nothing would be damaged and the rest would pass
        // without testing anything.
        ASSERT_GT(found, 0u);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the engine opens the file.
        std::ofstream(dataDir.Path() / "save.db", std::ios::binary) << bytes;
        // The engine is already down here, so it is launched directly and not through Restart.
        Launch();
        Spawn<UserDataManager>();
        EXPECT_EQ(user->GetUserCoin(), 8000);
        EXPECT_TRUE(user->IsItemUnlocked(ItemType::Car, 3));
        // The save made at the start wrote the mended record, and the copy was made from it.
        Restart();
        EXPECT_EQ(user->GetUserCoin(), 8000);
        Quit();
        // The copy must hold the mended record; a copy of the flipped one would leave nothing to
        // recover from the next time.
        const auto backup = Database(dataDir.Path() / "save.db.backup").ReadAll();
        EXPECT_NE(std::get<std::string>(backup.at("user_data")).find(R"("coin":8000)"),
                  std::string::npos);
        EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));
        Restart();
    }
}

TEST_F(UserDataManagerTest, ABrokenCatalogueReadWithTheSaveStopsTheGameAndLeavesTheSave) {
    user->SetUserCoin(500);
    // Looked up before Quit, while the engine that knows the asset folder still runs.
    const fs::path cars = Resources::PathOf("data/cars.json");
    Quit();
    // A small asset folder with a good car catalogue and an achievements file that breaks off in
    // the middle of its list.
    const TempDir assets;
    fs::create_directories(assets.Path() / "data");
    fs::copy_file(cars, assets.Path() / "data/cars.json");
    std::ofstream(assets.Path() / "data/achievements.json") << R"({"achievementData": [)";
    // Built by hand to join the player's real data folder with the broken assets. Launch would use
    // the usual assets.
    engine = std::make_unique<Engine>(EngineConfig{
        .dataDir = dataDir.Path(), .assetsDir = assets.Path(), .startTime = startTime});
    // The parse error is caught inside the engine, which keeps it for Failure(). The fixture is
    // told to expect that one catch, and the number goes back to 0 before the normal launch.
    expectedCatches = 1;
    Spawn<UserDataManager>();
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "achievements.json", engine->Failure());
    Quit();
    expectedCatches = 0;
    // The catalogue is at fault and not the save, so the store must not be set aside as damaged.
    EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));
    Launch();
    Restart();
    // With good assets again, the 2000 + 500 coins are all there.
    EXPECT_EQ(user->GetUserCoin(), 2500);
}

TEST_F(UserDataManagerTest, ARecordWithNullsOrNoCarsIsDamageAndTheLastGoodOneStays) {
    PlayerPreb::SetFirstTimeTryCar(1);
    user->SetUserCoin(500);
    user->UnlockItem(ItemType::Car, 3);
    user->SetCarUpgrade(UpgradeType::Speed, 3);
    // None of these values is a default: 2500 coins, an unlocked car 3 and one speed upgrade. A
    // record that was reset instead of recovered would fail.
    const auto expectGood = [&] {
        EXPECT_EQ(user->GetUserCoin(), 2500);
        EXPECT_TRUE(user->IsItemUnlocked(ItemType::Car, 3));
        EXPECT_EQ(user->GetCarUpgrade(UpgradeType::Speed, 3), 1);
    };
    // All of these parse as JSON, yet none may be read in part or filled up with defaults. Even
    // one null deep inside a car makes the whole record give way to the last good copy.
    const char* damaged[] = {
        R"({"coin": null})",
        R"({"cars": null})",
        R"({"cars": []})",
        R"({"gem": "5"})",
        R"({"cars": [{"id": 3, "isUnlocked": true, "skin": null}]})",
        // No object where a record should be, at the root or inside it.
        "[]",
        R"("user_data")",
        "null",
        R"({"cars": [3]})",
        R"({"cars": [{"id": 3, "isUnlocked": true, "skin": [true]}]})",
        // A name given twice, at each depth: which of the two values is the right one?
        R"({"coin": 8000, "gem": 1, "coin": 123})",
        R"({"cars": [{"id": 3, "isUnlocked": true, "hp": 100, "hp": 5}]})",
        R"({"cars": [{"id": 3, "isUnlocked": true, "skin": [{"id": 0, "id": 4}]}]})",
        R"({"achievements": [{"id": 1, "isCollected": true, "isCollected": false}]})",
    };
    for (const char* record : damaged) {
        SCOPED_TRACE(record);
        Restart(); // So that the last good copy is this one.
        Quit();
        Database(dataDir.Path() / "save.db").Write({"user_data"}, {{"user_data", record}});
        Restart();
        expectGood();
        EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));

        // The engine must be down before the copy is opened. The copy is checked too, since the
        // damaged text must not have replaced the good record there.
        Quit();
        const auto backup = Database(dataDir.Path() / "save.db.backup").ReadAll();
        EXPECT_NE(std::get<std::string>(backup.at("user_data")).find(R"("coin":2500)"),
                  std::string::npos);
        // A second start shows that the recovered record was stored and not just held in memory.
        Restart();
        expectGood();
    }
}

TEST_F(UserDataManagerTest, EachFieldOutOfRangeIsRepairedOnItsOwn) {
    PlayerPreb::SetFirstTimeTryCar(1);
    using enum UpgradeType;
    using M = MissionType;
    // Car 6 is owned; a case names a field of the record, or of that car's record.
    const struct {
        const char* field;
        // Tells where the field goes: into car 6's record when true, beside the list of cars when
        // false.
        bool ofCar;
        // Upgrade levels run from 0 to 5 and health from 0 to 100, and a value outside goes to the
        // nearer end. A current car that does not exist gives way to car 6, the only one owned.
        std::function<bool(UserDataManager&)> repaired;
    } cases[] = {
        {R"("coin": -1)", false, [](auto& user) { return user.GetUserCoin() == 0; }},
        {R"("gem": -1)", false, [](auto& user) { return user.GetUserGem() == 0; }},
        {R"("km": -0.5)", false, [](auto& user) { return user.GetUserKm() == 0; }},
        {R"("currentCar": 24)", false,
         [](auto& user) { return user.GetCurrentItemUserUse(ItemType::Car) == 6; }},
        {R"("currentCar": -1)", false,
         [](auto& user) { return user.GetCurrentItemUserUse(ItemType::Car) == 6; }},
        {R"("radaLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::Rada) == 0; }},
        {R"("shipperLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::Shipper) == 0; }},
        {R"("bankRopLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::RopeBank) == 0; }},
        {R"("catchRopLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::CatchRob) == 0; }},
        {R"("megaRampLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::MegaRamp) == 0; }},
        {R"("zigzagLevelID": -1)", false,
         [](auto& user) { return user.GetMissionLevel(M::ZigZag) == 0; }},
        {R"("topSpeedLv": 6)", true, [](auto& user) { return user.GetCarUpgrade(Speed, 6) == 5; }},
        {R"("accelLv": -1)", true, [](auto& user) { return user.GetCarUpgrade(Accel, 6) == 0; }},
        {R"("handlingLv": 6)", true,
         [](auto& user) { return user.GetCarUpgrade(Handling, 6) == 5; }},
        {R"("nitroLv": -1)", true, [](auto& user) { return user.GetCarUpgrade(Nitro, 6) == 0; }},
        {R"("hp": 101)", true, [](auto& user) { return user.GetCarHp(6) == 100; }},
        {R"("hp": -1)", true, [](auto& user) { return user.GetCarHp(6) == 0; }},
    };
    for (const auto& [field, ofCar, repaired] : cases) {
        SCOPED_TRACE(field);
        // For "hp": 101 this gives {"id": 6, "isUnlocked": true, "hp": 101}. For "coin": -1 the
        // car stays plain and the field goes before "cars" in the record below.
        const std::string car = fmt::format(R"({{"id": 6, "isUnlocked": true{}{}}})",
                                            ofCar ? ", " : "", ofCar ? field : "");
        Quit();
        Database(dataDir.Path() / "save.db")
            .Write({"user_data"},
                   {{"user_data", fmt::format(R"({{{}{}"cars": [{}]}})", ofCar ? "" : field,
                                              ofCar ? "" : ", ", car)}});
        Restart();
        EXPECT_TRUE(repaired(*user));
        // One bad number is a matter for repair, so the store is not treated as damaged.
        EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));
    }
}

/// `count` entries made by `entry` from their place, as a JSON list.
std::string Entries(int count, const std::function<std::string(int)>& entry) {
    // Three entries give [a,b,c] and none give [], since the comma goes before all but the first.
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + entry(i);
    return list + "]";
}

TEST_F(UserDataManagerTest, ListsPastTheirCataloguesKeepWhatTheGameReadsAndNoMore) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // Car 5 comes twice before its owned record; car 3 after 99,990 others, then every car again.
    const std::string cars = Entries(100'000, [](int i) {
        // The first two entries are car 5 and the third is car 7. Those after them have ids such
        // as 1003 that name no car, up to car 3 at 99,990.
        const int id = i < 2 ? 5 : i == 2 ? 7 : i == 99'990 ? 3 : i < 99'990 ? 1000 + i : i % 24;
        const std::string skins =
            id == 7 ? Entries(500,
                              [](int skin) {
                                  // The ids run 17, 18, 19 up to 39, then 0, 1 and so on. The
                                  // catalogue has no skin from 19 upwards, so those are dropped.
                                  return fmt::format(R"({{"id": {}, "isUnlocked": true}})",
                                                     (skin + 17) % 40);
                              })
                    : "[]";
        // Car 5 is written first as locked with health 1, then as unlocked with health 2, so the
        // checks can tell which of the two was taken.
        return fmt::format(R"({{"id": {}, "isUnlocked": {}, "hp": {}, "skin": {}}})", id,
                           i == 1 || id == 3 || id == 7, id == 3 ? 42 : std::min(i + 1, 100),
                           skins);
    });
    const std::string record = fmt::format(
        R"({{"currentCar": 7, "cars": {}, "achievements": {}, "nitros": {}}})", cars,
        Entries(5000,
                [](int i) {
                    // The ids repeat every 30 entries. Achievement 4 is collected at entry 4 and
                    // not at entry 34, so the first entry must win here as well.
                    return fmt::format(R"({{"id": {}, "isCollected": {}}})", i % 30, i == 4);
                }),
        Entries(50'000, [](int i) { return fmt::format(R"({{"id": {}, "time": {}}})", i, i); }));
    Quit();
    Database(dataDir.Path() / "save.db").Write({"user_data"}, {{"user_data", record}});
    Restart();

    EXPECT_EQ(user->GetUserCarList().size(), 24u);
    // Health 1 and the locked state both come from entry 0; entry 1 would give 2 and unlocked.
    EXPECT_EQ(user->GetCarHp(5), 1) << "the first record of a car is the one that counts";
    EXPECT_FALSE(user->IsItemUnlocked(ItemType::Car, 5));
    EXPECT_TRUE(user->IsItemUnlocked(ItemType::Car, 3));
    EXPECT_EQ(user->GetCarHp(3), 42);
    // Skins 17 and 18 of the catalogue's 19, then 0 to 16 as the list wraps, and no more.
    EXPECT_EQ(user->GetUserCarList()[1].skin.size(), 19u);
    // Skin 16 is the last of the 19 that are kept. Cutting the list before dropping unknown ids
    // would lose it.
    EXPECT_TRUE(user->IsItemUnlocked(ItemType::Skin, 16));
    EXPECT_TRUE(user->GetClaimAchievement(4));
    // Nitro 4000 was stored with time 4000. An answer of 9 would mean that its entry had been cut
    // off.
    EXPECT_EQ(user->GetCollectItemTime({CollectItemType::Nitro, 4000, 9}), 4000);
    const auto stored = std::get<std::string>(*Service<Stores>().save.Find("user_data"));
    // The record went in at several megabytes. This is the text now in the store, so the shortened
    // lists were written back.
    EXPECT_LT(stored.size(), 200'000u);

    // A list within its catalogue's length is kept as it was stored, repeats and all.
    user->UnlockItem(ItemType::Rim, 3);
    // Unlocking the same rim twice adds two entries, and with the one already there the list holds
    // three after the restart.
    user->UnlockItem(ItemType::Rim, 3);
    Restart();
    EXPECT_EQ(user->GetUserCarList()[1].rims.size(), 3u);
}

TEST_F(UserDataManagerTest, ACarThatOwnsEveryPartOfEachCatalogueKeepsThemAll) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // Brings car 3 into use, so the parts unlocked below all go to it.
    user->UnlockItem(ItemType::Car, 3);
    // Each list is as long as its catalogue, which differ: 20 paints, but only 14 smokes.
    const std::pair<ItemType, const char*> kinds[] = {
        {ItemType::Skin, "skin"}, {ItemType::Color, "color"}, {ItemType::Smoke, "smoke"},
        {ItemType::Tire, "tire"}, {ItemType::Rim, "rim"},     {ItemType::DishBrake, "dishBrake"},
    };
    const Content parts = Resources::Table("data/parts");
    // Parts the car already has are skipped, because a second unlock would add a repeat and make
    // the list longer than its catalogue.
    for (const auto& [type, catalogue] : kinds)
        for (const Content& part : parts[catalogue].Items())
            if (!user->IsItemUnlocked(type, part["id"].Int()))
                user->UnlockItem(type, part["id"].Int());
    Restart();
    // A limit taken from the wrong catalogue would show here: cutting the 20 paints to the 14 of
    // the smokes would lose six.
    for (const auto& [type, catalogue] : kinds)
        for (const Content& part : parts[catalogue].Items())
            EXPECT_TRUE(user->IsItemUnlocked(type, part["id"].Int()))
                << catalogue << " " << part["id"].Int();
}

TEST_F(UserDataManagerTest, EachKindOfPickupCooldownIsCutPastWhatTheCityHolds) {
    PlayerPreb::SetFirstTimeTryCar(1);
    // Each kind has a list of its own in the record and is tested alone, so a limit missing from
    // one of them is reported under that list's name.
    const std::pair<CollectItemType, const char*> kinds[] = {
        {CollectItemType::Nitro, "nitros"},
        {CollectItemType::MoutainMoney, "moutainMoneys"},
        {CollectItemType::Gem, "gems"},
        {CollectItemType::Mission, "mission"},
    };
    for (const auto& [type, list] : kinds) {
        SCOPED_TRACE(list);
        Quit();
        // Uncut, the record takes over a megabyte, and every save writes all of it again.
        const std::string cooldowns =
            Entries(50'000, [](int i) { return fmt::format(R"({{"id": {}, "time": {}}})", i, i); });
        // One car is included because an empty list of cars counts as damage, and the last good
        // copy would then replace the record under test.
        Database(dataDir.Path() / "save.db")
            .Write({"user_data"},
                   {{"user_data",
                     fmt::format(R"({{"{}": {}, "cars": [{{"id": 3}}]}})", list, cooldowns)}});
        Restart();
        // Entry 4000 must outlast the cut with its own time, while the 9 would be the answer for a
        // missing entry.
        EXPECT_EQ(user->GetCollectItemTime({type, 4000, 9}), 4000);
        const auto stored = std::get<std::string>(*Service<Stores>().save.Find("user_data"));
        EXPECT_LT(stored.size(), 200'000u);
    }
}

TEST_F(UserDataManagerTest, AmountsOutOfRangeAreRepairedAndTheRecordKept) {
    PlayerPreb::SetFirstTimeTryCar(1);
    Quit();
    Database(dataDir.Path() / "save.db")
        .Write({"user_data"}, {{"user_data", R"({"coin": -5, "gem": -3, "km": -2.5, "currentCar": 3,
            "cars": [{"id": 3, "isUnlocked": true, "topSpeedLv": 9, "accelLv": -1, "nitroLv": 5,
                      "hp": 500},
                     {"id": 4, "hp": -20, "handlingLv": 2}]})"}});
    // The first launch repairs the record and the second reads what was stored. The log counts at
    // the end cover both, so a repair made again would double them.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_EQ(user->GetUserCoin(), 0);
        EXPECT_EQ(user->GetUserGem(), 0);
        EXPECT_EQ(user->GetUserKm(), 0);
        EXPECT_TRUE(user->IsItemUnlocked(ItemType::Car, 3));
        using enum UpgradeType;
        // Speed 9 comes down to 5 and acceleration -1 goes up to 0. Nitro 5 is exactly at the
        // limit and stays.
        const std::pair<UpgradeType, int> levels[] = {{Speed, 5}, {Accel, 0}, {Nitro, 5}};
        for (const auto& [type, level] : levels)
            EXPECT_EQ(user->GetCarUpgrade(type, 3), level) << static_cast<int>(type);
        // A good value beside a bad one is kept: car 4 has its handling level 2 although its
        // health of -20 is repaired to 0.
        EXPECT_EQ(user->GetCarUpgrade(Handling, 4), 2);
        EXPECT_EQ(user->GetCarHp(3), 100);
        EXPECT_EQ(user->GetCarHp(4), 0);
    }
    EXPECT_FALSE(exists(dataDir.Path() / "save.db.damaged-1"));
    // Once for each car, and once for the balances: the repair was stored.
    EXPECT_EQ(log.Count("out of range"), 2);
    EXPECT_EQ(log.Count("read as 0"), 1);
}

} // namespace
