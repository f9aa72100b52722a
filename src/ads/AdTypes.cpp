/*
 * Sorts ad types into rewarded and interstitial-like ones; those in neither group, such as Banner,
 * Mrec and MrecOpen, do not count as full-screen.
 */
#include "ads/AdTypes.h"

namespace Base::Ads {

bool IsRewarded(AdType type) {
    return type == AdType::Reward || type == AdType::RewardInter;
}

bool IsInterstitialLike(AdType type) {
    using enum AdType;
    return type == Inter || type == AppOpen || type == InterOpen || type == MrecInter ||
           type == NativeInter;
}

bool IsFullScreen(AdType type) {
    return IsRewarded(type) || IsInterstitialLike(type);
}

} // namespace Base::Ads
