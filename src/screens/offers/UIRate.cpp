/*
 * Asks the platform's review service for a rating and falls back to the store page when that
 * fails. SubmitRate starts a routine that waits a frame, then requests the review and launches it,
 * with one callback for the outcome. CloseRateButton stands apart from this: it hides the panel,
 * resumes time and brings the HUD back.
 */
#include "screens/offers/UIRate.h"

#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/services/ServiceValue.h"
#include "platform/services/StoreReview.h"
#include "platform/storage/EnumNames.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"

#include <functional>

namespace {

// Reports false if either step fails. True means only that the launch gave no error, not that a
// rating was left.
void RunReviewFlow(const std::function<void(bool)>& onDone) {
    Service<StoreReview>().RequestReviewFlow([onDone](ReviewErrorCode request,
                                                      const ReviewInfo& info) {
        if (request != ReviewErrorCode::NoError) {
            Log::Error("Handle error when loading review prompt");
            onDone(false);
            return;
        }
        Service<StoreReview>().LaunchReviewFlow(info, [onDone, request](ReviewErrorCode launch) {
            const bool shown = launch == ReviewErrorCode::NoError;
            onDone(shown);
            Log::Info("LaunchReviewFlow: {} {} {}", FlagText(shown), FlagText(true),
                      NameOf(request));
        });
    });
}

} // namespace

const std::string& UIRate::androidAppId() {
    return Engine::Current().Config().identifier;
}

// An iPhone without a store identifier yields an empty string, which SubmitRate treats as having
// no page to open.
std::string UIRate::StorePage() const {
    if (Service<Device>().Platform() != DevicePlatform::IPhone)
        return storePage + androidAppId();
    return iphoneAppId.empty() ? "" : iphoneStorePage + iphoneAppId;
}

void UIRate::SubmitRate() {
    // The page is worked out now and captured by value, so the late callback does not depend on
    // this object.
    StartRoutine(RequestReview([page = StorePage()](bool shown) {
        if (shown)
            return;
        if (page.empty())
            Log::Warning("No store page to open: the app has no identifier in this store");
        else
            Service<Device>().OpenUrl(page);
    }));
    // The dialog is an interruption too, so no interstitial should follow at its heels.
    Base::Ads::AdsManager::SetLastTimeShowAd(Calendar::Now());
}

Routine UIRate::RequestReview(std::function<void(bool)> onDone) {
    co_await NextFrame{};
    RunReviewFlow(onDone);
}

void UIRate::CloseRateButton() {
    PanelOf(*this).Hide();
    // Sets normal speed outright instead of restoring an earlier scale.
    Time::SetScale(1);
    UIGamePlayManager::Instance->OnGameUI();
}
