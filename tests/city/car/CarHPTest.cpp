/*
 * Checks how collisions cost hit points, what the car loses on the way down and which screen a
 * wreck opens. The tests either send a collision through Hit, to see the damage it works out, or
 * use CrashTo to reach a given number of hit points. The later tests load scenes as well, because
 * damage is saved and must show again without replaying its effects.
 */
#include "city/police/UITrafficFine.h"
#include "city/police/WantedStars.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "screens/hud/UICopChase.h"
#include "screens/offers/UICrash.h"
#include "screens/results/UILose.h"
#include "support/CityTest.h"

using CarHPTest = CityTest;

TEST_F(CarHPTest, DamageFollowsTheImpactAndWhatWasHit) {
    // Without a mass, an untagged thing costs nothing at 0.79, 5 points at 0.9, 8 at 1.5 and 10 at
    // 3. A mass of 300 halves that last one to 5. A police car at 1.5 costs 28, which is 20 more
    // than the untagged hit of the same strength.
    const struct {
        const char* tag;
        float impact, mass;
        int damage, wantedHits;
    } cases[] = {
        {"Untagged", 0.79f, 0, 0, 0},  {"Untagged", 0.9f, 0, 5, 0},   {"Untagged", 1.5f, 0, 8, 0},
        {"Untagged", 3, 0, 10, 0},     {"Untagged", 3, 300, 5, 0},    {"Obstacle", 3, 75, 0, 1},
        {"Traffic", 0.1f, 1000, 0, 0}, {"Traffic", 5, 1000, 2, 1},    {"Police", 0.1f, 1000, 0, 0},
        {"Police", 0.5f, 1000, 20, 0}, {"Police", 1.5f, 1000, 28, 0},
    };
    hud().wantedStars->startCheckWanted = true;
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << hit.tag << ' ' << hit.impact << ' ' << hit.mass);
        // Both counters start afresh, so that each row stands alone and the damage never runs into
        // zero.
        health().hp = 100;
        screens().countForWantedStar = 0;
        Hit(hit.tag, hit.impact, hit.mass);
        EXPECT_EQ(health().hp, 100 - hit.damage);
        EXPECT_EQ(screens().countForWantedStar, hit.wantedHits);
    }
}

TEST_F(CarHPTest, AnObstacleCountsOnceEvenWhileTheCarCannotBeHurt) {
    screens().stopBreakCar = true;
    GameObject& lamp = Hit("Obstacle", 3);
    // The second contact is with the very object that Hit returned, so the achievement must stay
    // at 1.
    health().OnCollisionEnter({lamp, nullptr, kUp * 30'000.0f, Vec3(0)});
    EXPECT_EQ(health().hp, 100);
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::CrashObstacles), 1);
}

TEST_F(CarHPTest, LosesGlassAndPanelsInStagesAndComesBackWithoutThem) {
    // The stages sit on both sides of each limit: the glass goes at 70, two panels at 50 and a
    // third at 30. They must run downwards, since broken parts stay broken.
    const struct {
        int hp;
        bool glass;
        long panelsOff;
    } stages[] = {{71, true, 0},  {70, false, 0}, {51, false, 0},
                  {50, false, 2}, {31, false, 2}, {30, false, 3}};
    for (const auto& stage : stages) {
        CrashTo(stage.hp);
        EXPECT_EQ(health().glass->IsActiveSelf(), stage.glass) << stage.hp;
        EXPECT_EQ(std::ranges::count_if(health().detachParts,
                                        [](const auto& part) { return part->IsBrokenOff(); }),
                  stage.panelsOff)
            << stage.hp;
    }
    // The new car starts from the saved 30 points, with the glass and the panels simply gone and
    // no shower of splinters.
    LoadCity();
    EXPECT_EQ(health().hp, 30);
    EXPECT_FALSE(health().glass->IsActiveSelf());
    EXPECT_FALSE(health().glassPar[0]->IsPlaying());
    EXPECT_TRUE(std::ranges::none_of(health().detachParts, IsOn));
}

TEST_F(CarHPTest, AWreckOpensTheScreenOfItsMode) {
    // Each mode opens one of the three screens. In the free city the stars decide: four lead to
    // the crash screen, five to the fine.
    const struct {
        const char* start;
        bool crash, fine, lose;
    } cases[] = {{"pref WantedStar 4\nload BigCity\nwait 1", true, false, false},
                 {"pref WantedStar 5\nload BigCity\nwait 1", false, true, false},
                 {"mission Shipper 0", true, false, false},
                 {"mission RopeBank 0", false, false, true}};
    for (const auto& mode : cases) {
        SCOPED_TRACE(mode.start);
        // Mends the wreck of the previous round before the next scene loads.
        health().hp = 100;
        Play(mode.start);
        // Going below zero, and being hit again as a wreck, must both leave exactly 0.
        CrashTo(-3);
        Hit("Untagged", 3);
        game.Wait(0.5);
        EXPECT_EQ(health().hp, 0);
        EXPECT_TRUE(city().isCarBreak);
        EXPECT_FALSE(car().IsControllable());
        EXPECT_EQ(IsOn(hud().uICrash), mode.crash);
        EXPECT_EQ(IsOn(hud().uITrafficFine), mode.fine);
        EXPECT_EQ(IsOn(screens().uiLose), mode.lose);
        EXPECT_EQ(IsOn(hud().uiCopChase->lowHp), mode.fine);
    }
}

TEST_F(CarHPTest, ASavedWreckBurnsInTheGarageAndAsksForARepairInTheCity) {
    CrashTo(0);
    Play("load Garage\nwait 1");
    EXPECT_TRUE(health().fireVFX->IsPlaying());
    health().hp = 10; // There is no HUD to tell of this one.
    Hit("Obstacle", 3);
    // The impact takes the last 10 points, with no HUD in the scene.
    EXPECT_EQ(health().hp, 0);

    LoadCity();
    EXPECT_TRUE(health().fireVFX->IsPlaying());
    // The fire belongs to the state of the car and comes back with it; the explosion belongs to
    // the moment of the wreck and must not.
    EXPECT_FALSE(health().exploVFX->IsPlaying());
    EXPECT_TRUE(IsOn(hud().uICrash));
}
