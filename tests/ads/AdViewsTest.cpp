/*
 * Tests the visible side of the ads: banner, MREC, native ad and toast, along with the settings
 * that choose the networks. Most tests start the ads, let simulated time run, and then look at
 * what is on screen, which unit ids were requested and what was logged. The network's behaviour
 * can be switched to no fill or failure, and the last test reads settings text with no engine at
 * all.
 */
#include "ads/AdsTest.h"
#include "ads/ui/AdsBannerArea.h"
#include "ads/ui/AdsToast.h"
#include "ads/units/AdmobMrecInter.h"
#include "ads/units/AdmobNativeUI.h"
#include "analytics/DebugMode.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/builder/Widgets.h"

using namespace Base::Ads;

namespace {

class AdViews : public AdsTest {
protected:
    ui::Node canvas = ui::Root("UIManager", 0);
};

TEST_F(AdViews, TheBannerShrinksTheUiUntilAdsAreRemoved) {
    const auto hud = ui::Group(canvas);
    hud.Add<AdsBannerArea>();
    StartAds();
    AdsManager::InitBanner();
    // The shapes are 16:9, 4:3 and 21:9, so the banner's height relative to the interface differs.
    // The wait lets the layout follow the new size.
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {2520, 1080}}) {
        Service<Screen>().width = size.x;
        Service<Screen>().height = size.y;
        RunSeconds(0.5);
        EXPECT_NEAR(PlaceOf("BannerAd").min.y, 0, 0.1);
        // The top of the banner meets the bottom of the interface to within a pixel, with neither
        // gap nor overlap.
        EXPECT_NEAR(PlaceOf("BannerAd").max.y, hud.rect().ScreenRect().min.y, 1);
    }

    DebugMode::SetIsOn(true);
    RunFrames();
    Tap("AdsDebug");
    Tap(AdsManager::IsRemoveAdsName);
    RunSeconds(0.5);
    // Asked for after ads were removed, so neither the banner nor the MREC may appear, and the
    // interface gets its full height back.
    AdsManager::ShowBanner();
    AdsManager::ShowMrec(BannerPos::Center, {0, 0});
    RunSeconds(1);
    EXPECT_FALSE(Sees("BannerAd") || Sees("MrecAd"));
    EXPECT_NEAR(hud.rect().ScreenRect().min.y, 0, 0.1);

    DebugMode::SetIsOn(false);
    EXPECT_FALSE(Sees("AdsDebug") || Sees("AdsDebugPanel"));
}

TEST_F(AdViews, ABannerHiddenWhileLoadingStaysHiddenAndAClickTakesTheNextUnit) {
    Units() = {.bannerIds = {"first", "second"}};
    StartAds();
    AdsManager::InitBanner();
    // Comes right after the request, before the banner has loaded. The load may finish, but
    // nothing is shown and no revenue is logged.
    AdsManager::HideBanner();
    RunSeconds(1);
    EXPECT_FALSE(Sees("BannerAd"));
    EXPECT_TRUE(Logged("ad_revenue").empty());

    AdsManager::ShowBanner();
    RunFrames(2);
    Tap("BannerAd");
    RunSeconds(2);
    EXPECT_EQ(Requests(), (Answers{"first", "second"}));
    // The banner from the second unit takes the place of the first instead of lying on top of it.
    // Each was displayed once, hence two revenue events.
    EXPECT_EQ(UIQuery::FindVisible("BannerAd").size(), 1u);
    EXPECT_EQ(Logged("ad_revenue").size(), 2u);
}

TEST_F(AdViews, TheMrecStandsWhereItIsAskedTo) {
    Service<Screen>() = {.width = 1920, .height = 1080};
    StartAds();
    // At this size the ad measures 600 by 500 and offsets count double. LeftCenter with {3, -20}
    // gives x = 6 and y = (1080 - 500) / 2 - 40 = 250; TopCenter with -32 gives y = 580 - 64 =
    // 516. None ignores its offset and lands at the bottom centre.
    const struct {
        BannerPos position;
        glm::ivec2 offset;
        Vec2 bottomLeft;
    } cases[] = {
        {BannerPos::LeftCenter, {3, -20}, {6, 250}},
        {BannerPos::TopCenter, {0, -32}, {660, 516}},
        {BannerPos::RightCenter, {-5, 0}, {1310, 290}},
        {BannerPos::BottomCenter, {10, 10}, {680, 20}},
        {BannerPos::Center, {0, 0}, {660, 290}},
        {BannerPos::None, {9, 9}, {660, 0}},
    };
    for (const auto& [position, offset, bottomLeft] : cases) {
        AdsManager::ShowMrec(position, offset);
        RunSeconds(0.5);
        EXPECT_EQ(PlaceOf("MrecAd"), (Rect{bottomLeft, bottomLeft + Vec2(600, 500)}))
            << NameOf(position);
        // Hidden between cases, so that each position is taken up by a new ShowMrec.
        AdsManager::HideMrec();
        RunFrames();
        EXPECT_FALSE(Sees("MrecAd"));
    }
}

