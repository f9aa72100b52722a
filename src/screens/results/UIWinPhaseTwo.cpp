/*
 * Pays out a win and leaves the results. Init fixes the reward, raises the saved level and starts
 * the reveal of the buttons. Payment and closing are guarded by separate flags, so the coins are
 * paid at most once and the scene change starts at most once per Init, whichever buttons are
 * pressed and in whatever order.
 */
#include "screens/results/UIWinPhaseTwo.h"

#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/missions/MissionInfo.h"
#include "city/sound/SoundControl.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UITweens.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/results/MissionResult.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/UIInstance.h"

#include <utility>

namespace {
constexpr int kRewardPerLevel = 100;
constexpr int kVideoFactor = 3;
} // namespace

void UIWinPhaseTwo::Init() {
    isClaimed = false;
    m_closed = false;
    parCoin->Clear();
    gameObject().SetActive(true);

    // The reward must be worked out before RaiseLevel below, as it uses the level just won. With a
    // winReward of 1000 at level 3 it is 1300, the bonus is 130, and the texts read 1430 and 4290.
    reward = MissionInfo::Of(UIInstance::Instance->currentMission).winReward +
             kRewardPerLevel * MissionResult::Level();
    bonus = MissionResult::BonusFor(reward);
    txtX3->SetText(std::to_string((reward + bonus) * kVideoFactor));
    txtTotalReward->SetText(std::to_string(reward + bonus));

    MissionResult::RaiseLevel();
    MissionResult::CountPlayed();
    StartRoutine(RevealButtons());
}

Routine UIWinPhaseTwo::RevealButtons() {
    const Ref<UIParticles> trail = parSpawn->gameObject().Get<UIParticles>();
    claim->SetActive(false);
    btnClaimX3->fillAmount = 0;
    parSpawn->anchoredPosition = {0, 0};
    trail->Play();
    TweenAnchoredX(*parSpawn, 794, 1);
    TweenFill(*btnClaimX3, 1, 1);
    co_await WaitSeconds{1};
    trail->Stop();
    co_await WaitSeconds{2};
    // The button is set only now, about three seconds in, from the state of the car at that
    // moment.
    btnNext->interactable = !GameManager::Instance->isCarBreak;
    claim->SetActive(true);
}

void UIWinPhaseTwo::ClickClaimX3() {
    if (isClaimed)
        return;
    VideoReward::RequestOrGrant(this, "WIN_REWARD_X3", [this] {
        // Checked again because the plain claim may have been paid between the request and this
        // callback.
        if (isClaimed)
            return;
        Pay((reward + bonus) * kVideoFactor, FirebaseEvent::VALUE_X3_COINS);
        VideoReward::CountWatched();
    });
}

void UIWinPhaseTwo::ClickClaim() {
    if (!isClaimed)
        Pay(reward + bonus, FirebaseEvent::VALUE_COIN_WIN);
}

void UIWinPhaseTwo::Pay(int coins, const std::string& source) {
    // Both claim paths test this flag before they pay, so setting it here shuts out the other one.
    isClaimed = true;
    Base::Ads::AdsManager::HideMrec();
    SoundControl::Instance->PlayShot(SoundControl::Instance->claim);
    Base::FirebaseManager::LogEarnVirtualCurrency(coins, source);
    UserDataManager::Instance->SetUserCoin(coins);
    parCoin->Play();
}

bool UIWinPhaseTwo::Close() {
    if (std::exchange(m_closed, true))
        return false;
    // Pay hides this ad too, but the screen can also be closed without a claim.
    Base::Ads::AdsManager::HideMrec();
    PanelOf(*UIInstance::Instance->uiWin).Hide();
    return true;
}

void UIWinPhaseTwo::MoveScene() {
    if (Close())
        LoadScene();
}

void UIWinPhaseTwo::LoadScene() {
    MissionResult::Leave();
}

void UIWinPhaseTwo::ClickNext() {
    if (!GameManager::Instance->isCarBreak && Close())
        MissionResult::LoadNextLevel();
}

void UIWinPhaseTwo::ClickNextLevel() {
    // Checked before the claim, so that a press that cannot lead to the next level does not pay
    // either.
    if (GameManager::Instance->isCarBreak)
        return;
    // This pays the plain reward only if nothing was claimed yet, so going on after the tripled
    // reward adds no more coins.
    ClickClaim();
    ClickNext();
}
