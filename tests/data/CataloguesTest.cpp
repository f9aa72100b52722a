/*
 * Checks the game's catalogues of levels, vehicles, wheels, paints and achievements against a
 * small loaded data set. DataManager hands out the shared lists, the tests change them, and
 * Restart shows what a save brings back. Listeners on a model redraw it when the current vehicle,
 * wheel or paint changes. Generated prices and stats are tried on separate lists, so the shared
 * ones keep their values.
 */
#include "data/LoadedDataTest.h"
#include "data/catalogues/AchievementGameData.h"
#include "data/catalogues/PaintDatasListener.h"
#include "data/catalogues/VehicleDatasListener.h"
#include "data/catalogues/WheelDatasListener.h"

using Catalogues = LoadedDataTest;

TEST_F(Catalogues, LevelsRunOnAcrossStagesAndWrap) {
    StageDatas& stages = *DataManager::StageDatas();
    StageLevel& first = stages.list[0].levels[0];
    StageLevel& third = stages.list[1].levels[0];
    StageLevel& last = stages.list[1].levels[1];

    EXPECT_EQ(stages.GetNextLevel(stages.list[0].levels[1]), &third);
    // Going forward wraps from the last level to the first. Going back does not: the opening level
    // of the second stage has no predecessor, although going forward leads to it.
    EXPECT_EQ(stages.GetNextLevel(last), &first);
    EXPECT_EQ(stages.GetPrevLevel(last), &third);
    EXPECT_EQ(stages.GetPrevLevel(third), nullptr);
    EXPECT_EQ(stages.GetLevelById(last.id, GameMode::Jump), &last);
    // The id exists, but not in this mode, so the search falls back to the first level.
    EXPECT_EQ(stages.GetLevelById(last.id, GameMode::Pvp), &first);

    stages.SetCurrentLevel(last);
    EXPECT_EQ(stages.currentLevel(), &last);
    EXPECT_TRUE(last.isOwner && !third.isSelected);
    EXPECT_EQ(last.GetRewardValue(CurrencyType::Level), 0);
    last.GetMission(1);
    // The reward stays 0 until a mission of the level has been achieved.
    EXPECT_EQ(last.GetRewardValue(CurrencyType::Level), 100);

    stages.thumbSprites.clear();
    // Must cope with having no thumbnails at all.
    stages.UpdateThumb();
    stages.ResetData();
    EXPECT_EQ(last.description, "FLY 002");
}

TEST_F(Catalogues, ASavedLevelIsUnlockedOnlyAfterAPassedOne) {
    DataManager::StageDatas()->UnlockAll();
    // Rank 0 means the third level is not passed. After the restart it stays open, because the
    // second was passed, but the fourth is locked again although UnlockAll had opened it.
    DataManager::StageDatas()->list[1].levels[0].SetCurrentRank(0);
    Restart();

    std::vector<bool> unlocked;
    for (const Stage& stage : DataManager::StageDatas()->list)
        for (const StageLevel& level : stage.levels)
            unlocked.push_back(level.isUnlocked);
    EXPECT_EQ(unlocked, (std::vector{true, true, true, false}));
}

TEST_F(Catalogues, OwnedVehiclesAreNotLostOrSuggested) {
    VehicleDatas& vehicles = *DataManager::VehicleDatas();
    vehicles.SetSuggestionUnlock();
    // The first vehicle is owned already, so the suggestions begin with the second.
    EXPECT_EQ(vehicles.newVehicleUnlocked_00(), &vehicles.list[1]);
    EXPECT_EQ(vehicles.newVehicleUnlocked_01(), &vehicles.list[2]);

    vehicles.SetOwner(vehicles.list[2]);
    vehicles.ResetSuggestionUnlock();
    vehicles.SetSuggestionUnlock();
    // Once one of the two suggested vehicles is owned, no suggestion is shown.
    EXPECT_FALSE(vehicles.IsShowSuggestion());

    // Locking must not take away an owned vehicle, nor may a saved record without ownership, as
    // used below.
    vehicles.LockCar(vehicles.list[2].id);
    vehicles.LockCar(vehicles.list[0].id);
    VehicleData unowned;
    unowned.id = vehicles.list[0].id;
    vehicles.UpdateFromSaveData({unowned});
    ASSERT_EQ(vehicles.saveDataList().size(), 1u);
    EXPECT_TRUE(vehicles.list[0].isOwner);
}

