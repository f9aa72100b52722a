/*
 * Checks how hits turn into stars, stars into chasing police, and how a fine clears both. Hits
 * collect in UIInstance's countForWantedStar, ten to a star, and the stars themselves are kept in
 * PlayerPreb. Some tests call the counter directly for exact numbers, others knock over props or
 * ram traffic to show that real collisions reach it. Hits are ignored until a grace period after
 * loading has passed, so a test that counts them has to wait for its end first.
 */
#include "city/police/PoliceCarAI.h"
#include "city/police/UITrafficFine.h"
#include "city/police/WantedStars.h"
#include "platform/physics/RigidBody.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "playtest/runner/Objects.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/root/UIInstance.h"
#include "support/FreeCityTest.h"

#include <fmt/format.h>

namespace {

class WantedTest : public FreeCityTest {
protected:
    void Hit(int times) {
        for (; times > 0; --times)
            hud().wantedStars->CaculateStar();
    }

    void ReloadWith(int stars) {
        // Stored before the reload, so that the city opens with these stars already in force.
        PlayerPreb::SetWantedStars(stars);
        Reload();
    }

    void AwaitEndOfGrace() {
        // Until startCheckWanted turns true, CaculateStar leaves the stars alone.
        ASSERT_TRUE(game.WaitUntil(11, [] { return hud().wantedStars->startCheckWanted; }));
    }

    // Counts only cars whose policeOn is set; a car that has stood down may still exist in the
    // scene.
    long Chasers() { return std::ranges::count_if(All<PoliceCarAI>(), &PoliceCarAI::policeOn); }
};

TEST_F(WantedTest, TenHitsMakeAStarEachStarAChaserAndTheFifthPaysOnce) {
    const int coins = Coins();
    Reload();
    Hit(10);
    EXPECT_EQ(PlayerPreb::WantedStars(), 0) << "hits count only after the grace";
    AwaitEndOfGrace();
    for (int stars = 1; stars <= 5; ++stars) {
        Hit(9);
        EXPECT_EQ(PlayerPreb::WantedStars(), stars - 1);
        Hit(1);
        EXPECT_EQ(PlayerPreb::WantedStars(), stars);
        EXPECT_EQ(Chasers(), stars);
    }
    // Hits past the fifth star must neither add a sixth nor pay again. The sum below therefore
    // holds one fiveStars reward, plus the adBreak reward for the second burst.
    Hit(20);
    // A second burst must not swallow the first one's coins.
    hud().SpawnParCoin(ParCoinType::Comercial);
    Play("see \"MOST WANTED!\" 1\nwait 3");
    EXPECT_EQ(Coins(), coins + CoinReward("fiveStars") + CoinReward("adBreak"));
}

TEST_F(WantedTest, TheWantedBannerGreetsTheFirstStarAndNoLaterHit) {
    AwaitEndOfGrace();
    GameObject& banner = hud().wantedStars->wantedRect->gameObject();
    // Running totals are 9, 10, 11, 19 and 20 hits. The first star comes at 10 and the second at
    // 20, but the banner shows at 10 alone.
    const struct {
        int hits;
        int stars; ///< After them.
        bool banner;
    } steps[] = {{9, 0, false}, {1, 1, true}, {1, 1, false}, {8, 1, false}, {1, 2, false}};
    int hits = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(hits += step.hits);
        Hit(step.hits);
        EXPECT_EQ(PlayerPreb::WantedStars(), step.stars);
        EXPECT_EQ(banner.IsActiveSelf(), step.banner);
        // Hidden by hand, so the next step finds it active only if its own hits brought it up
        // again.
        banner.SetActive(false);
    }
}

TEST_F(WantedTest, KnockingOverPropsEarnsTheFirstStar) {
    AwaitEndOfGrace();
    for (const auto& prop : playtest::ObjectNamed("Props").Children()) {
        // From 4 metres short at 8 metres a second, half a second is about enough to reach the
        // prop. Props are tried in turn until their hits add up to a star.
        const Vec3 start = prop->transform().Position() - 4.0f * kForward;
        Play(fmt::format("teleport {} {} {}", start.x, start.y + 0.1f, start.z));
        Player::Vehicle()->rigidBody().SetVelocity(8.0f * kForward);
        game.Wait(0.5);
        if (PlayerPreb::WantedStars() > 0)
            break;
    }
    Play("see \"WANTED!\" 1\nwait 2.5\nexpect wanted == 1");
    EXPECT_TRUE(hud().wantedStars->uISuggestCursor->gameObject().IsActiveInHierarchy());
}

