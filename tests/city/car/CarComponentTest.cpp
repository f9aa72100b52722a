/*
 * Checks what the player's car takes from the design data and the bought upgrades, and what it
 * does to the camera, the HUD and the saved progress while it is driven. Input goes in through the
 * on-screen controls or a script, and the tests then wait a moment, since the car reacts over the
 * following frames.
 */
#include "city/car/CarComponent.h"
#include "data/design/GameDataManager.h"
#include "platform/graphics/PostVolume.h"
#include "platform/ui/UIParticles.h"
#include "platform/vehicle/ChaseCamera.h"
#include "screens/hud/UISpeedDetail.h"
#include "support/CityTest.h"

using CarComponentTest = CityTest;

TEST_F(CarComponentTest, StatsAndUpgradesReachTheNextCar) {
    // A reference into the shared design data, so these edits are what the next car is built from.
    CarItemData& stats = GameDataManager::Instance->carGameData.playerCar[0];
    stats.speed = 200;
    stats.accel = 300;
    stats.handling = 80;
    stats.nitro = 12;
    using enum UpgradeType;
    constexpr int kSpeedLevels = 10;
    constexpr int kAccelLevels = 3;
    // One call buys one level, so the inner loop repeats it as often as the level is high.
    for (const auto& [type, levels] :
         {std::pair{Speed, kSpeedLevels}, {Accel, kAccelLevels}, {Handling, 2}, {Nitro, 3}})
        for (int level = 0; level < levels; ++level)
            player().SetCarUpgrade(type, 0);

    // The car already in the city was built from the old numbers, so a new one is needed before
    // the checks.
    Play("tap \"Respawn\"");
    // The top speed is half the listed speed, and each level adds a hundredth of that speed; each
    // level adds 10 to the torque.
    EXPECT_FLOAT_EQ(car().maxSpeed, stats.speed / 2 + stats.speed / 2 * kSpeedLevels / 100);
    // The top speed above comes to 100 + 10 = 110, and this torque to 300 + 30 = 330.
    EXPECT_FLOAT_EQ(car().maxEngineTorque, stats.accel + 10 * kAccelLevels);
    // Handling 80 with two levels gives 0.9 for both strengths.
    EXPECT_FLOAT_EQ(car().stabilityStrength, 0.9f);
    EXPECT_FLOAT_EQ(car().tractionStrength, 0.9f);
    EXPECT_FLOAT_EQ(car().nitroUseTime, 2.5f);
}

TEST_F(CarComponentTest, NitroRaisesTheTopSpeedWhileHeldAndCountsEachPress) {
    const float topSpeed = car().maxSpeed;
    const auto boost = [this](bool held) {
        Service<DrivingControls>().onScreen.nitro = held;
        game.Wait(0.3);
        EXPECT_EQ(city().chromaticAberration->active, held);
        EXPECT_EQ(hud().speedEffect->IsEmitting(), held);
        // While nitro is held both limits are 65, which pins the field of view; on release the
        // range is 36 to 54 again.
        EXPECT_EQ(The<ChaseCamera>().maxFieldOfView, held ? 65 : 54);
        EXPECT_EQ(The<ChaseCamera>().minFieldOfView, held ? 65 : 36);
    };
    // The second round shows that the tallies count presses, and that the extra speed does not
    // pile up.
    for (const float presses : {1, 2}) {
        boost(true);
        EXPECT_FLOAT_EQ(car().maxSpeed, topSpeed + CarComponent::kNitroExtraSpeed);
        boost(false);
        EXPECT_FLOAT_EQ(car().maxSpeed, topSpeed);
        EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::UseNitro), presses);
        EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::UseNitro), presses);
    }
}

TEST_F(CarComponentTest, BrakesLightlyWhenItCoasts) {
    Service<DrivingControls>().onScreen.throttle = true;
    game.Wait(1);
    EXPECT_FALSE(hud().carComponent->brakeLight->IsActiveSelf());
    Service<DrivingControls>().onScreen.throttle = false;
    game.Wait(0.2);
    // Neither pedal is touched here, yet a light braking is applied and the brake light comes on.
    EXPECT_FLOAT_EQ(car().brakeInput, 0.1f);
    EXPECT_TRUE(hud().carComponent->brakeLight->IsActiveSelf());
}

TEST_F(CarComponentTest, CountsDistanceInTheFreeCityOnlyAndBanksItInTheBackground) {
    const Vec3 start = car().transform().Position();
    Play("hold throttle 2\nbackground 1");
    // This is the straight line from start to end, so it matches the driven distance just as long
    // as the road is straight; the tolerance is a tenth.
    const float km =
        glm::distance(start, car().transform().Position()) / CarComponent::kMetresPerKm;
    EXPECT_NEAR(player().GetUserKm(), km, km * 0.1f);
    // Going to the background moves the distance into the save, so the counter must be almost
    // empty afterwards.
    EXPECT_LT(hud().uISpeedDetail->totalDistance, km * 0.1f);

    Play("mission Shipper 0\nhold throttle 3");
    // Proves that the car really moved, otherwise the zero below would mean nothing.
    EXPECT_GT(car().Speed(), 10);
    EXPECT_EQ(hud().uISpeedDetail->totalDistance, 0);

    // Leaving the mission frees the city a moment before the car goes: the way it came is not
    // counted, only the metre or so that it rolls on.
    UIInstance::Instance->currentMission = MissionType::None;
    game.Wait(0.05);
    EXPECT_LT(hud().uISpeedDetail->totalDistance, 1.5f / CarComponent::kMetresPerKm);
}
