/*
 * Runs the driving HUD: it fades the HUD in and out, opens overlays over it, refreshes speed and
 * nitro each frame and pays out coin bursts. The first instance becomes the shared one, and a
 * later one destroys its own object. Pausing, the shop and the daily hunt stop game time as the
 * HUD closes, so that fade runs in real time. A burst's reward stays pending in parCoinType until
 * BonusCoin collects it.
 */
#include "screens/hud/UIGamePlayManager.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/missions/MissionCall.h"
#include "city/missions/UIRadaMission.h"
#include "city/police/UITrafficFine.h"
#include "city/police/WantedStars.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/MiniMap.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UITweens.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/Panel.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/daily/UIShop.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/letters/UIGroupWord.h"
#include "screens/offers/UICrash.h"
#include "screens/pause/UIPause.h"
#include "screens/root/UIInstance.h"

#include <utility>

namespace {

bool IsMegaRamp() {
    return UIInstance::Instance->currentMission == MissionType::MegaRamp;
}

void EarnCoins(int coins, const std::string& source) {
    UserDataManager::Instance->SetUserCoin(coins);
    Base::FirebaseManager::LogEarnVirtualCurrency(coins, source);
}

} // namespace

void UIGamePlayManager::Awake() {
    if (Instance)
        Destroy(gameObject());
    else
        Instance = this;
}

void UIGamePlayManager::OnEnable() {
    uISpeedDetail->gbDis->SetActive(UIInstance::IsFreeCity());
    if (UIInstance::Instance->currentMission == MissionType::Rada) {
        uiDis->SetActive(false);
        uiRadaMission->gameObject().SetActive(true);
    }
}

void UIGamePlayManager::Start() {
    // On the first launch the opening cut scene shows the HUD when it is over.
    if (PlayerPreb::FirstTimeOpenGame() != 0) {
        FadeTo(1, 0.5f);
        StartCountDownShowCall();
    } else {
        FadeTo(0, 0.3f);
    }
    if (UIInstance::Instance->nitroCursor)
        nitroSuggestCursor->Init();
    uIGroupWord->Init();
}

void UIGamePlayManager::LateUpdate() {
    uISpeedDetail->GetCarValue();
    GetNosValues();
}

void UIGamePlayManager::OnDisable() {
    Tween::KillAll(gameUi);
    BonusCoin(); // A burst that the end of the scene cuts short was earned all the same.
}

// The tween is returned so that callers can add real time or a completion step. Interactivity
// changes at once, not at the end: a HUD fading in already takes touches.
Tween UIGamePlayManager::FadeTo(float alpha, float seconds) {
    // A fade-out still running would switch the HUD off just after it came back.
    Tween::KillAll(gameUi);
    // One tap opens one overlay: a second, on another button, finds the fading HUD deaf.
    gameUi->interactable = alpha > 0;
    return TweenFade(*gameUi, alpha, seconds);
}

void UIGamePlayManager::OnGameUI() {
    SoundControl::Instance->OnCarSound();
    // OffGameUI leaves the object switched off, so it must be active again before its fade can be
    // seen.
    gameUi->gameObject().SetActive(true);
    FadeTo(1, 0.5f).SetRealTime();
    // The mega ramp is driven without the minimap, so returning to the HUD must not bring it back.
    if (!IsMegaRamp())
        GameManager::Instance->miniMap->FadeOn();
    mobileDrag->SetActive(true);
}

void UIGamePlayManager::OffGameUI() {
    OffGameUIWitthoutMiMap();
    GameManager::Instance->miniMap->FadeOff();
}

void UIGamePlayManager::OffGameUIWitthoutMiMap() {
    SoundControl::Instance->OffCarSound();
    // Callers may set the time scale to 0 straight afterwards, and in game time the fade would
    // then never reach its end and switch the object off.
    FadeTo(0, 0.2f).SetRealTime().OnComplete(this,
                                             [this] { gameUi->gameObject().SetActive(false); });
    mobileDrag->SetActive(false);
}

