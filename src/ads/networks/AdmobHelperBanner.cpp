/*
 * Creates, places and reloads the banner. BannerInit fetches the ids once the network runs, and
 * BannerLoad replaces the old view with a new one whose callbacks drive the rest. A failure, a
 * click or enough paid impressions move the unit index on and book the next load through
 * ScheduleBannerLoad, which keeps one pending at most. UpdateBannerPos either uses the network's
 * own top or bottom anchor or has the place worked out in points from the measured screen.
 */
#include "ads/networks/AdmobHelper.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "ads/UnitIds.h"
#include "data/profile/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/services/AdNetwork.h"

namespace Base::Ads {

namespace {

constexpr float kRetryStep = 5;        ///< Each retry waits this many seconds longer.
constexpr float kReloadAfterClick = 1; ///< Seconds.

// A typical phone, for when the network cannot measure this one.
constexpr float kFallbackScale = 3;
constexpr float kFallbackSafeWidth = 832;
const Vec2 kFallbackAdSize{320, 50};

AdPosition BannerSide() {
    return AdsManager::SettingsAds().bannerPosition == BannerPos::TopCenter ? AdPosition::Top
                                                                            : AdPosition::Bottom;
}

/// How far right and down the view's top left corner can go, in points.
glm::ivec2 MeasureRoom(const BannerView& view) {
    // Measured each time, since a window can be resized.
    const AdNetwork& network = Service<AdNetwork>();
    const float scale = network.DeviceScale();
    const float safeWidth =
        network.DeviceSafeWidth() > 0 ? network.DeviceSafeWidth() : kFallbackSafeWidth;
    // Pixels to points: a view of 960x150 at scale 3 is 320x50. Without a scale the division is
    // skipped and the typical size is used.
    const Vec2 adSize = scale > 0 ? view.SizeInPixels() / scale : kFallbackAdSize;

    const Screen& screen = Service<Screen>();
    const Vec4 insets = screen.safeInsets;
    // At least 1 in each direction, because safe.x is a divisor below.
    const Vec2 safe =
        glm::max(screen.Size() - Vec2(insets.x + insets.z, insets.y + insets.w), 1.0f);
    // The network gives the safe width in points and the screen gives it in pixels: 400 points
    // over 1200 pixels make 1/3 point per pixel.
    const float pointsPerPixel = safeWidth / safe.x;
    AdmobHelper::DeviceScalePixel = scale > 0 ? scale : kFallbackScale;
    AdmobHelper::DeviceSafeWidthPixel = safeWidth;
    AdmobHelper::DeviceSafeHeightPixel = safe.y * pointsPerPixel;

    // Only the top inset is taken off the height, so the lowest place reaches the screen's bottom
    // edge. At 1/3 point per pixel, a height of 2400 with a top inset of 90 gives 770 points, less
    // 50 for the ad: 720.
    const glm::ivec2 room(safeWidth - adSize.x,
                          pointsPerPixel * (screen.Size().y - insets.w) - adSize.y);
    Log::Info("------------------\nfullArea: {}x{} top: {} bottom: {} safeArea: {}x{} adScreen: "
              "{}x{} scale: {} ad: {}x{} xMax: {} yMax: {}",
              screen.width, screen.height, insets.w, insets.y, safe.x, safe.y, safeWidth,
              *AdmobHelper::DeviceSafeHeightPixel, *AdmobHelper::DeviceScalePixel, adSize.x,
              adSize.y, room.x, room.y);
    return room;
}

glm::ivec2 Place(BannerPos position, glm::ivec2 offset, glm::ivec2 room) {
    // Offsets count upwards but the view's coordinates count downwards, hence the sign. With room
    // {80, 720}, an offset of {10, 20} from BottomCenter gives {50, 700}.
    const glm::ivec2 shift(offset.x, -offset.y);
    switch (position) {
    case BannerPos::Center: return room / 2 + shift;
    case BannerPos::TopCenter: return glm::ivec2(room.x / 2, 0) + shift;
    case BannerPos::BottomCenter: return glm::ivec2(room.x / 2, room.y) + shift;
    case BannerPos::LeftCenter: return glm::ivec2(0, room.y / 2) + shift;
    case BannerPos::RightCenter: return glm::ivec2(room.x, room.y / 2) + shift;
    // Any other position means bottom centre, and the offset is dropped.
    default: return {room.x / 2, room.y};
    }
}

} // namespace

void AdmobHelper::OnApplicationPause(bool paused) {
    // The screen may have changed while the app was away, so the place is worked out again.
    if (!paused)
        UpdateBannerPos();
}

void AdmobHelper::BannerInit() {
    if (AdsManager::IsNotShowAds() || !isInit)
        return;
    adBannerAdUnitIdList = AdsManager::SettingsAds().AdmobUnits().bannerIds;
    BannerLoad();
}

void AdmobHelper::BannerLoad() {
    // The status alone is not enough: without a view no answer can arrive, so a new load has to be
    // let through.
    if (StatusBanner() == AdEvent::LoadRequest && bannerView) {
        Log::Warning("{}BannerAd is LOADING --> RETURN", TAG());
        return;
    }
    // Comes before the check below, so that a banner already up also goes away once ads are not to
    // be shown.
    BannerDestroy();
    if (AdsManager::IsNotShowAds())
        return;

    bannerAdUnitId = IdOrTestUnit(
        AdType::Banner, RotatedId(adBannerAdUnitIdList, adBannerAdUnitIdIndex, bannerAdUnitId));
    AdsManager::Log(TAG() + "BannerAd Load: " + bannerAdUnitId + TestUnitNote());
    if (bannerAdUnitId.empty()) {
        AdsManager::LogWarning(TAG() + "BannerAd UnitId NULL or EMPTY --> RETURN");
        return;
    }

    const AdSize size =
        AdsManager::SettingsAds().fixBannerSmallSize ? AdSize::Banner : AdSize::AnchoredAdaptive;
    bannerView =
        Service<AdNetwork>().CreateBanner(Strings::Trim(bannerAdUnitId), size, BannerSide());
    bannerView->onLoaded = WhileAlive(this, [this] { OnBannerAdLoaded(); });
    bannerView->onLoadFailed =
        WhileAlive(this, [this](const ServiceError& error) { OnBannerAdLoadFailed(error); });
    bannerView->onClicked = WhileAlive(this, [this] { SwitchBannerUnit(kReloadAfterClick); });
    bannerView->onPaid = WhileAlive(this, [this](const AdValue& value) { OnBannerAdPaid(value); });
    // The status and the handlers are in place before Load, so an early answer is neither missed
    // nor overwritten.
    SetStatusBanner(AdEvent::LoadRequest);

    AdRequest request;
    if (useCollapsible)
        request.extras.emplace_back("collapsible", "bottom");
    bannerView->Load(request);
}

void AdmobHelper::BannerDestroy() {
    if (const auto view = std::exchange(bannerView, nullptr))
        view->Destroy();
}

void AdmobHelper::BannerShow() {
    AdsManager::Log(TAG() + "BannerShow " + bannerAdUnitId + BannerPositionNote());
    if (!bannerView)
        return;
    SetStatusBanner(AdEvent::ShowRequest);
    bannerView->Show();
    UpdateBannerPos();
    SetStatusBanner(AdEvent::Show);
}

void AdmobHelper::BannerHide() {
    AdsManager::Log(TAG() + "BannerHide " + bannerAdUnitId + BannerPositionNote());
    if (bannerView)
        bannerView->Hide();
}

void AdmobHelper::UpdateBannerPos() {
    if (!bannerView)
        return;
    const bool iPhone = Service<Device>().Platform() == DevicePlatform::IPhone;
    // Only an adaptive banner at the bottom of an iPhone is placed by coordinates. That move is
    // queued, while the anchor is set at once.
    if (iPhone && BannerSide() == AdPosition::Bottom &&
        !AdsManager::SettingsAds().fixBannerSmallSize)
        SetAdCustomPosition(bannerView, BannerPos::BottomCenter, {0, 0});
    else
        bannerView->SetPosition(BannerSide());
}

void AdmobHelper::OnBannerAdLoaded() {
    NoteBannerLoaded();
    // The wish may have changed while the banner was loading, so a view that nobody wants now is
    // hidden.
    if (*AdsManager::IsShowBannerRequest)
        UpdateBannerPos();
    else
        BannerHide();
}

void AdmobHelper::OnBannerAdLoadFailed(const ServiceError& error) {
    Log::Error("{}OnBannerAdLoadFailed Error: {} {}/{} adBannerAdUnitIdIndex: {} {}", TAG(),
               error.what(), bannerReloadCount, bannerReloadMax, adBannerAdUnitIdIndex,
               bannerAdUnitId);
    SetStatusBanner(AdEvent::LoadNotAvaiable);
    ++adBannerAdUnitIdIndex;
    // With a maximum of 3 the waits are 5, 10 and 15 seconds, each load asking for the next id; a
    // further failure books nothing.
    if (bannerReloadCount < bannerReloadMax)
        ScheduleBannerLoad(kRetryStep * static_cast<float>(++bannerReloadCount));
}

void AdmobHelper::OnBannerAdPaid(const AdValue& value) {
    SetStatusBanner(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(kNetwork, useCollapsible ? "banner_collapsible" : "banner_smart",
                                  &value, bannerAdUnitId);

    const int impressionsPerUnit = AdsManager::GameConfig().adUseBannerSwitch();
    const int reloadSeconds = AdsManager::GameConfig().adUseBannerTimeReLoad();
    // With 3 impressions per unit, the third one changes the unit and sets the count back to 0,
    // which is what the log below then shows. With reloadSeconds at 0 or less, the count just
    // keeps growing.
    if (++adUseBannerSwitchCount >= impressionsPerUnit && reloadSeconds > 0)
        SwitchBannerUnit(static_cast<float>(reloadSeconds));
    Log::Info("{}BannerAd ReLoad: {} adUseBannerSwitch: {}/{} adUseBannerTimeReLoad: {}", TAG(),
              bannerAdUnitId, adUseBannerSwitchCount, impressionsPerUnit, reloadSeconds);
}

// The index moves now but the load comes later, so two clicks within a second move on by two ids
// and load once.
void AdmobHelper::SwitchBannerUnit(float afterSeconds) {
    adUseBannerSwitchCount = 0;
    ++adBannerAdUnitIdIndex;
    ScheduleBannerLoad(afterSeconds);
}

void AdmobHelper::ScheduleBannerLoad(float seconds) {
    // The latest call wins: a click's reload after 1 second replaces one that was due in 30, and
    // the other way round.
    m_bannerReload.Stop();
    m_bannerReload = CallLater(seconds, [this] { BannerLoad(); });
}

void AdmobHelper::SetAdCustomPosition(std::shared_ptr<BannerView> view, BannerPos position,
                                      glm::ivec2 offset) {
    // Everything is copied into the job, which keeps the view object alive until it runs. The
    // measuring and the null check also happen then, so a missing view throws from the dispatcher
    // and not at the caller.
    Service<Dispatcher>().Post([=] {
        if (!view)
            throw std::invalid_argument("Ad NULL");
        const glm::ivec2 corner = Place(position, offset, MeasureRoom(*view));
        view->SetPosition(corner.x, corner.y);
    });
}

} // namespace Base::Ads
