/*
 * Refreshes the driving readouts from the player's vehicle: GetCarValue writes speed and gear on
 * each call, and in the free city goes on to the distance bar, the milestone events and the
 * high-speed effect. ShowRecord has to come before ReportMilestones, because it recomputes the
 * disRecord that the milestones are compared with. The reward being driven toward is held as a
 * pointer into the achievement table plus its distance in nextDis, and CheckDisRecord sets the two
 * together.
 */
#include "screens/hud/UISpeedDetail.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/TextExtension.h"
#include "screens/hud/AchievementAnim.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

#include <utility>

using TextExtension::FormatNumber;

namespace {

constexpr float kDoubledFromSpeed = 10; // km/h; from here on the dial flatters the player.
constexpr float kRushSpeed = 100;       // km/h

std::string GearText(const VehicleController& car) {
    if (car.IsNeutral() || car.IsChangingGear())
        return "N";
    return car.IsReversing() ? "R" : std::to_string(car.CurrentGear());
}

} // namespace

void UISpeedDetail::Start() {
    disRecord = UserDataManager::Instance->GetUserKm();
    CheckDisRecord();
}

void UISpeedDetail::OnDisable() {
    Tween::KillAll(fill);
}

// Takes the first row in table order that is both unclaimed and beyond disRecord. When no row
// fits, the old pointer and nextDis stay as they were, so a caller that has used up a reward must
// clear the pointer first.
void UISpeedDetail::CheckDisRecord() {
    for (const auto& reward : GameDataManager::Instance->achievementDatas.achievementData) {
        const int distance = reward.unlockPrice.unlockPrice;
        if (static_cast<float>(distance) > disRecord &&
            !UserDataManager::Instance->GetClaimAchievement(reward.id)) {
            achievementData = &reward;
            nextDis = distance;
            return;
        }
    }
}

void UISpeedDetail::GetCarValue() {
    const auto car = Player::Vehicle();
    if (!car)
        return;
    const float carSpeed = car->Speed();
    // Below the threshold the field keeps its last doubled value while the text shows the real
    // speed: 8 km/h reads as 8, but 10 km/h reads as 20.
    if (carSpeed >= kDoubledFromSpeed)
        speed = carSpeed * 2;
    txtSpeed->SetText(FormatNumber(carSpeed >= kDoubledFromSpeed ? speed : carSpeed, "0"));
    txtGear->SetText(GearText(*car));

    if (!UIInstance::IsFreeCity())
        return;
    ShowRecord();
    ReportMilestones();
    ShowRush(carSpeed);
}

void UISpeedDetail::ShowRecord() {
    disRecord = UserDataManager::Instance->GetUserKm() + totalDistance;
    // The pointer is emptied before the next search; left in place after the last reward, it would
    // announce that reward again on every call.
    if (achievementData && disRecord >= static_cast<float>(nextDis)) {
        UIGamePlayManager::Instance->achievementAnim->Init(
            *std::exchange(achievementData, nullptr));
        CheckDisRecord();
    }
    const std::string target = achievementData ? "/" + std::to_string(nextDis) : "";
    // With 3 km driven toward a reward at 5 the bar is 0.6 full. With no reward ahead it stays
    // full and the text drops its target.
    fill->fillAmount = achievementData ? disRecord / static_cast<float>(nextDis) : 1;
    txtRecordDis->SetText(FormatNumber(disRecord, "F2") + target + "KM");
}

void UISpeedDetail::ReportMilestones() const {
    using namespace FirebaseEvent;
    static const std::pair<int, std::string> milestones[] = {{5, PASSKM_5},   {10, PASSKM_10},
                                                             {15, PASSKM_15}, {20, PASSKM_20},
                                                             {30, PASSKM_30}, {40, PASSKM_40}};
    for (const auto& [km, event] : milestones) {
        // The stored mark keeps an event from repeating. A jump over several marks logs each in
        // turn: from a stored 5, a record of 16 logs 10 and then 15.
        if (disRecord >= static_cast<float>(km) && PlayerPreb::PassKM() < km) {
            PlayerPreb::SetPassKM(km);
            Base::FirebaseManager::LogEvent(event);
        }
    }
}

void UISpeedDetail::ShowRush(float carSpeed) {
    constexpr float kStepPerFrame = 0.01f;
    constexpr float kStrongest = -0.4f;
    const auto lens = GameManager::Instance->lensDistortion;
    if (!lens)
        return;
    if (carSpeed >= kRushSpeed) {
        lens->active = true;
        // The step is per call, not per second, so going from 0 to the full -0.4 takes about 40
        // calls.
        lens->intensity = std::max(lens->intensity - kStepPerFrame, kStrongest);
        if (!parWind->IsPlaying())
            parWind->Play();
    } else if (lens->active) {
        lens->intensity = std::min(lens->intensity + kStepPerFrame, 0.0f);
        // The effect stays active until the intensity is back at zero, so it fades out instead of
        // snapping off.
        lens->active = lens->intensity < 0;
        if (!parWind->IsPaused())
            parWind->Stop();
    }
}