// On the mega ramp the minimap is left untouched, matching OnGameUI, which does not fade it in
// there.
void UIGamePlayManager::OffGameUIForMission() {
    if (IsMegaRamp())
        OffGameUIWitthoutMiMap();
    else
        OffGameUI();
}

void UIGamePlayManager::StartCountDownShowCall() {
    // Mission calls are offered only in the free city, and not while the car is broken.
    if (!UIInstance::IsFreeCity() || GameManager::Instance->isCarBreak)
        return;
    // Restarting replaces the old countdown, so that two do not run side by side.
    StopCountDownShowCall();
    missionShowCall = StartRoutine(missionCall->CountTimeShow());
}

void UIGamePlayManager::GetNosValues() {
    // Half a tank fills half the picture. With no car the last reading stays.
    if (const auto car = Player::Vehicle())
        imgNos->fillAmount = car->nitro / VehicleController::kFullNitro;
}

void UIGamePlayManager::ClickPause() {
    OffGameUIForMission();
    Time::SetScale(0);
    Reopen(PanelOf(*UIInstance::Instance->uIPause));
}

void UIGamePlayManager::ClickShop() {
    OffGameUI();
    Time::SetScale(0);
    Reopen(PanelOf(*UIInstance::Instance->uIShop));
}

void UIGamePlayManager::OpenDailyHunt() {
    Time::SetScale(0);
    OffGameUI();
    UIInstance::Instance->uIDailyHunt->Open();
}

void UIGamePlayManager::OpenTrafficFine() {
    // With no wanted stars there is no fine to pay, so the panel stays shut and the hint cursor is
    // left as it is.
    if (PlayerPreb::WantedStars() <= 0)
        return;
    uITrafficFine->Init();
    wantedStars->uISuggestCursor->gameObject().SetActive(false);
}

void UIGamePlayManager::ClickRepairCar() {
    if (Player::Vehicle()->gameObject().Get<CarHP>().hp < CarHP::kRepairableBelow)
        uICrash->Init();
}

void UIGamePlayManager::Click_ReSpawnCar() {
    // A broken car cannot just be turned back over, so the crash panel opens instead.
    if (GameManager::Instance->isCarBreak)
        uICrash->Init();
    else
        GameManager::Instance->TurnCar(false);
}

void UIGamePlayManager::PlayFlash() {
    StartRoutine(Flash());
}

Routine UIGamePlayManager::Flash() {
    flash->SetActive(true);
    co_await WaitSeconds{0.05f};
    flash->SetActive(false);
}

void UIGamePlayManager::BlackEffect() {
    UIInstance::Instance->DipToBlack(0.3f, 0.2f);
}

void UIGamePlayManager::SpawnParCoin(ParCoinType type) {
    // The old reward must be collected before parCoinType is overwritten, or it would be lost.
    BonusCoin(); // A burst that this one cuts short was earned all the same.
    parCoinType = type;
    parCoin->Play();
}

void UIGamePlayManager::BonusCoin() {
    // The pending type is cleared as it is read, so each burst pays once however often this is
    // called. If a Wanted burst is followed by a Comercial one, the second spawn pays wantedCoins
    // and the next call pays comercialCoins; a further call finds None and pays nothing.
    switch (std::exchange(parCoinType, ParCoinType::None)) {
    case ParCoinType::Wanted: EarnCoins(wantedCoins, FirebaseEvent::VALUE_WANTED_5_STARS); break;
    case ParCoinType::ComercialX2:
        EarnCoins(comercialX2Coins, FirebaseEvent::VALUE_COMMERCIAL_COIN_X2);
        break;
    case ParCoinType::Comercial:
        EarnCoins(comercialCoins, FirebaseEvent::VALUE_COMMERCIAL_COIN);
        break;
    case ParCoinType::None: break;
    }
}
