/*
 * Takes the framework save through whole launches: a test changes settings, owners or counters,
 * restarts through the fixture, and checks what a fresh set of managers reads back. Further tests
 * pin when a save is written, how often a load is announced, and what a foreign or shortened file
 * gives. The rest work on loaded data in memory, such as the version comparison and the ad reward.
 * State crosses a restart through the files on disk, so the order of change, restart and check
 * matters.
 */
#include "data/LoadedDataTest.h"
#include "data/PlayerPreb.h"

#include <fstream>

using DataManagerTest = LoadedDataTest;

TEST_F(DataManagerTest, ASecondLaunchRemembersTheFirst) {
    EXPECT_TRUE(DataManager::UserData()->isNew() && DataManager::UserData()->isFirstTime());
    DataManager::GameConfig()->SetRewardByAd(250);
    DataManager::WheelDatas()->list[2].UnlockAndOwn();
    DataManager::VehicleDatas()->SetOwner(DataManager::VehicleDatas()->list[1]);
    DataManager::VehicleDatas()->current()->UpdateById("nitro");

    // Nothing above calls Save, so the changes must reach the file on their own or during the
    // shutdown. Build 2 acts as an update: the installed version stays 1 while the current one
    // moves to 2.
    Restart(2);
    EXPECT_FALSE(DataManager::UserData()->isNew() || DataManager::UserData()->isFirstTime());
    EXPECT_EQ(DataManager::UserData()->versionInstall(), 1);
    EXPECT_EQ(DataManager::UserData()->versionCurrent(), 2);
    EXPECT_EQ(DataManager::GameConfig()->rewardByAd(), 250);
    EXPECT_TRUE(DataManager::WheelDatas()->list[2].isOwner);
    EXPECT_TRUE(DataManager::PaintDatas()->FindByName("Violet")->isOwner);
    EXPECT_EQ(DataManager::VehicleDatas()->current()->index, 1);
    EXPECT_EQ(DataManager::VehicleDatas()->current()->nitro()->currentLevel(), 1);
    // The list held by the manager itself still shows this wheel as not owned, although
    // WheelDatas() reports it owned. Loaded progress must not leak into those defaults.
    EXPECT_FALSE(DataManager::instance->wheelDatas->list[2].isOwner);
}

TEST_F(DataManagerTest, SavesOnPauseButNeitherOnResumeNorBeforeTheLoad) {
    EXPECT_FALSE(exists(saveFile));
    engine->SetPaused(true);
    // remove() returns true only when there was a file, so this proves that the pause saved and
    // also clears the way for the resume check.
    EXPECT_TRUE(remove(saveFile));
    engine->SetPaused(false);
    EXPECT_FALSE(exists(saveFile));

    Relaunch();
    // The relaunch may have saved on its way down. Removing the file lets the last existence check
    // speak for the two Save calls alone.
    remove(saveFile);
    DataManager::Save();
    // The managers now exist but DOLoad has not run, so the second Save meets a different refusal
    // from the first, which found no manager.
    scenes::CreateDataManagers();
    DataManager::Save();
    EXPECT_EQ(log.Count("DataManager NULL"), 1);
    EXPECT_EQ(log.Count("DataManager IsLoaded: False"), 1);
    EXPECT_FALSE(exists(saveFile));
    EXPECT_TRUE(DataManager::InReview());
}

TEST_F(DataManagerTest, LoadingAgainAnnouncesAtOnceAndAFrameLater) {
    int announced = 0;
    // The fixture has already loaded once, before this listener was added, so the count covers the
    // second load alone.
    DataManager::OnLoaded->Add(DataManager::instance, [&] { ++announced; });
    DataManager::instance->StartRoutine(DataManager::DOLoad());
    EXPECT_EQ(announced, 1);
    RunFrames(3);
    EXPECT_EQ(announced, 2);
}

