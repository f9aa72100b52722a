/*
 * Takes trimmed unit ids from the settings and reports statuses for the interstitial, the banner
 * and the rectangle. HasId guards the interstitial, reward and banner paths, while the MRec
 * methods test their own id. MrecShow runs init, load and both show statuses in one call.
 */
#include "ads/networks/MaxHelper.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Base::Ads {

void MaxHelper::Init(bool) {
    try {
        const AdUnitIdBase& units = AdsManager::SettingsAds().MaxUnits();
        bannerId = Strings::Trim(units.bannerUnitId);
        interId = Strings::Trim(units.interUnitId);
        rewardId = Strings::Trim(units.rewaredUnitId);
        mrecUnitId = Strings::Trim(units.mrecUnitId);
        appOpenUnitId = Strings::Trim(units.appOpenUnitId);
    } catch (const std::exception& error) {
        AdsManager::LogException(error);
    }
}

bool MaxHelper::HasId(AdType format) const {
    // Anything but Inter or Reward is checked against the banner id, so Mrec does not belong here.
    const std::string& id = format == AdType::Inter    ? interId
                            : format == AdType::Reward ? rewardId
                                                       : bannerId;
    if (id.empty())
        AdsManager::LogError(TAG() + NameOf(format) + " Id is NULL or EMPTY --> return");
    return !id.empty();
}

void MaxHelper::Load(AdSlot& slot) {
    // HasId comes first so that a missing reward id is logged too, though only Inter goes on to a
    // request.
    if (HasId(slot.type) && slot.type == AdType::Inter) {
        SetStatus(slot, AdEvent::LoadRequest);
        AdsManager::LogError(TAG() + "InterLoad");
    }
}

void MaxHelper::OnReady(AdSlot& slot) {
    if (slot.type == AdType::Inter)
        AdsAdapter::OnReady(slot);
}

void MaxHelper::BannerInit() {
    if (!HasId(AdType::Banner))
        return;
    AdsManager::Log(TAG() + "Init Banner Id" + bannerId +
                    " IsNotShowAds: " + FlagText(AdsManager::IsNotShowAds()));
    if (!AdsManager::IsNotShowAds())
        BannerLoad();
}

void MaxHelper::BannerLoad() {
    // Checked here as well, because BannerLoad can be called without BannerInit.
    if (HasId(AdType::Banner))
        Log::Info("LoadBanner: {}", NameOf(AdsManager::SettingsAds().bannerPosition));
}

void MaxHelper::SetStatusRectangle(AdEvent status) {
    if (std::exchange(rectangleStatus, status) != status)
        AdsManager::SetStatus(AdType::Mrec, status, rectanglePlacementName, rectanglePlacementName,
                              mediation);
}

// With an id but no ready rectangle, the statuses run LoadRequest, ShowRequest, ShowNotAvailable;
// without an id the load is skipped and only the last two are set.
void MaxHelper::MrecShow() {
    MRecInit();
    MRecLoad();
    SetStatusRectangle(AdEvent::ShowRequest);
    SetStatusRectangle(rectangleIsReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
}

void MaxHelper::MRecInit() {
    if (!MRecIsInit && mrecUnitId.empty()) {
        AdsManager::LogError(TAG() + "MRec Id is NULL or EMPTY");
        return;
    }
    MRecIsInit = true;
    AdsManager::Log(TAG() + "MRec: " + mrecUnitId);
}

void MaxHelper::MRecLoad() {
    if (mrecUnitId.empty()) {
        AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
    } else if (StatusRectangle() == AdEvent::LoadRequest) {
        AdsManager::Log(TAG() + "MRec: is loading --> return");
    } else {
        // The request is reported before the result, so a ready rectangle still passes through
        // both statuses.
        SetStatusRectangle(AdEvent::LoadRequest);
        if (rectangleIsReady)
            SetStatusRectangle(AdEvent::LoadAvaiable);
    }
}

} // namespace Base::Ads
