/*
 * Checks the city HUD by starting its widgets through their own methods or through played steps,
 * and then reading back what they show, pay or log. Several tests start a widget twice, or cut it
 * short with a scene load, because effects that run over time must neither pay twice nor leave
 * something running. Expected rewards and distances are read from the game's own data, so new
 * tuning there does not break them.
 */
#include "city/sound/SoundControl.h"
#include "data/design/GameDataManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hud/AchievementAnim.h"
#include "screens/hud/AnimCollect.h"
#include "screens/hud/UICarHeal.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/pause/UIPause.h"
#include "support/CityTest.h"

class HudTest : public CityTest {
protected:
    static UISpeedDetail& meter() { return *hud().uISpeedDetail; }

    // The body moves in metres per second, hence the division: 36 km/h becomes 10. The meter is
    // then updated by hand, with no frame in between that could change the speed.
    void ShowSpeed(float kmh) {
        car().rigidBody().SetVelocity(car().transform().Forward() * kmh / 3.6f);
        meter().GetCarValue();
    }
};

TEST_F(HudTest, HidesAndFallsSilentBehindAnOverlay) {
    Play("tap \"Pause\"\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsOn(hud().gameUi));
    EXPECT_FALSE(hud().mobileDrag->IsActiveSelf());
    EXPECT_EQ(SoundControl::Instance->audioMixer->volume, AudioMixer::kMute);

    Play("enter-city");
    hud().OffGameUI();
    hud().OnGameUI(); // The fade that was cut short must not switch it off after all.
    game.Wait(1);
    EXPECT_TRUE(IsOn(hud().gameUi));
    EXPECT_EQ(hud().gameUi->alpha, 1);
    EXPECT_GT(SoundControl::Instance->audioMixer->volume, -1);
}

TEST_F(HudTest, ACoinBurstPaysOnceAtItsEndOrAtTheEndOfTheScene) {
    const Content rewards = Resources::Table("tuning/city")["coinRewards"];
    const int coins = player().GetUserCoin();
    hud().SpawnParCoin(ParCoinType::ComercialX2);
    // Nothing is paid when the burst starts; the coins arrive with its end.
    EXPECT_EQ(player().GetUserCoin(), coins);
    game.Wait(2);
    const int watched = rewards["adBreakVideo"].Int();
    EXPECT_EQ(player().GetUserCoin(), coins + watched);

    // The scene is replaced while this burst is still running, so its payment must not depend on
    // the animation reaching its end. The wait that follows would expose a second payment.
    hud().SpawnParCoin(ParCoinType::Wanted);
    LoadCity();
    game.Wait(2);
    EXPECT_EQ(player().GetUserCoin(), coins + watched + rewards["fiveStars"].Int());
}

TEST_F(HudTest, TheDialDoublesFromTenAndTheLensBendsFromAHundred) {
    // 9.6 is only rounded, to 10, while 10.1 is doubled to 20.2 and shown as 20. At 3 the dial
    // shows the plain value.
    for (const auto& [kmh, shown] : {std::pair{9.6f, "10"}, {10.1f, "20"}, {3, "3"}}) {
        ShowSpeed(kmh);
        EXPECT_EQ(meter().txtSpeed->text(), shown);
    }
    // The field still holds the doubled 10.1 after the reading of 3, so it does not follow the
    // dial down.
    EXPECT_NEAR(meter().speed, 20.2f, 0.01f);

    // No frame is run in these loops. The lens moves with each update of the meter, so the counts
    // are calls, not time.
    for (int frame = 0; frame < 60; ++frame)
        ShowSpeed(101);
    EXPECT_FLOAT_EQ(city().lensDistortion->intensity, -0.4f);
    // The effect has to stay on for the first 39 calls and be off after the 41st, which pins a
    // gradual return instead of a sudden cut.
    for (int frame = 0; frame < 41; ++frame) {
        ShowSpeed(99);
        EXPECT_TRUE(frame > 38 || city().lensDistortion->active);
    }
    EXPECT_FALSE(city().lensDistortion->active);
}

TEST_F(HudTest, EachDistancePlaysItsBannerOnceAndTheBarEndsFull) {
    const auto& rewards = GameDataManager::Instance->achievementDatas.achievementData;
    const auto distanceOf = [](const AchievementData& it) { return it.unlockPrice.unlockPrice; };
    // The distance is set exactly on the first goal, which must already count as reached; the
    // label then names the second goal.
    meter().totalDistance = static_cast<float>(distanceOf(rewards[0]));
    Play("see \"/" + std::to_string(distanceOf(rewards[1])) + "KM\" 1");
    EXPECT_TRUE(IsOn(hud().achievementAnim));
    game.Wait(6.1);
    EXPECT_FALSE(IsOn(hud().achievementAnim));

    meter().totalDistance = static_cast<float>(distanceOf(rewards.back()));
    Play("wait 1.2\ntap \"TAP TO CLAIM\"\nwait 0.5");
    EXPECT_TRUE(IsOn(screens().uIPause));
    // Neither entering the city again nor loading it directly may replay the last banner, and with
    // no further goal the bar stays full.
    for (const char* step : {"enter-city", "load BigCity\nwait 0.6"}) {
        Play(step);
        EXPECT_FALSE(IsOn(hud().achievementAnim));
        EXPECT_EQ(meter().fill->fillAmount, 1);
    }
}

TEST_F(HudTest, EachMilestoneIsReportedOnceForGood) {
    // 10.5 km passes the marks at 5 and 10 but not the one at 15. The relaunch shows that reported
    // marks are remembered.
    Play("give km 10.5\nwait 0.2\nrelaunch\nenter-city");
    EXPECT_EQ(Logged("x_passkm_5").size(), 1u);
    EXPECT_EQ(Logged("x_passkm_10").size(), 1u);
    EXPECT_TRUE(Logged("x_passkm_15").empty());
}

TEST_F(HudTest, HitPointsAreYellowFromFortyToSeventy) {
    UICarHeal& gauge = *hud().uICarHeal;
    // Both ends of the yellow band belong to it, so 70 and 40 are tested beside their neighbours
    // 71 and 39.
    for (const auto& [hp, icon] : {std::pair{71, gauge.hpGreen},
                                   {70, gauge.hpYellow},
                                   {40, gauge.hpYellow},
                                   {39, gauge.hpRed}}) {
        CrashTo(hp);
        EXPECT_EQ(gauge.hp->text(), std::to_string(hp));
        EXPECT_EQ(gauge.imghp->sprite(), icon.Load()) << hp;
    }
}

TEST_F(HudTest, PoliceLightsThatWereStartedTwiceStopAtOnce) {
    UICopChase& glow = *hud().uiCopChase;
    // A blink loop left over from the first start would go on switching the lights after Done, so
    // the right one must look the same 0.3 seconds later.
    glow.Init(UIFeeling::CopChase);
    glow.Init(UIFeeling::CopChase);
    game.Wait(0.45);
    EXPECT_TRUE(glow.right->IsActiveSelf());
    glow.Done(UIFeeling::CopChase);
    game.Wait(0.3);
    EXPECT_TRUE(glow.right->IsActiveSelf());
    EXPECT_FALSE(glow.copeChase->IsActiveSelf());
}

TEST_F(HudTest, TheRewardCardTurnsOverAndGoesWhileTheGameStandsStill) {
    // With the scale at 0 the card can only turn and close if it runs on unscaled time.
    Time::SetScale(0);
    hud().animCollect->Init(RewardType::Gem, 25);
    game.Wait(1.6);
    EXPECT_FALSE(hud().animCollect->backCard->IsActiveSelf());
    Play("see \"25\" 0\ntap-at 0.5 0.5\nwait 0.7");
    EXPECT_FALSE(IsOn(hud().animCollect));
    // The card just shows the reward; granting it is not its job, so the gems stay at 0.
    EXPECT_EQ(player().GetUserGem(), 0);
}
