/*
 * Drives the life of an ad for the network adapters: a status change is stored in the slot and
 * passed to AdsManager, and the show's callback is answered along the way. BeginShow keeps that
 * callback in the slot, and the later load, show and close reactions answer and drop it. After a
 * close or a failed show, the next ad is requested at once.
 */
#include "ads/networks/AdsBase.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"

namespace Base::Ads {

namespace {
/// Real time, since an ad may be asked for while the game is paused.
constexpr WaitRealSeconds kShowDelay{0.5f};
} // namespace

void AdsAdapter::SetStatus(AdSlot& slot, AdEvent status) {
    // std::exchange stores the new status and hands back the old one, so a repeated status is not
    // reported.
    if (std::exchange(slot.status, status) == status)
        return;
    AdsManager::SetStatus(slot.type, status, slot.placementName, slot.itemName, mediation,
                          slot.type == AdType::RewardInter ? "" : slot.adUnitId);
}

void AdsAdapter::SetStatusBanner(AdEvent status) {
    if (std::exchange(bannerStatus, status) != status)
        AdsManager::SetStatus(AdType::Banner, status, bannerPlacemenetName, bannerItemName,
                              mediation, bannerAdUnitId);
}

// The strings are taken by value because a coroutine can outlive the caller's own.
Routine AdsAdapter::Show(AdType format, AdResult result, std::string placement, std::string item) {
    AdSlot& slot = format == AdType::Inter ? m_inter : m_reward;
    slot.placementName = placement;
    slot.itemName = item;
    if (!slot.isInit)
        StartFormat(format);
    Answer(result, AdEvent::ShowFailed, format);
    co_await EndOfFrame{};
}

Routine AdsAdapter::BeginShow(AdSlot& slot, AdResult result) {
    AdsManager::PauseApp(false);
    SetStatus(slot, AdEvent::Show);
    // Kept for the later reactions; the answer below only says that the ad is starting.
    slot.onShowSuccess = result;
    if (slot.type != AdType::RewardInter)
        Answer(result, slot.status, slot.type);
    co_await kShowDelay;
    slot.reloadCount = 0;
    AdsManager::PauseApp(true);
}

void AdsAdapter::OnReady(AdSlot& slot) {
    SetStatus(slot, AdEvent::LoadAvaiable);
    slot.reloadCount = 0;
}

// Loads fail in the background, perhaps under the pause screen or another ad, so this must leave
// the time scale and the sound alone.
void AdsAdapter::OnLoadFailed(AdSlot& slot, const MaybeError&) {
    SetStatus(slot, AdEvent::LoadNotAvaiable);
    AnswerAndForget(slot.onShowSuccess, slot.status, slot.type);
    // With a maximum of 3 and a step of 5, retries come after 5, 10 and 15 seconds, then stop
    // until a ready or shown ad resets the count.
    if (slot.reloadCount < slot.reloadMax)
        CallLater(slot.reloadStep * static_cast<float>(++slot.reloadCount),
                  [this, &slot] { Load(slot); });
}

void AdsAdapter::OnShowFailed(AdSlot& slot, const MaybeError&) {
    AdsManager::PauseApp(false);
    SetStatus(slot, AdEvent::ShowFailed);
    AnswerAndForget(slot.onShowSuccess, slot.status, slot.type);
    Load(slot);
}

void AdsAdapter::OnShowSuccess(AdSlot& slot) {
    SetStatus(slot, AdEvent::ShowSuccess);
    AnswerAndForget(slot.onShowSuccess, slot.status,
                    IsRewarded(slot.type) ? AdType::Reward : slot.type);
}

void AdsAdapter::OnClose(AdSlot& slot, const std::function<void()>& actionOnClose) {
    AdsManager::PauseApp(false);
    // Answered before the status becomes Close, so a reward ad closed without success hands its
    // callback the earlier status, such as Show; only RewardInter gets Close.
    AnswerAndForget(slot.onShowSuccess,
                    slot.type == AdType::RewardInter ? AdEvent::Close : slot.status, slot.type);
    SetStatus(slot, AdEvent::Close);
    Answer(actionOnClose);
    Load(slot);
}

std::string AdsAdapter::BannerPositionNote() {
    return " bannerPosition: " + NameOf(AdsManager::SettingsAds().bannerPosition);
}

void AdsAdapter::NoteBannerLoaded() {
    SetStatusBanner(AdEvent::LoadAvaiable);
    AdsManager::Log(TAG() + "OnBannerAdLoaded: IsShowBannerRequest: " +
                    FlagText(AdsManager::IsShowBannerRequest) + BannerPositionNote());
}

} // namespace Base::Ads
