#include "screens/common/VideoReward.h"

#include "ads/AdsManager.h"
#include "data/PlayerPreb.h"
#include "screens/root/UIInstance.h"

#include <utility>

using namespace Base::Ads;

namespace VideoReward {

void Request(Ref<Object> owner, const std::string& placement, std::function<void()> grant) {
    // The video opens half a second from now. Until then its screen must stay as it is.
    UIInstance::Instance->BtnDelay();
    // Shared, since the ads layer may copy the callback and may answer more than once.
    const auto pending = std::make_shared<std::function<void()>>(std::move(grant));
    const auto onAnswer = [owner, pending](AdEvent event, AdType) {
        if (event == AdEvent::ShowSuccess && owner && *pending)
            std::exchange(*pending, nullptr)();
    };
    AdsManager::ShowVideoReward(onAnswer, placement, "default");
}

void RequestOrGrant(Ref<Object> owner, const std::string& placement, std::function<void()> grant) {
    if (AreAdsRemoved())
        grant();
    else
        Request(std::move(owner), placement, std::move(grant));
}

bool AreAdsRemoved() {
    return PlayerPreb::RemoveAds() == 1;
}

void CountWatched() {
    PlayerPreb::AddDailyGoal(GoalType::WatchAds);
    PlayerPreb::AddDailyAchievement(AchievementType::WatchAds);
}

} // namespace VideoReward