TEST_F(AdViews, AnMrecRotatesItsIdsAndStaysGoneOnceDestroyed) {
    StartAds();
    auto& unit = Spawn<AdmobMrec>();
    unit.InitAd({"a", "b", "c"});
    // The first two loads bring no ad, and each further load asks for the next id: a, b, then c.
    for (const Behaviour behaviour : {Behaviour::NoFill, Behaviour::Failure, Behaviour::Normal}) {
        Network().behaviour = behaviour;
        Finish(unit.IELoadAd([&](BannerView*, AdEvent event) {
            answers.push_back(NameOf(event) + " " + Requests().back());
        }));
    }
    EXPECT_EQ(answers, (Answers{"LoadNotAvaiable a", "LoadNotAvaiable b", "LoadAvaiable c"}));
    // Loading alone shows nothing; that takes ShowAd.
    EXPECT_FALSE(Sees("MrecAd"));

    unit.DestroyAd();
    // After DestroyAd even the ad that had loaded must not come back.
    unit.ShowAd();
    RunFrames(2);
    EXPECT_FALSE(Sees("MrecAd"));
}

TEST_F(AdViews, TheMrecPanelCountsDownUnderThePauseBeforeItCanBeClosed) {
    StartAds();
    auto& unit = scenes::BuildMrecInterstitial(canvas).Get<AdmobMrecInter>();
    unit.InitAd(Units().mrecInterIds);
    RunFrames();
    unit.CheckToShow(Record(), "break", "default", 3);
    RunSeconds(1);
    // One second in, the full three seconds are still displayed and the close button is absent.
    EXPECT_TRUE(Sees("MrecAd") && Sees("3 seconds remaining") && !Sees("AdClose"));
    // Game time stands still, so the countdown has to run on real time.
    EXPECT_EQ(Time::Scale(), 0);
    Watch(2);
    EXPECT_EQ(answers, Answers{"ShowSuccess MrecInter"});
    EXPECT_EQ(Time::Scale(), 1);
    // The panel is counted as an interstitial although it is built around an MREC.
    EXPECT_EQ(AdsManager::TotalInterSuccess(), 1);
}

TEST_F(AdViews, TheNativeAdRendersCountsAndWithdraws) {
    // Empties the configured units, so the requests checked below come from the list given to the
    // component.
    Units() = {};
    StartAds();
    const Ref<AdmobNativeUI> native = scenes::BuildNativeAd(canvas);
    native->_adUnitIdAndroidList = {"a", "b"};
    native->LoadAd();
    EXPECT_EQ(native->status(), AdEvent::Cancel) << "it is off until the remote settings say so";

    DataManager::GameConfig()->adUseNative = true;
    native->adHeadLineMaxLenght = 7;
    native->LoadAd();
    RunSeconds(2);
    // The limit of 7 counts the space: "SABLE V" is kept and the dots are added after it.
    EXPECT_TRUE(Sees("SABLE V..."));
    EXPECT_EQ(native->adImage->sprite()->texture->Size(), Vec2(355, 200));
    EXPECT_EQ(native->status(), AdEvent::ShowSuccess);

    Tap("NativeAdAction");
    RunSeconds(1);
    // The tap made the component move on to its second id.
    EXPECT_EQ(Requests(), (Answers{"a", "b"}));
    EXPECT_NEAR(native->clickRate(), 1, 0.01);

    // Becoming VIP hides the card at once, with no frame needed. The LoadAd that follows removes
    // the component itself, so the Ref tests false.
    DataManager::UserData()->SetIsVIP(true);
    EXPECT_FALSE(Sees("NativeAdCard"));
    native->LoadAd();
    RunFrames();
    EXPECT_FALSE(native);
}

/// An ad whose pictures have no height.
struct FlatAd : NativeAd {
    const NativeAssets& Assets() const override { return assets; }
    bool Register(NativeAsset, GameObject&) override { return true; }
    void Destroy() override {}

