/*
 * Checks where the city puts the car, what the save keeps when a drive ends, how a respawn sets up
 * the new car and when the ad break opens. The tests prepare saved values or the live car first
 * and then load the city or call TurnCar, because that is when those values take effect.
 */
#include "city/SpawManager.h"
#include "city/pickups/CollectItem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/Time.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/ui/MiniMap.h"
#include "platform/vehicle/ChaseCamera.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/offers/UIShowInterInCity.h"
#include "support/CityTest.h"

using GameManagerTest = CityTest;

TEST_F(GameManagerTest, StartsAtTheLastGarageOrTheFirstWhenThatIsUnknown) {
    // Garage 2 is kept, while 7 and -1 both fall back to garage 0.
    for (const auto& [stored, exit] : {std::pair{2, 2}, {7, 0}, {-1, 0}}) {
        PlayerPreb::SetGaraChoose(stored);
        // The round with garage 7 also stores car 99, and the city must still come up with a car
        // that can be driven.
        player().SetCurrentItemUserUse(ItemType::Car, stored == 7 ? 99 : 0);
        LoadCity();
        const Vec3 wanted = city().spawManager->garaPos[exit]->Position();
        EXPECT_LT(glm::distance(car().transform().Position(), wanted), 1) << stored;
        EXPECT_TRUE(car().IsControllable());
    }
}

TEST_F(GameManagerTest, TheSaveHoldsDamageDistanceAndCooldownsHoweverTheDriveEnds) {
    float km = 0;
    int hp = 100;
    size_t pickup = 0;
    for (const std::string ending : {"load Garage", "relaunch"}) {
        SCOPED_TRACE(ending);
        // Each round takes a different pickup, so the second does not meet the cooldown left by
        // the first.
        CollectItem& item = *All<CollectItem>().at(pickup);
        item.Off();
        // A copy of the cooldown, which can still be read after the ending has closed the scene.
        const PickupCooldown taken = item;
        // The totals carry over: the first round expects 90 hit points and 0.25 km, the second 80
        // and 0.5 km.
        CrashTo(hp -= 10);
        hud().uISpeedDetail->totalDistance = 0.25f;
        km += 0.25f;

        Play(ending);
        // A second holder reads only what has reached the disk.
        if (ending == "relaunch") {
            game.RunFrames();
        } else {
            UserDataManager::Instance = nullptr;
            GameObject::Create("Reader").AddComponent<UserDataManager>();
        }
        EXPECT_EQ(player().GetCarHp(0), hp);
        EXPECT_NEAR(player().GetUserKm(), km, 0.01f);
        PickupCooldown fresh = taken;
        // Cleared so that the time returned must come from the save and not from the argument.
        fresh.currentTime = 0;
        EXPECT_EQ(player().GetCollectItemTime(fresh), taken.currentTime);
        // Without this, two zeros would pass the comparison above.
        EXPECT_GT(taken.currentTime, 0);
        ++pickup;
        if (ending != "relaunch")
            LoadCity();
    }
}

TEST_F(GameManagerTest, RespawningRightsTheCarAndKeepsItsDamage) {
    CrashTo(60);
    const Vec3 spot = car().transform().Position() + kUp;
    car().transform().SetPose(spot, FromEuler({10, 40, 70}));
    city().colorAdjustments->active = true;

    city().TurnCar(false);
    EXPECT_LT(glm::distance(car().transform().Position(), spot + 3.0f * kUp), 0.01f);
    // The roll of 70 degrees is removed, while the pitch of 10 and the heading of 40 stay.
    EXPECT_LT(glm::distance(ToEuler(car().transform().Rotation()), Vec3(10, 40, 0)), 0.1f);
    EXPECT_EQ(city().miniMap->target.Get(), &car().transform());
    EXPECT_EQ(city().trafficComponent->player.Get(), &car().transform());
    EXPECT_FALSE(city().colorAdjustments->active);
    EXPECT_EQ(The<ChaseCamera>().minFieldOfView, 38);
    EXPECT_EQ(The<ChaseCamera>().maxFieldOfView, 56);

    city().TurnCar(false); // Before the last one has read its hit points.
    game.RunFrames(2);
    EXPECT_EQ(health().hp, 60);
}

TEST_F(GameManagerTest, TheAdBreakComesOnRealTimeAndSoonerTheSecondTime) {
    PlayerPreb::SetTimeShowInterCity(4);
    PlayerPreb::SetTimeShowInterCityNext(1);
    for (const double seconds : {5, 2}) {
        LoadCity();
        // With game time stopped, the break can come due on real time alone. With the setting of 4
        // it is absent after 4 seconds and open after 4.7; with the setting of 1, after 1 and 1.7.
        Time::SetScale(0);
        game.Wait(seconds - 1);
        EXPECT_FALSE(IsOn(hud().uIShowInterInCity));
        game.Wait(0.7);
        EXPECT_TRUE(IsOn(hud().uIShowInterInCity));
        Time::SetScale(1);
    }
}
