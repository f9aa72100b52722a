/*
 * Opens the lose screen once per run, stops the mission, works out the consolation and reveals the
 * buttons in stages. The three buttons share one choice through TakeChoice: the first accepted
 * press closes the screen and decides whether the level is replayed, skipped, or left with the
 * coins. Only skipping raises the saved level.
 */
#include "screens/results/UILose.h"

#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/missions/MissionInfo.h"
#include "city/sound/SoundControl.h"
#include "data/progress/UserDataManager.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/MissionResult.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

#include <utility>

using Base::FirebaseManager;
using namespace FirebaseEvent;

namespace {

constexpr int kConsolation = 1300;
constexpr float kRestartFromScale = 0.8f;

std::string ReasonText(LoseReason reason) {
    switch (reason) {
    case LoseReason::TimeOut: return VALUE_TIME_OUT;
    case LoseReason::DeadZone: return VALUE_DEAD_ZONE;
    case LoseReason::CarBroke: return VALUE_CAR_BROKE_MISSION;
    }
    return {};
}

} // namespace

void UILose::Init(LoseReason reason) {
    // This must come before the panel is shown, since IsShown also looks at this very screen.
    if (!UIGamePlayManager::Instance || MissionResult::IsShown())
        return;
    m_chosen = false;
    if (TrafficSystem::Instance)
        TrafficSystem::Instance->gameObject().SetActive(false);
    MissionResult::StopMission();
    SoundControl::PlayEffect("Sounds/Lose");

    const MissionInfo& info = MissionInfo::Of(UIInstance::Instance->currentMission);
    // For a mission that is not playable, reward keeps the value it already had.
    if (info.IsPlayable())
        reward = kConsolation;
    // The consolation of 1300 gives a bonus of 1300 / 100 * 10 = 130, so the text reads 1430.
    bonus = MissionResult::BonusFor(reward);
    txtTotalReward->SetText(std::to_string(reward + bonus));

    onLost.Raise(reason);
    PanelOf(*this).Show();
    RevealButtons();
    MissionResult::CountPlayed();
    // The level has not been raised at this point, so the event carries the one that was lost.
    FirebaseManager::LogEvent(info.failEvent,
                              {{PARAM_LEVEL, std::to_string(MissionResult::Level())},
                               {PARAM_REASON, ReasonText(reason)}});
}

// The stages are chained by their callbacks: a fade of one second, then the restart button growing
// from 0.8 to 1 over two seconds, and only then the claim button, about three seconds in.
void UILose::RevealButtons() {
    claim->SetActive(false);
    btnRestart->gameObject().SetActive(false);
    btnRestart->transform().SetLocalScale(Vec3(kRestartFromScale));
    middle->alpha = 0;
    TweenFade(*middle, 1, 1).OnComplete(this, [this] {
        btnRestart->gameObject().SetActive(true);
        TweenScale(btnRestart->transform(), 1, 2).OnComplete(this, [this] {
            claim->SetActive(true);
        });
    });
}

// Stops whichever stage is running, so that the reveal does not carry on behind a closed screen.
void UILose::OnDisable() {
    Tween::KillAll(middle);
    Tween::KillAll(btnRestart->transform());
}

bool UILose::TakeChoice() {
    // The exchange returns the old value and sets the flag in one go. It starts out true, so
    // presses count only after Init has cleared it.
    if (std::exchange(m_chosen, true))
        return false;
    Base::Ads::AdsManager::HideMrec();
    PanelOf(*this).Hide();
    return true;
}

void UILose::ClickRestart() {
    if (!TakeChoice())
        return;
    if (UIInstance::Instance->currentMission == MissionType::RopeBank)
        Player::Vehicle()->gameObject().Get<CarHP>().hp = CarHP::kWhole;
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
}

void UILose::ClickNext() {
    // The broken car is checked first, so that a refused press does not use up the choice and the
    // other buttons still work.
    if (GameManager::Instance->isCarBreak || !TakeChoice())
        return;
    MissionResult::RaiseLevel();
    MissionResult::LoadNextLevel();
}

void UILose::ClickClaim() {
    if (!TakeChoice())
        return;
    // The coins are paid before Leave starts loading another scene.
    UserDataManager::Instance->SetUserCoin(reward + bonus);
    FirebaseManager::LogEarnVirtualCurrency(reward + bonus, VALUE_FAIL_COIN);
    MissionResult::Leave();
}
