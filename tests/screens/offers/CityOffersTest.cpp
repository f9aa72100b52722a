/*
 * Covers the offers that appear while driving: the bonus after a coin pile, the ad break with its
 * thank-you gift, the mission offer and the wreck popup. Each can be answered, ignored or
 * overtaken by another, and the tests check that every path pays one amount and leaves the clock
 * right. Offers are opened directly where waiting for them would only cost time.
 */
#include "city/missions/MissionCall.h"
#include "platform/scene/Time.h"
#include "screens/common/Panel.h"
#include "screens/offers/UICormercialGift.h"
#include "screens/offers/UICrash.h"
#include "screens/offers/UIGameOtherGift.h"
#include "screens/offers/UIShowInterInCity.h"
#include "support/FreeCityTest.h"

namespace {

constexpr int kCoinsInPile = 500;

class CityOffersTest : public FreeCityTest {
protected:
    void BeginAdBreak() { Reopen(PanelOf(*hud().uIShowInterInCity)); }
};

TEST_F(CityOffersTest, ASecondPileRestartsTheBonusAndTheGiftReturnsAfterIt) {
    Visit("Pickup_coins_00");
    game.Wait(5);
    Visit("Pickup_coins_01");
    // The second pile comes about 5 seconds after the first. Another 6.5 seconds on, the bonus is
    // still up, some 11.5 seconds after the first pile, so its time must have started again; it is
    // gone by about 9 seconds after the second.
    Play("wait 6.5\nsee \"Bonus coins\" 0\ngone \"Bonus coins\" 2.5\nwait 8\ngone \"Gift\" 0\n"
         "tap \"Gift\" 3\nexpect timeScale == 0\ntap \"Back\"\nexpect timeScale == 1");
}

TEST_F(CityOffersTest, OneBonusPaysOnceByVideoOrWithoutAds) {
    const int coins = Coins();
    Visit("Pickup_coins_00");
    Play("mash \"Bonus coins\" 3");
    WatchVideo();
    Play("see \"TAP TO COLLECT\"\nkey back\ngone \"Bonus coins\" 2");
    // The pile itself pays 500 and the video adds the bonus, so repeated taps on the button must
    // not add a second one.
    const int paid = kCoinsInPile + CoinReward("bonusVideo");
    EXPECT_EQ(Coins(), coins + paid);

    Play("pref RemoveAds 1");
    Visit("Pickup_coins_01");
    game.Wait(1.5);
    // With ads removed the click pays at once, without a video. Two calls in a row must still give
    // one bonus, and the daily goal counts it like a watched video.
    hud().uIGameOtherGift->ClickCoin();
    hud().uIGameOtherGift->ClickCoin();
    EXPECT_EQ(Coins(), coins + 2 * paid);
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::WatchAds), 2);
}

TEST_F(CityOffersTest, AnAdBreakEndsInOneGift) {
    game.Wait(15); // No interstitial is shown sooner.
    BeginAdBreak();
    Play("see \"AD BREAK\" 1\nwait 5\ngone \"InterstitialAd\" 0\ntap \"AdClose\"\n"
         "see \"THANK YOU!\" 2");

    const int free = CoinReward("adBreak");
    const int watched = CoinReward("adBreakVideo");
    const std::string getVideo = fmt::format("tap \"GET {}\"", watched);
    const std::string video = getVideo + "\nsee \"Reward earned\"\ntap \"AdClose\"";
    // Refusing, letting the offer run out and closing the video early all give the small gift. A
    // video seen to its end gives the large one, even when it is asked for 4.6 seconds in, close
    // to the offer's end.
    const std::pair<std::string, int> answers[] = {{"mash \"No thanks\" 4", free},
                                                   {"wait 5", free},
                                                   {video, watched},
                                                   {"wait 4.6\n" + video, watched},
                                                   {getVideo + "\ntap \"AdClose\"", free}};
    for (const auto& [answer, gift] : answers) {
        const int coins = Coins();
        hud().uICormercialGift->Init();
        Play(answer + "\ngone \"THANK YOU!\" 6\nwait 3");
        EXPECT_EQ(Coins(), coins + gift) << answer;
    }
}

TEST_F(CityOffersTest, AVideoThatAnswersAfterTheThankYouHasRunOutPaysNothingMore) {
    const int coins = Coins();
    hud().uICormercialGift->Init();
    Play(fmt::format("wait 3\ntap \"GET {}\"\nsee \"RewardedAd\"\nwait 0.1",
                     CoinReward("adBreakVideo")));
    Time::SetScale(1); // So that the offer's seconds pass while the video is on its way.
    // The offer runs out here and pays the small gift, so the video that finishes later finds
    // nothing left to pay.
    Play("gone \"THANK YOU!\" 3");
    WatchVideo();
    game.Wait(3);
    EXPECT_EQ(Coins(), coins + CoinReward("adBreak"));
}

TEST_F(CityOffersTest, AMissionOfferDoesNotAcceptItselfBehindAnAdBreak) {
    game.Wait(15);
    BeginAdBreak();
    game.Wait(5.5);
    // The offer is shown just before the interstitial covers it. Its countdown must stand still
    // for the 10 seconds behind the ad, and the mission is accepted only after the ad is closed.
    hud().missionCall->ShowMission(MissionType::Shipper);
    Play("see \"InterstitialAd\" 4\nwait 10\nexpect mission == None\nexpect timeScale == 0\n"
         "tap \"AdClose\"\nexpect mission == Shipper 10\nenter-city");
}

TEST_F(CityOffersTest, AWreckOpensItsPopupEvenWhileAnotherIsAppearing) {
    // Both are opened in the same frame, so the wreck popup arrives while the gift is still coming
    // up and must not be dropped.
    hud().uICormercialGift->Init();
    hud().uICrash->Init();
    Play("see \"REPAIR\" 1");
}

} // namespace