TEST_F(Catalogues, GeneratedPricesAndStatsFollowThePosition) {
    VehicleDatas vehicles;
    // Twenty copies of one vehicle, so every difference after ForceData comes from the position in
    // the list.
    vehicles.list.assign(20, DataManager::VehicleDatas()->list[0]);
    vehicles.ForceData();
    WheelDatas wheels;
    wheels.list.resize(20);
    wheels.ForceData();

    using enum CurrencyType;
    const struct {
        int position;
        CurrencyType currency;
        // A price under Ad is a small count, while the others run into thousands: position 5 costs
        // 6000, position 6 costs 6. The currency is compared for vehicles only.
        int vehiclePrice, wheelPrice;
    } cases[] = {{0, Ad, 2, 1}, {1, Soft, 1000, 250},    {5, Soft, 6000, 1500},
                 {6, Ad, 6, 2}, {16, Soft, 27500, 5000}, {17, Level, 30000, 5500}};
    for (const auto& [i, currency, vehiclePrice, wheelPrice] : cases) {
        EXPECT_EQ(vehicles.list[i].currencyType, currency) << i;
        EXPECT_EQ(vehicles.list[i].price, vehiclePrice) << i;
        EXPECT_EQ(wheels.list[i].price, wheelPrice) << i;
    }

    EXPECT_FLOAT_EQ(vehicles.list[0].topSpeedValue(), 186.2f);
    EXPECT_FLOAT_EQ(vehicles.list[0].accelerationValue(), 30.6f);
    EXPECT_EQ(vehicles.list[0].nitro()->priceStep, 5);
    EXPECT_EQ(vehicles.list[9].topSpeed()->valueMax, 426);
    EXPECT_EQ(vehicles.list[9].acceleration()->priceStep, 800);
    EXPECT_EQ(vehicles.list[15].rank(), "SS");
}

TEST_F(Catalogues, ListenersDressTheCurrentVehicle) {
    const auto body = std::make_shared<Material>();
    auto& templates = Service<TemplateLibrary>();
    // Registered before the stand is spawned, because the stand builds its first model at once.
    templates.Register(
        "parts/", [](auto& path) -> auto& { return GameObject::Create(path); });
    templates.Register("Vehicles/", [&](const std::string& path) -> GameObject& {
        GameObject& model = GameObject::Create(path);
        model.AddComponent<WheelDatasListener>().wheelPosList = {
            model.CreateChild("Hub").transform()};
        auto& paint = model.AddComponent<PaintDatasListener>();
        paint.colorName = "_Color";
        // Every model is given this same material, so the test can watch the paint whichever model
        // is on show.
        paint.materials = {body};
        return model;
    });
    auto& stand = Spawn<VehicleDatasListener>();
    const Ref<GameObject> firstModel = stand.currentGO;

    DataManager::VehicleDatas()->SetOwner(DataManager::VehicleDatas()->list[2]);
    EXPECT_TRUE(stand.currentGO->Find("parts/pictures/rim_01"));
    DataManager::WheelDatas()->SetCurrent(&DataManager::WheelDatas()->list[2]);
    RunFrames();
    // The replaced model is destroyed, which empties the Ref. Frames have to run first for the old
    // model and rim to go.
    EXPECT_FALSE(firstModel);
    EXPECT_FALSE(stand.currentGO->Find("parts/pictures/rim_01"));
    EXPECT_TRUE(stand.currentGO->Find("parts/pictures/rim_02"));

    const Color sun = DataManager::PaintDatas()->FindByName("Sun")->color;
    EXPECT_EQ(body->color, sun);
    VehicleBase::SetUpgradeChanged(nullptr);
    RunSeconds(0.25);
    // An upgrade makes the paint flash: it is far lighter after 0.25 seconds and back to its own
    // colour by 0.85.
    EXPECT_GT(body->color.b, 0.9f);
    RunSeconds(0.6);
    EXPECT_EQ(body->color, sun);
}

TEST_F(Catalogues, ResourcesAreFoundByIdOrReported) {
    EXPECT_TRUE(DataManager::WheelDatas()->current()->thumbnail());
    WheelBase lost;
    lost.id = "lost";
    // The second lookup runs only because the first one fails, so both misses are logged and the
    // count is 2.
    EXPECT_FALSE(lost.thumbnail() || lost.objectTemplate());
    EXPECT_EQ(log.Count("!!! Make sure lost in Resources folder"), 2);
}

TEST_F(Catalogues, AnAchievementPaysMoreAtEachLevel) {
    AchievementGameData achievement;
    int changes = 0;
    achievement.OnAchievementChanged->Add(Spawn<Component>(), [&](auto&) { ++changes; });
    achievement.SetProcess(2500);
    achievement.SetProcess(2500);

    EXPECT_EQ(achievement.Claim().value().value, 2000);
    EXPECT_EQ(achievement.Claim().value().value, 4000);
    EXPECT_FALSE(achievement.Claim());
    // Claims use up progress. The 500 left after two payments is too little for a third, so that
    // claim comes back empty.
    EXPECT_EQ(achievement.process(), 500);
    EXPECT_EQ(changes, 3);
}
