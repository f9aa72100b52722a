/*
 * Holds the baked design tables and their manager to the rules the game relies on. Some tests walk
 * the loaded catalogues to see that named assets exist and that car achievements agree with car
 * prices; one spoils a table's text and reads the error. The others follow the GameDataManager
 * through pauses, relaunches and a second copy, with PlayerPreb carrying the state between those
 * steps.
 */
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Quality.h"
#include "scenes/DataManagers.h"
#include "support/EngineTest.h"

namespace {

// Creating the managers in the constructor loads the design data, so a test can use `design` from
// its first line.
class DesignDataTest : public EngineTest {
protected:
    DesignDataTest() { scenes::CreateDataManagers(); }

    template <class T>
    static void ExpectPicture(const Asset<T>& picture) {
        // Looks for the baked file without decoding it, so a missing picture is reported by its
        // path.
        EXPECT_TRUE(exists(Resources::PathOf(picture.path + ".png"))) << picture.path;
    }

    // A reference to the static Instance and not a copy, so it follows whichever manager is
    // current after a relaunch.
    const Ref<GameDataManager>& design = GameDataManager::Instance;
};

TEST_F(DesignDataTest, EverythingItNamesHasBeenBaked) {
    const GaraCustomData& parts = design->garaCustomData;
    for (const CarItemData& car : design->carGameData.playerCar)
        ExpectPicture(car.itemAvatar);
    using enum ItemType;
    // ItemsOf hands out base pointers, so one loop covers six lists of different types.
    for (const ItemType type : {Tire, Rim, DishBrake, Skin, Color, Smoke})
        for (const BaseItemData* part : parts.ItemsOf(type))
            ExpectPicture(part->itemAvatar);
    // The first skin is left out, so its texture is not checked. subspan(1) needs the list to hold
    // at least one skin.
    for (const SkinItemData& skin : std::span(parts.skin).subspan(1))
        ExpectPicture(skin.texture);
    for (const AchievementData& achievement : design->achievementDatas.achievementData)
        ExpectPicture(achievement.avatar);
    for (const Achievement& achievement : design->dailyAchievementData.achievements)
        ExpectPicture(achievement.avatar);

    // Materials and meshes go further than the pictures: they are loaded, so a file that exists
    // but cannot be read fails here as well.
    for (const TireItemData& tire : parts.tire)
        EXPECT_TRUE(tire.material.Load());
    for (const DishBrakeItemData& disc : parts.dishBrake)
        EXPECT_TRUE(disc.material.Load());
    for (const RimItemData& rim : parts.rim)
        EXPECT_TRUE(rim.material.Load() && rim.mesh.Load());
}

// The garage closes a car's achievement only when that car is claimed by distance.
TEST_F(DesignDataTest, ACarAchievementIsTheOnlyWayToItsCar) {
    for (const AchievementData& achievement : design->achievementDatas.achievementData) {
        if (achievement.rewardType != RewardType::Car)
            continue;
        const auto& prices = design->GetItemCarData(achievement.value)->unlockPrice;
        // A second price would be another way to the car. The assert also guards the reads of
        // prices[0] below.
        ASSERT_EQ(prices.size(), 1u);
        EXPECT_EQ(prices[0].unlockType, UnlockType::Km);
        EXPECT_EQ(prices[0].unlockPrice, achievement.unlockPrice.unlockPrice);
    }
}

TEST_F(DesignDataTest, AMistakeNamesItsFileAndField) {
    const struct {
        // `good` is replaced by `bad` at its first place in the table. Ids equal their index, so a
        // 4 in place of the 3 breaks playerCar[3]; the speed case puts a 9 before the stored
        // digits, as 120 would become 9120.
        std::string table, good, bad, message;
        std::function<void(const Content&)> read;
    } cases[] = {
        {"cars", R"("id": 3,)", R"("id": 4,)", "playerCar[3].id: must be 3", CarGameData::Read},
        {"cars", R"("tier": "C")", R"("tier": "Z")", "playerCar[0].tier", CarGameData::Read},
        {"cars", R"("speed": )", R"("speed": 9)", "playerCar[0].speed", CarGameData::Read},
        {"parts", "Coins", "Beans", "tire[0].unlockPrice[0].unlockType", GaraCustomData::Read},
        {"levels", "zigzagLevel", "zigzag", "zigzagLevel: is missing", GameLevelData::Read},
        {"words", R"("letter": ")", R"("letter": "4)", "words[0].letter", LetterData::Read},
        {"achievements", R"("Car")", R"("Gem")", "achievementData[2].value",
         AchievementDatas::Read},
    };
    for (const auto& [table, good, bad, message, read] : cases) {
        std::string text = ReadFile(Resources::PathOf("data/" + table + ".json"));
        // If `good` is no longer in the table, find gives npos and replace throws out_of_range.
        // The test then fails instead of reading an unspoiled table.
        text.replace(text.find(good), good.size(), bad);
        try {
            read(Content::Parse(text, table));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, table + ": " + message, error.what());
        }
    }
}

TEST_F(DesignDataTest, PausingWrapsTheDailyRewardAndResumingDoesNot) {
    const struct {
        // The reward wraps to 0 at day 7 in the first week and at day 5 once that week has ended.
        // So 7 becomes 0 and marks the week ended, 6 stays 6, and with the mark set 5 becomes 0
        // while 4 stays.
        int day, weekEnded, dayAfter, weekEndedAfter;
    } cases[] = {{7, 0, 0, 1}, {6, 0, 6, 0}, {5, 1, 0, 1}, {4, 1, 4, 1}};
    for (const auto& c : cases) {
        // Paused before the values are set, so that the resume below is a real change of state and
        // acts on exactly these values.
        engine->SetPaused(true);
        PlayerPreb::SetShowDaily(1);
        PlayerPreb::SetDailyReward(c.day);
        PlayerPreb::SetEndFirstWeek(c.weekEnded);
        engine->SetPaused(false);
        EXPECT_EQ(PlayerPreb::ShowDaily(), 1);

        engine->SetPaused(true);
        EXPECT_EQ(PlayerPreb::ShowDaily(), 0);
        EXPECT_EQ(PlayerPreb::DailyReward(), c.dayAfter);
        EXPECT_EQ(PlayerPreb::EndFirstWeek(), c.weekEndedAfter);
    }
}

TEST_F(DesignDataTest, TheFirstHolderAppliesTheQualityAndACopyDoesNothing) {
    // Stored before the relaunch, so the level can reach Quality only through the new holder's
    // start.
    PlayerPreb::SetQuality(4);
    Relaunch();
    scenes::CreateDataManagers();
    EXPECT_EQ(Quality::Level(), 4);

    PlayerPreb::SetShowDaily(1);
    // A Ref of its own is needed: `design` would follow a replaced Instance, and the comparison
    // below would then prove nothing.
    const Ref<GameDataManager> first = design;
    scenes::CreateDataManagers();
    RunFrames();
    EXPECT_TRUE(first && first == design);
    // Pausing sets this flag to 0, so a 1 shows that the copy came and went without running that
    // bookkeeping.
    EXPECT_EQ(PlayerPreb::ShowDaily(), 1);
}

} // namespace
