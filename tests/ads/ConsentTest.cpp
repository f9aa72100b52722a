/*
 * Checks that ads wait for consent: either answer settles the question and survives a relaunch,
 * nothing is requested before an answer, and a failing consent service lets ads go ahead. The
 * tests leave out StartAds, so the question is still open when each of them begins.
 */
#include "ads/AdsTest.h"
#include "ads/units/AdmobNativeUI.h"
#include "platform/ui/builder/Widgets.h"

using Base::Ads::UMP;

namespace {

using Consent = AdsTest;

TEST_F(Consent, EitherAnswerSettlesItAndIsRemembered) {
    for (const char* answer : {"ConsentAccept", "ConsentDecline"}) {
        // The form waits for a tap, so the routine has to run beside the test. Passing true asks
        // again, although the first pass has left an answer stored.
        const RoutineHandle gathering = Begin(UMP::DOGatherConsent(true));
        RunSeconds(2);
        EXPECT_TRUE(gathering.IsRunning());
        EXPECT_FALSE(UMP::CanRequestAds());
        // Neither answer may be given more room than the other.
        EXPECT_EQ(PlaceOf("ConsentAccept").Size(), PlaceOf("ConsentDecline").Size());
        Tap(answer);
        EXPECT_FALSE(gathering.IsRunning() || Sees("ConsentAccept"));

        Relaunch();
        CreateAds();
        // Passing false settles the matter from the stored answer, with no tap needed.
        Finish(UMP::DOGatherConsent(false));
        EXPECT_TRUE(UMP::CanRequestAds());
        EXPECT_FALSE(UMP::HasError());
    }
    EXPECT_EQ(Logged("ump_loadshow_success").size(), 2u);
    EXPECT_EQ(Logged("ump_update_success_obtained").size(), 2u);
}

TEST_F(Consent, NothingIsRequestedBeforeIt) {
    Finish(AdsManager::DOInit(true));
    // Several routes to an ad are tried in turn: an MREC, a native ad, a return from the
    // background and a rewarded video.
    AdsManager::ShowMrec(Base::Ads::BannerPos::Center, {0, 0});
    DataManager::GameConfig()->adUseNative = true;
    scenes::BuildNativeAd(ui::Root("Canvas", 0)).Get<AdmobNativeUI>().LoadAd();
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunSeconds(1);
    AdsManager::ShowVideoReward(Record(), "gift");
    RunSeconds(2);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Sees("ConsentAccept")) << "the player is asked instead";
}

TEST_F(Consent, AnErrorOpensAds) {
    // The first failure strikes while consent information is updated, the second while the form is
    // shown.
    for (const auto& [behaviour, event] :
         {std::pair{Behaviour::Offline, "ump_update_error_unknown"},
          {Behaviour::FailedShow, "ump_loadshow_error"}}) {
        host::Conditions().consent.behaviour = behaviour;
        Finish(UMP::DOGatherConsent(false));
        EXPECT_TRUE(UMP::CanRequestAds());
        EXPECT_EQ(Logged(event).size(), 1u);
        Relaunch();
        CreateAds();
    }
}

} // namespace
