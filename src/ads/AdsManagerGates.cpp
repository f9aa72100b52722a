/*
 * Decides whether a full-screen ad may run now and answers the caller when it may not. An
 * interstitial passes the ad-removal, level and pacing gates in that order, may then be swapped
 * for a video, and otherwise goes to a FallbackChain; a video skips those gates and is refused
 * only while another ad is in the way. Pacing rests on the time of the last ad and on the last
 * reported event, both in the manager's shared state.
 */
#include "ads/AdsManager.h"

#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "ads/FallbackChain.h"
#include "data/profile/DataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Time.h"

#include <cmath>

namespace Base::Ads {

using enum AdEvent;

namespace {

/// A run starts as if its last ad had been this long ago.
constexpr double kSecondsSinceAdAtStart = 600;
constexpr auto kArrow = "[AdsManager] ----------------> ";

} // namespace

void AdsManager::ShowInterstitial(AdResult result, const std::string& placementName,
                                  const std::string& itemName, bool forceToShow) {
    try {
        Init(true);
        // Copied anew at each call, so a config loaded since the last ad takes effect.
        m_state->interToReward = GameConfig().forceInterToReward;
        const FallbackChain chain(AdType::Inter, result, placementName, itemName);
        chain.LogReadiness();

        if (!PassesInterstitialGates(forceToShow))
            Answer(result, ShowNotTime, AdType::Inter);
        else if (IsRewardDueInstead())
            ShowVideoReward(result, placementName, itemName);
        else
            chain.Run();
    } catch (const std::exception& error) {
        // Also reached when Init finds neither manager nor template, so the caller gets an answer
        // instead of an exception.
        LogException(error);
        Answer(result, ShowFailed, AdType::Inter);
    }
}

void AdsManager::ShowVideoReward(AdResult result, const std::string& placementName,
                                 const std::string& itemName) {
    try {
        // Tested before Init, which would otherwise create the manager: a video request without
        // one is refused, while ShowInterstitial creates it.
        if (!instance) {
            LogError("[AdsManager] Cannot find the ads manager object");
            Answer(result, ShowNotAvailable, AdType::Reward);
            return;
        }
        Init(true);
        // A pending request of whatever type blocks the video, but an ad on screen blocks it only
        // if rewarded: Show with RewardInter is refused, Show with Inter goes on.
        if (LastAdEvent() == ShowRequest || (LastAdEvent() == Show && IsRewarded(LastAdType()))) {
            ::Log::Warning("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
            Answer(result, ShowNotTime, AdType::Reward);
            return;
        }
        const FallbackChain chain(AdType::Reward, result, placementName, itemName);
        chain.LogReadiness();
        chain.Run();
    } catch (const std::exception& error) {
        LogException(error);
        Answer(result, Exception, AdType::Reward);
    }
}

bool AdsManager::PassesInterstitialGates(bool forceToShow) {
    if (IsNotShowAds() || DataManager::InReview()) {
        ::Log::Warning(
            "{}IsNotShowAds: isVIP: {} isRemovedAds: {} isTimeToShowAdOpen --> return FALSE",
            kArrow, FlagText(UserData().isVIP()), FlagText(UserData().isRemovedAds()));
        return false;
    }
    // Forcing skips the level and the pacing, but not the check above: VIPs, players without ads
    // and review builds still see none.
    if (forceToShow)
        return true;
    if (UserData().totalComplete < GameConfig().adShowFromLevel()) {
        ::Log::Warning(
            "{}totalComplete/adShowFromLevel {}/{} --> return FALSE --> Please make sure "
            "UserData.totalComplete >= GameConfig.adShowFromLevel",
            kArrow, UserData().totalComplete, GameConfig().adShowFromLevel());
        return false;
    }
    return IsTimeToShowAds();
}

// The added 1 avoids dividing by zero before the first video, and 0.001 keeps rounding from
// missing an exact match. With a limit of 2, two interstitials and no video give 2.001, so a video
// is due; once it is completed the ratio falls to about 1. A limit of 0 or less turns the swap
// off.
bool AdsManager::IsRewardDueInstead() {
    const float limit = SettingsAds().ratioInterPerReward;
    const double ratio = (TotalInterSuccess() + 0.001) / (TotalRewardSuccess() + 1);
    const bool due = limit > 0 && ratio >= limit;
    if (due)
        Log(fmt::format("[AdsManager] ShowInterstitial RatioInterPerReward {}/{}", ratio, limit));
    return due;
}

bool AdsManager::IsNotShowAds() {
    return UserData().isVIP() || UserData().isRemovedAds();
}

DateTime AdsManager::LastTimeShowAd() {
    return m_state->lastTimeShowAd.value_or(Calendar::Now().AddSeconds(-kSecondsSinceAdAtStart));
}

bool AdsManager::IsTimeToShowAds() {
    // The step is added, once for each ad seen up to two, so a negative one shortens the wait: 60
    // with -10 needs 60, 50, then 40 seconds from there on.
    const auto adsSeen = static_cast<float>(std::min<int64_t>(UserData().adTotal(), 2));
    const float need =
        GameConfig().timePlayToShowAd() + GameConfig().timePlayToShowAdReduce() * adsSeen;
    return m_state->isTimeToShowAds = PassesPacing("timePlayToShowAds: ", need);
}

bool AdsManager::IsTimeToShowAdOpen() {
    const float need = GameConfig().timePlayToShowOpenAd();
    return m_state->isTimeToShowAdOpen = PassesPacing("isTimeToShowAdOpen:  ", need);
}

bool AdsManager::PassesPacing(const char* label, float needSeconds) {
    const double elapsed = Calendar::Now().SecondsSince(LastTimeShowAd());
    const AdEvent last = LastAdEvent();
    // ShowSuccess and Close count as well, so the gate stays shut until a later report replaces
    // them.
    const bool adIsUp = last == ShowRequest || last == Show || last == ShowSuccess || last == Close;
    // Whole seconds only: with 15 needed, 14.9 elapsed is floored to 14 and fails.
    const bool passes = !adIsUp && needSeconds <= std::floor(elapsed);
    ::Log::Warning(
        "{}{}{} - totalTimePlay: {:.1f} - timePlayToShowAds: {} is {} is {} --> return {}", kArrow,
        label, FlagText(passes), elapsed, needSeconds, NameOf(LastAdType()), NameOf(last),
        Strings::Upper(FlagText(passes)));
    return passes;
}

// Without a manager the answer is false, and the chain is not asked.
bool AdsManager::InterIsReady() {
    return instance && FallbackChain::IsAnyReady(AdType::Inter);
}

bool AdsManager::RewardIsReady() {
    return instance && FallbackChain::IsAnyReady(AdType::Reward);
}

int AdsManager::SoftCurrencyByReward() {
    return DataManager::SoftCurrencyByReward();
}

} // namespace Base::Ads
