/*
 * Turns hits into stars and stars into police cars. CaculateStar() counts hits in UIInstance,
 * raises the level kept by PlayerPreb and calls PoliceCarOn(), which shows the banners and asks
 * police cars in the traffic to give chase. Hits count only after PoliceCarOnDelay() has set
 * startCheckWanted and until isMax is set. EndWanted() clears the level and stands the chasers
 * down.
 */
#include "city/police/WantedStars.h"

#include "city/GameManager.h"
#include "city/police/PoliceCarAI.h"
#include "data/PlayerPreb.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/offers/UICrash.h"
#include "screens/root/UIInstance.h"

#include <vector>

namespace {

constexpr float kHitsPerStar = 10;
constexpr float kGraceSeconds = 10;

bool IsSuspended() {
    return UIInstance::Instance->isWanted;
}

/// A list of its own, since standing a chaser down takes it out of the traffic's.
std::vector<Ref<PoliceCarAI>> PoliceInTraffic() {
    std::vector<Ref<PoliceCarAI>> police;
    for (const auto& vehicle : GameManager::Instance->trafficComponent->Vehicles())
        if (vehicle->isPolice)
            police.emplace_back(vehicle->gameObject().Get<PoliceCarAI>());
    return police;
}

} // namespace

bool WantedStars::IsAtMost() {
    return PlayerPreb::WantedStars() == kMostStars;
}

void WantedStars::Init() {
    if (IsSuspended())
        return;
    gameObject().SetActive(true);
    const int level = PlayerPreb::WantedStars();
    for (int i = 0; i < kMostStars; ++i)
        stars.at(i)->fillAmount = i < level ? 1 : 0;
    // At the top level there is no next star to fill: index 5 is past the five in use. Below it, 4
    // hits at level 2 fill the third star to 0.4.
    if (level == kMostStars)
        SetStarSprites(redStar);
    else
        stars.at(level)->fillAmount = UIInstance::Instance->countForWantedStar / kHitsPerStar;
    GameManager::Instance->StartCountWanted();
}

Routine WantedStars::PoliceCarOnDelay() {
    co_await WaitSeconds{kGraceSeconds};
    startCheckWanted = true;
    PoliceCarOn();
}

void WantedStars::CaculateStar() {
    if (IsSuspended() || !UIInstance::IsFreeCity() || !startCheckWanted || isMax)
        return;
    float& hits = UIInstance::Instance->countForWantedStar;
    ++hits;
    if (const int level = PlayerPreb::WantedStars(); level < kMostStars) {
        Image& star = *stars.at(level);
        star.fillAmount = hits / kHitsPerStar;
        // The tenth hit at level 1 fills the second star, sets the level to 2 and starts the count
        // again at 0.
        if (hits >= kHitsPerStar) {
            TweenPunchScale(star.transform(), Vec3(0.2f), 0.4f, 1, 1).SetLoops(2, LoopType::Yoyo);
            hits = 0;
            PlayerPreb::SetWantedStars(level + 1);
        }
    }
    // Called for each counted hit and not just for a new star, so a police car that has since
    // joined the traffic can fill a free place.
    PoliceCarOn();
    if (IsAtMost())
        UIGamePlayManager::Instance->SpawnParCoin(ParCoinType::Wanted);
}

void WantedStars::PoliceCarOn() {
    const int level = PlayerPreb::WantedStars();
    if (IsSuspended() || level == 0)
        return;
    GameManager::Instance->isPoliceStarChase = true;
    // A count of 0 means that the first star has just been completed, or that the game loaded in
    // that state; the next hit makes it 1 and the banner stays away.
    if (level == 1 && UIInstance::Instance->countForWantedStar == 0)
        ShowBanner(*wantedRect, 0);
    if (level == kMostStars) {
        isMax = true;
        ShowBanner(*wantedLv5Rect, 1.5f);
        SetStarSprites(redStar);
        warning->SetActive(true);
    }
    ActiveNumberOfPoliceCar();
}

void WantedStars::ShowBanner(RectTransform& banner, float holdSeconds) {
    const Ref<CanvasGroup> group = banner.gameObject().Get<CanvasGroup>();
    banner.gameObject().SetActive(true);
    banner.transform().SetLocalScale(Vec3(1.5f));
    group->alpha = 1;
    TweenScale(banner.transform(), 1, 0.8f).SetEase(Ease::OutBack);
    // The fade waits for the 0.8 seconds of scaling and the hold: the first star's banner is gone
    // after 0.8 + 0 + 1.5 = 2.3 seconds, the fifth's after 3.8.
    TweenFade(*group, 0, 1.5f)
        .SetDelay(0.8f + holdSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, group] {
            group->gameObject().SetActive(false);
            // The fine may have been paid while the banner was up.
            if (PlayerPreb::WantedStars() > 0)
                uISuggestCursor->Init();
        });
}

void WantedStars::ActiveNumberOfPoliceCar() {
    if (IsSuspended())
        return;
    for (const auto& car : PoliceInTraffic())
        car->ActivePoliceCar();
}

void WantedStars::PoliceCarOff() {
    if (IsSuspended())
        return;
    for (const auto& car : PoliceInTraffic())
        if (car->policeOn)
            car->DeactivePoliceCar();
    isMax = false;
}

void WantedStars::EndWanted() {
    if (IsSuspended())
        return;
    GameManager::Instance->isPoliceStarChase = false;
    PlayerPreb::SetWantedStars(0);
    UIInstance::Instance->countForWantedStar = 0;
    // Init() draws from the level and the hit count, so both must be 0 by now.
    Init();
    UIGamePlayManager::Instance->uICrash->FixCar();
    warning->SetActive(false);
    // Init() can set the red sprites but not the white ones.
    SetStarSprites(whiteStar);
    PoliceCarOff();
    uISuggestCursor->gameObject().SetActive(false);
}

void WantedStars::SetStarSprites(const Asset<Sprite>& sprite) {
    for (const auto& star : stars)
        star->SetSprite(sprite);
}
