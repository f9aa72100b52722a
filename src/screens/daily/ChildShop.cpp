/*
 * Draws one step of the reward track and pays it out when taken. A click goes through VideoReward
 * to Claim, which raises the stored count and hands the drawing back to the track. That count
 * decides the look: an id below it is done, an id above it is locked, and the equal one is next.
 */
#include "screens/daily/ChildShop.h"

#include "analytics/FirebaseEvent.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIParticles.h"
#include "screens/common/VideoReward.h"
#include "screens/daily/Payout.h"
#include "screens/daily/UIShop.h"
#include "screens/root/UIInstance.h"

namespace {

UIShop& Track() {
    return *UIInstance::Instance->uIShop;
}

} // namespace

void ChildShop::OnEnable() {
    if (!UIInstance::Instance)
        return;
    // The step that is next is left to the track.
    if (id > UIShop::StepsTaken())
        RewardLock();
    else if (id < UIShop::StepsTaken())
        RewardDone();
}

void ChildShop::Click() {
    VideoReward::RequestOrGrant(this, "SHOP_REWARD_ADS_" + std::to_string(id), [this] { Claim(); });
}

void ChildShop::RewardLock() {
    Draw(Look::Locked, Track().locker);
}

void ChildShop::RewardDone() {
    Draw(Look::Done, Track().yellowPoint);
}

void ChildShop::RewardReady() {
    Draw(Look::Ready, Track().darkPoint);
}

void ChildShop::Draw(Look look, const Asset<Sprite>& marker) {
    const bool ready = look == Look::Ready;
    cover->SetActive(look == Look::Locked);
    tick->SetActive(look == Look::Done);
    glow->SetActive(ready);
    btn->interactable = ready;
    if (ready)
        partical->Play();
    else
        partical->Stop();
    stage->SetSprite(marker);
    stage->SetNativeSize();
}

void ChildShop::Claim() {
    // Only the next step may pay, so a late or repeated callback does nothing: step 2 pays while
    // the count is 2, and the claim makes it 3.
    if (id != UIShop::StepsTaken())
        return;
    btn->interactable = false;
    PlayerPreb::SetShopReward(id + 1);
    // The first step starts the cycle. Its time must be stored before CheckTime runs below, which
    // would otherwise measure from an old start and could set the track back to 0.
    if (id == 0)
        PlayerPreb::SetTimeClaimShop(Calendar::Now().ToText());
    Track().Process();

    Payout::Give(rewardType, value);
    if (!VideoReward::AreAdsRemoved())
        Payout::Report(rewardType, value, FirebaseEvent::VALUE_GIFT_COIN,
                       FirebaseEvent::VALUE_GIFT_DIAMOND);
    Payout::PlayClaimSound();
    Track().CheckTime();
    VideoReward::CountWatched();
}
