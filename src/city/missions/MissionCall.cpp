/*
 * Times, shows and settles the mission offer. CountTimeShow waits and picks a kind, ShowMission
 * fills the card, and CountTimeOn opens it in slow motion and counts down to PlayMission.
 * Accepting takes the same path early, while giving up starts a new wait. Both countdowns share
 * timeToShow, so only one may run at a time, and each way out has to restore the time scale.
 */
#include "city/missions/MissionCall.h"

#include "Base/ui/UIAnim.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarComponent.h"
#include "city/missions/MissionInfo.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

namespace {

constexpr float kSlowMotion = 0.3f;
constexpr float kSecondsToRead = 0.5f;
constexpr int kSecondsToDecide = 5;

// Only a full stop counts, not the slow motion at 0.3. The offer waits in real time, which runs on
// through a pause, so CountTimeOn has to ask.
bool IsGameStopped() {
    return Time::Scale() == 0;
}

} // namespace

Routine MissionCall::CountTimeShow() {
    // Never below the floor of the tuning, so there is always time to drive between offers.
    timeToShow = PlayerPreb::TimeToShowPopUpMission();
    // A second counts only if the game UI is showing when it ends, so time spent on other screens
    // does not bring the offer closer.
    while (timeToShow > 0) {
        co_await oneSecond;
        if (UIGamePlayManager::Instance->gameUi->gameObject().IsActiveInHierarchy())
            --timeToShow;
    }
    // A zigzag course is only ever offered by its mission point.
    missionType = static_cast<MissionType>(Random::Range(static_cast<int>(MissionType::RopeBank),
                                                         static_cast<int>(MissionType::ZigZag)));
    ShowMission(missionType);
}

void MissionCall::ShowMission(MissionType kind) {
    if (GameManager::Instance->isCarBreak)
        return;
    // Set before Report, PlayMission and the card, which all go by this field.
    missionType = kind;
    // A reference, so the reset reaches UIInstance. The suggested mission gives way to this offer,
    // and its path is stopped.
    if (int& suggested = UIInstance::Instance->missionSuggest; suggested >= 0) {
        suggested = UIInstance::kNoSuggestion;
        Player::Vehicle()->gameObject().Get<CarComponent>().StopPath();
    }
    // The check also guards the picture lookup, because at() throws for a kind without an entry.
    if (const MissionInfo& info = MissionInfo::Of(kind); info.IsPlayable()) {
        imgMission->SetSprite(missionPictures.at(kind));
        txtChallenge->SetText("Hey, Nice work rookie." + std::string(37, ' ') +
                              "Look like you need a " + info.challenge);
    }
    Report(FirebaseEvent::POPUP_MISSION_SHOW);
    // A second offer restarts the countdown instead of running two side by side.
    missionOn.Stop();
    missionOn = StartRoutine(CountTimeOn());
}

Routine MissionCall::CountTimeOn() {
    // A pause that began in this very frame must not be undone by the slow motion.
    while (IsGameStopped())
        co_await NextFrame{};
    Reopen(*main);
    // An offer can come while the wait for the next one is still running. That wait lowers
    // timeToShow too, so it ends before the field is set to 5.
    UIGamePlayManager::Instance->StopCountDownShowCall();
    bg->SetActive(true);
    Time::SetScale(kSlowMotion);
    timeToShow = kSecondsToDecide;
    txtTime->SetText(std::to_string(timeToShow));
    Tween::KillAll(imgTime);
    imgTime->fillAmount = 1;
    // Starts after the half second for reading and drains over 5 seconds, in step with the
    // numbers. Untouched, the offer accepts itself after about 5.5 real seconds.
    TweenFill(*imgTime, 0, kSecondsToDecide)
        .SetDelay(kSecondsToRead)
        .SetEase(Ease::Linear)
        .SetRealTime();

    co_await WaitRealSeconds{kSecondsToRead};
    while (timeToShow > 0) {
        co_await oneSecondRealtime;
        txtTime->SetText(std::to_string(--timeToShow));
        // Or the mission would start, and its clock run, behind an ad.
        while (IsGameStopped())
            co_await NextFrame{};
    }
    Report(FirebaseEvent::POPUP_MISSION_AUTOACCEPT);
    PlayMission();
}

void MissionCall::ClickAccept() {
    Report(FirebaseEvent::POPUP_MISSION_ACCEPT);
    PlayMission();
}

void MissionCall::PlayMission() {
    if (GameManager::Instance->isCarBreak)
        return;
    missionOn.Stop();
    // PlayMission loads the city either way; a kind that is not playable leaves currentMission as
    // it was. It is set before the load because the mission reads it when it starts.
    if (MissionInfo::Of(missionType).IsPlayable())
        UIInstance::Instance->currentMission = missionType;
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    EndSlowMotion();
}

void MissionCall::ClickGiveUp() {
    Report(FirebaseEvent::POPUP_MISSION_GIVEUP);
    // Stopped before the ad, or the countdown could accept the mission that was just turned down.
    missionOn.Stop();
    Base::Ads::AdsManager::ShowInterstitial({}, "GIVE_UP_MISSION", "default", false);
    UIGamePlayManager::Instance->StartCountDownShowCall();
    EndSlowMotion();
    main->Hide();
}

void MissionCall::OnDisable() {
    // The car may roll into the water or a garage under the offer, and that ends the scene.
    if (bg->IsActiveSelf())
        EndSlowMotion();
}

void MissionCall::Report(const std::string& event) const {
    Base::FirebaseManager::LogEvent(
        event, {{FirebaseEvent::PARAM_MISSION, MissionInfo::Of(missionType).label}});
}

void MissionCall::EndSlowMotion() {
    Time::SetScale(1);
    bg->SetActive(false);
}
