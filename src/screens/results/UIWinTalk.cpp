#include "screens/results/UIWinTalk.h"

#include "Base/state/GameStateManager.h"
#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/Player.h"
#include "city/car/CarComponent.h"
#include "city/missions/MissionInfo.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UITweens.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/MissionResult.h"
#include "screens/results/UIWinPhaseOne.h"
#include "screens/results/UIWinPhaseTwo.h"
#include "screens/root/UIInstance.h"

#include <array>

namespace {

constexpr std::array kPraise{
    "Incredible work, rookie!",
    "Phenomenal performance! Come take your price.",
    "Fascinating drive, rookie! We have many thing to discuss.",
    "Wonderful skill! We can use that.",
};

} // namespace

void UIWinTalk::Init() {
    if (MissionResult::IsShown())
        return;
    GameStateManager::Complete();
    SoundControl::PlayEffect("Sounds/Win");
    uIWinPhaseOne->gameObject().SetActive(false);
    uIWinPhaseTwo->gameObject().SetActive(false);
    uIWinPhaseZero->SetActive(true);

    Player::Vehicle()->SetControllable(false);
    Player::Vehicle()->Stop();
    MissionResult::StopMission();
    const MissionInfo& info = MissionInfo::Of(UIInstance::Instance->currentMission);
    if (info.IsPlayable())
        UIGamePlayManager::Instance->carComponent->PlayCamWin();

    PanelOf(*this).Show();
    Base::FirebaseManager::LogEvent(
        info.winEvent, {{FirebaseEvent::PARAM_LEVEL, std::to_string(MissionResult::Level())}});
    Celebrate();
}

void UIWinTalk::Celebrate() {
    title->anchoredPosition = {368, -540};
    title->transform().SetLocalScale(Vec3(1));
    talk->anchoredPosition = {330, 180};
    fill->fillAmount = 0;
    vfx->anchoredPosition = {0, 0};

    const Ref<UIParticles> trail = vfx->gameObject().Get<UIParticles>();
    trail->Play();
    TweenAnchoredX(*vfx, 1024, 1.2f).OnComplete(trail, [trail] { trail->Stop(); });
    TweenFill(*fill, 1, 2.5f).OnComplete(this, [this] {
        firework->Play();
        TweenAnchoredY(*title, -300, 0.5f);
        TweenScale(title->transform(), 0.8f, 0.5f).OnComplete(this, [this] { ShowMess(); });
    });
}

void UIWinTalk::ShowMess() {
    txtMess->SetText(kPraise.at(Random::Range(0, static_cast<int>(kPraise.size()))));
    TweenAnchoredY(*talk, -600, 0.5f).OnComplete(this, [this] {
        if (PlayerPreb::ShowInterUiWin())
            Base::Ads::AdsManager::ShowInterstitial({}, "WIN", "default", false);
        CallLater(1.5f, [this] {
            uIWinPhaseZero->SetActive(false);
            uIWinPhaseOne->Init();
        });
    });
}

void UIWinTalk::OnDisable() {
    firework->Stop();
}