// The fixture was written by Mono's BinaryFormatter. It has its own member order, null strings and
// lists, arrays with spare room, and an object that two members share.
TEST_F(DataManagerTest, ReadsASaveFromAnIndependentWriter) {
    Quit();
    // Written after Quit, because a save made during the shutdown would replace the fixture.
    std::ofstream(saveFile) << ReadFile("data/fixtures/written_by_mono.gd");
    Restart();

    EXPECT_EQ(DataManager::GameConfig()->forceVersion, "1.4.2");
    EXPECT_EQ(DataManager::GameConfig()->reviceType(), CurrencyType::Hard);
    EXPECT_EQ(DataManager::UserData()->name, "Zoë");
    // Five billion does not fit in 32 bits, so this also checks that the count is read at its full
    // width.
    EXPECT_EQ(DataManager::UserData()->adRewarded(), 5'000'000'000);
    EXPECT_EQ(DataManager::UserData()->levelData.level(), 4);
    EXPECT_EQ(DataManager::StageDatas()->currentLevel()->bestRecord, 41.5f);
    EXPECT_EQ(DataManager::VehicleDatas()->current()->topSpeed()->currentLevel(), 3);
    EXPECT_EQ(DataManager::PaintDatas()->current()->isOwnerBy, CurrencyType::Ad);
}

TEST_F(DataManagerTest, ATruncatedSaveGivesTheDefaultsWithOneReport) {
    DataManager::GameConfig()->SetRewardByAd(250);
    Quit();
    resize_file(saveFile, file_size(saveFile) - 1);
    Restart();
    // These frames let the rest of the load run, so that a second report would show in the count.
    RunFrames(3);
    EXPECT_EQ(log.Count("[FileData]"), 1);
    EXPECT_EQ(DataManager::GameConfig()->rewardByAd(), 500);
    EXPECT_TRUE(DataManager::UserData()->isNew());
}

TEST_F(DataManagerTest, ComparesThisBuildWithTheReleasedOne) {
    // The fixture boots as build 1. A released build 1 matches it, while a released build 0 is
    // behind it, which counts as being in review.
    DataManager::GameConfig()->bundleVersion = 1;
    EXPECT_FALSE(DataManager::InReview());
    DataManager::GameConfig()->bundleVersion = 0;
    EXPECT_TRUE(DataManager::InReview());

    // The app is version 1.0.0.
    const struct {
        const char* version;
        bool forced;
        int complaints;
    } cases[] = {{"1.0.0", false, 0},  {"1.0", false, 0},      {"1.0.0.0", true, 0},
                 {"0.10.9", false, 0}, {"1.2", true, 0},       {"12", false, 0},
                 {"123", false, 1},    {"2.x", false, 1},      {"2..1", false, 1},
                 {"2.-1", false, 1},   {"2.0.0.0.0", false, 1}};
    DataManager::GameConfig()->inAppUpdate = false;
    for (const auto& [version, forced, complaints] : cases) {
        // Cleared for each case, so a complaint about an earlier string cannot be counted again.
        log.lines.clear();
        DataManager::GameConfig()->forceVersion = version;
        EXPECT_EQ(DataManager::IsForceUpdate(), forced) << version;
        EXPECT_EQ(log.Count("is not a version"), complaints) << version;
    }
}

TEST_F(DataManagerTest, TheAdRewardGrowsToFiveTimesItsBase) {
    // The base is the default reward of 500, and ten rewarded ads raise it by half to 750.
    DataManager::UserData()->SetAdRewarded(10);
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), 750);
    // The largest count there is must end at the cap of 5 x 500 = 2500 instead of wrapping round.
    DataManager::UserData()->SetAdInterstitial(INT64_MAX);
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), 2500);
}

TEST_F(DataManagerTest, UnlockAllSavesAndResetDataForgets) {
    // Wanted stars live in the prefs and not in this save file, so their return to 0 shows that
    // ResetData clears both places.
    PlayerPreb::SetWantedStars(2);
    DataManager::instance->UnlockAll();
    EXPECT_EQ(DataManager::PaintDatas()->GetNotUnlocked(false), nullptr);
    EXPECT_TRUE(exists(saveFile));

    DataManager::instance->ResetData();
    EXPECT_FALSE(exists(saveFile));
    EXPECT_EQ(PlayerPreb::WantedStars(), 0);
    // The profile in memory is back at its defaults too, not just the file.
    EXPECT_EQ(DataManager::UserData()->totalHardCurrency(), 1000);
}