    // Width divided by height would be a division by zero for this picture.
    NativeAssets assets{.images = {std::make_shared<Texture>(300, 0)}};
};

TEST_F(AdViews, ANativePictureWithNoHeightIsSkipped) {
    // Makes Render callable from the test, which can then hand it an ad directly without a load.
    struct View : AdmobNativeUI {
        using AdmobNativeUI::Render;
    };
    auto& view = Spawn<View>();
    const auto image = ui::Picture(canvas);
    view.containter = canvas;
    view.adImage = image;
    view.adImageAspectRatioFitter = image.Add<AspectRatioFitter>();
    Finish(view.Render(std::make_shared<FlatAd>(), "id"));
    // The picture is passed over entirely: the ratio is 1 and no sprite is set.
    EXPECT_EQ(view.adImageAspectRatioFitter->aspectRatio, 1);
    EXPECT_FALSE(view.adImage->sprite());
}

TEST_F(AdViews, ToastsTakeTurnsAndOnlyNoticesHideThemselves) {
    AdsToast::instance->messages = {"one", "two"};
    // An empty text takes the next of the configured messages, and the third notice wraps round to
    // the first.
    for (const char* expected : {"one", "two", "one"}) {
        AdsToast::ShowNotice("");
        EXPECT_TRUE(Sees(expected));
    }
    RunSeconds(0.6);
    EXPECT_FALSE(Sees("AdsToast"));

    AdsToast::ShowNotice("short");
    // Replaces a notice that is still up. The notice's own time running out must not take the
    // loading toast with it.
    AdsToast::SetUpdate("Loading", 0.5f, 0.1f, true);
    RunSeconds(2);
    EXPECT_TRUE(Sees("Loading"));
    // Hiding has to work while the game is paused too.
    Time::SetScale(0);
    AdsToast::HideLoading();
    RunSeconds(0.3);
    EXPECT_FALSE(Sees("AdsToast"));
}

TEST_F(AdViews, TheNetworkChoiceRewritesTheListAndKeysStayOutOfTheLog) {
    using enum AdMediation;
    AdsSettings& settings = AdsManager::SettingsAds();
    settings.SetFlagsNetWork(IRON | MAX);
    // IRON and MAX together leave the list empty, while IRON next to ADMOB is accepted below.
    EXPECT_TRUE(settings.adsNetWork.empty());
    EXPECT_EQ(settings.flagsNetWork(), NONE);
    settings.SetFlagsNetWork(IRON | ADMOB);
    EXPECT_EQ(settings.adsNetWork, (std::vector{IRON, ADMOB}));

    DebugMode::SetIsOn(true);
    settings.useBanner = IRON;
    settings.ironAndroidAppKey = "secret";
    StartAds();
    AdsManager::InitBanner();
    EXPECT_EQ(log.Count("IRON Banner"), 2);
    // Adding the counts gives zero only if neither key was logged.
    EXPECT_EQ(log.Count("secret") + log.Count(settings.AppsFlyerDevKey), 0);
}

TEST(AdsSettingsFile, AFileThatLeavesOutTheNetworksOrTheirIdsIsRefusedByName) {
    const std::string ids = R"("ADMOB_Android": {"appId": "a"}, "ADMOB_iOS": {"appId": "i"})";
    const std::string choices =
        R"("adsNetWork": ["ADMOB"], "useBanner": "ADMOB", "useMRec": "ADMOB")";
    // A null problem marks the one text that must be accepted. The others expect the first thing
    // found missing, so an object with ids but no network list complains of adsNetWork.
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"[]", "must be an object"},
        {"{}", "adsNetWork: is missing"},
        {"{" + ids + "}", "adsNetWork: is missing"},
        {R"({"adsNetWork": [], "useBanner": "NONE", "useMRec": "ADMOB", "ADMOB_iOS": {}})",
         "ADMOB_Android: is missing"},
        {"{" + choices + ", " + ids + "}", nullptr},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        try {
            const AdsSettings settings =
                AdsSettings::Read(Content::Parse(text, "AdsSettingsAsset.json"));
            // Reached when Read did not throw, which is right just for the case without a problem.
            EXPECT_FALSE(problem);
            EXPECT_EQ(settings.ADMOB_iOS.appId, "i");
        } catch (const ContentError& error) {
            // Has to stop the test here: the next line would otherwise build a string from a null
            // pointer.
            ASSERT_TRUE(problem) << error.what();
            EXPECT_EQ(error.what(), std::string("AdsSettingsAsset.json: ") + problem);
        }
    }
}

} // namespace