TEST_F(WantedTest, RammingTrafficCostsTwoHitPointsAndCountsTowardAStar) {
    AwaitEndOfGrace();
    Ref<TrafficVehicle> oncoming;
    ASSERT_TRUE(game.WaitUntil(20, [&] {
        // Picks a civilian car heading towards negative z, to be met head-on by the player driving
        // towards positive z. Traffic comes and goes, hence the wait for one to appear.
        for (const auto& vehicle : city().trafficComponent->Vehicles())
            if (!vehicle->isPolice && vehicle->transform().Forward().z < -0.999f)
                oncoming = vehicle;
        return static_cast<bool>(oncoming);
    }));
    // Measured from the car's middle: for a length of 4 the player starts 2 + 4 = 6 metres away,
    // which leaves 4 to its nose.
    const Vec3 start = oncoming->transform().Position() - (oncoming->length / 2 + 4) * kForward;
    Play(fmt::format("teleport {} {} {}", start.x, start.y + 0.1f, start.z));
    const int hp = Hp();
    Player::Vehicle()->rigidBody().SetVelocity(12.0f * kForward);

    ASSERT_TRUE(game.WaitUntil(1, [hp] { return Hp() < hp; }));
    EXPECT_EQ(Hp(), hp - 2);
    EXPECT_EQ(UIInstance::Instance->countForWantedStar, 1);
}

TEST_F(WantedTest, ThePoliceWreckAStandingCarAndOneFineStandsThemAllDown) {
    // Given before the balance is noted, so the difference at the end is the fine alone.
    Play("give coins 10000");
    const int coins = Coins();
    // Nine is more than the scale holds and must come out as five.
    ReloadWith(9);
    Play("expect wanted == 5\nexpect sounds has Sounds/Siren 15\nsee \"TRAFFIC FINE\" 90\n"
         "expect hp == 0\ngone \"Close\" 0");
    EXPECT_GE(Chasers(), 3);

    // It cannot be closed, but it is no trap either.
    Play("wait 0.5\nkey back\ntap \"CONTINUE\"\nmash \"Pay coins\" 5\ngone \"TRAFFIC FINE\"\n"
         "enter-city\nexpect wanted == 0\nexpect hp == 100");
    // The button was pressed repeatedly, yet one fine is charged.
    EXPECT_EQ(Coins(), coins - hud().uITrafficFine->coin);
    EXPECT_EQ(Chasers(), 0);
    EXPECT_EQ(city().numberPoliceOn, 0);
}

TEST_F(WantedTest, WithoutCoinsOnlyAWholeVideoClearsTheStars) {
    // Adding the negated balance leaves exactly zero.
    UserDataManager::Instance->SetUserCoin(-Coins());
    ReloadWith(2);
    // With no coins the pay button changes nothing, and the back key closes this panel, unlike the
    // one shown after a wreck. A video closed early leaves both stars in place.
    Play("tap \"Wanted\"\ntap \"Pay coins\"\nkey back\ngone \"TRAFFIC FINE\"\nexpect wanted == 2\n"
         "tap \"Wanted\"\ntap \"Watch video\"\ntap \"AdClose\"\nwait 1\nexpect wanted == 2\n"
         "tap \"Watch video\"");
    WatchVideo();
    Play("gone \"TRAFFIC FINE\"\nexpect wanted == 0\nexpect timeScale == 1 1\nexpect coins == 0");
    EXPECT_EQ(TimesLogged("x_popup_traffic_fine_x"), 1u);
    // Two videos were started, but only the one watched to its end is logged.
    EXPECT_EQ(TimesLogged("x_popup_traffic_fine_video"), 1u);
}

TEST_F(WantedTest, PayingTheFineEitherWayClearsTheHitsTowardTheNextStar) {
    Play("give coins 10000");
    const struct {
        int stars, hits;
        const char* pay;
    } cases[] = {
        {2, 7, "Pay coins"}, {1, 3, "Watch video"}, {4, 9, "Pay coins"}, {5, 0, "Pay coins"}};
    for (const auto& [stars, hits, pay] : cases) {
        SCOPED_TRACE(stars);
        ReloadWith(stars);
        AwaitEndOfGrace();
        Hit(hits);
        ASSERT_EQ(UIInstance::Instance->countForWantedStar, hits);
        Play(fmt::format("tap \"Wanted\"\ntap \"{}\"", pay));
        // Compared as a string because == on two char pointers would compare addresses.
        if (pay == std::string("Watch video"))
            WatchVideo();
        Play("gone \"TRAFFIC FINE\"\nexpect wanted == 0");
        // Without this reset, the 7 hits of the first case would let 3 more make a star, instead
        // of the full ten.
        EXPECT_EQ(UIInstance::Instance->countForWantedStar, 0);
        EXPECT_EQ(hud().wantedStars->stars.at(0)->fillAmount, 0);

        // A whole new star's worth of hits, and not a hit less.
        AwaitEndOfGrace();
        Hit(9);
        EXPECT_EQ(PlayerPreb::WantedStars(), 0);
        Hit(1);
        EXPECT_EQ(PlayerPreb::WantedStars(), 1);
    }
}

} // namespace
