/*
 * Turns catalogue stats and upgrades into the driving values of the player's car, then follows the
 * car through each physics step. OnEnable fixes the base top speed on which nitro builds.
 * FixedUpdate measures distance, then, only during play, updates the brake light, arrow, nitro and
 * air time. Distance gathers in the HUD's meter and moves to the save when the app pauses or the
 * car goes. The running score titles belong to the HUD and outlive a single car.
 */
#include "city/car/CarComponent.h"

#include "Base/state/GameStateManager.h"
#include "city/GameManager.h"
#include "city/car/CarCustomManager.h"
#include "city/car/DirectionArrow.h"
#include "city/car/NitroView.h"
#include "city/props/NavmeshPathDraw.h"
#include "city/score/UIScoreTitle.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/timeline/Animator.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/root/UIInstance.h"

#include <utility>

namespace {

constexpr float kArrowForce = 1'000'000;  // N, for one physics step.
constexpr float kSlowestCountedJump = 20; // km/h
// Also the level from which FixedUpdate lights the brake light, so the light coasting brake is
// enough to turn it on.
constexpr float kCoastingBrake = 0.1f;
constexpr auto kArrowTag = "ArrowSpeed";

bool IsPlaying() {
    // The garage's car still exists for the frame in which the race button sets the state.
    return GameStateManager::CurrentState() == GameState::Play && UIGamePlayManager::Instance;
}

UIScoreTitle& Titles() {
    return *UIGamePlayManager::Instance->uIScoreTitle;
}

/// Moves the distance driven from the HUD's meter into the save.
void BankDistance() {
    // Reading the meter also resets it to zero, so a pause followed by OnDisable can't bank the
    // same distance twice.
    if (const auto hud = UIGamePlayManager::Instance)
        UserDataManager::Instance->SetUserKm(
            std::exchange(hud->uISpeedDetail->totalDistance, 0.0f));
}

// Does nothing where there is no city or its volume has no colour adjustments.
void TintForArrow(bool tinted) {
    if (GameManager::Instance && GameManager::Instance->colorAdjustments)
        GameManager::Instance->colorAdjustments->active = tinted;
}

} // namespace

void CarComponent::OnEnable() {
    GetCarData(carCustomManager->id);
    // Has to follow GetCarData, which writes the upgraded speed; taken earlier, it would make
    // OnOffNitro undo the upgrade.
    defaultSpeed = carController->maxSpeed;
    defaultTorque = carController->maxEngineTorque;
    // Without this the first physics step would count the way from the old mark to the car.
    previousLoc = transform().Position();
    const MissionType kind = UIInstance::Instance->currentMission;
    if (kind == MissionType::Shipper || kind == MissionType::Rada)
        directionArrow->gameObject().SetActive(true);
}

// Looks the car up by id, not by position. An id that the catalogue lacks leaves the controller's
// own values in place.
void CarComponent::GetCarData(int id) {
    const auto level = [id](UpgradeType type) {
        return static_cast<float>(UserDataManager::Instance->GetCarUpgrade(type, id));
    };
    VehicleController& car = *carController;
    for (const CarItemData& stats : GameDataManager::Instance->carGameData.playerCar) {
        if (stats.id != id)
            continue;
        // Half of the listed speed is given and the level adds a percentage of the other half: 200
        // at level 40 gives 100 + 40 = 140, and level 100 gives the full 200.
        car.maxSpeed = stats.speed * 0.5f + stats.speed * 0.5f * level(UpgradeType::Speed) * 0.01f;
        car.maxEngineTorque = stats.accel + level(UpgradeType::Accel) * 10;
        car.stabilityStrength = stats.handling / 100 + level(UpgradeType::Handling) * 0.05f;
        car.tractionStrength = car.stabilityStrength;
        car.nitroUseTime = stats.nitro / 6 + level(UpgradeType::Nitro) / 6;
    }
}

void CarComponent::FixedUpdate() {
    // Comes before the state test, because the position mark must also move while the game isn't
    // being played.
    RecordDistance();
    if (!IsPlaying())
        return;
    OnOffBrakeLight(carController->brakeInput >= kCoastingBrake ? 1 : 0);
    if (UIInstance::Instance->currentMission == MissionType::Shipper)
        directionArrow->GetDirShipper();
    else if (UIInstance::Instance->currentMission == MissionType::Rada)
        directionArrow->GetDirRada();
    OnOffNitro();
    CountAirTime();
}

// Slows a rolling car gently when neither pedal is used. An input of the driver's own, however
// small, is left as it is.
void CarComponent::LateUpdate() {
    VehicleController& car = *carController;
    if (IsPlaying() && car.brakeInput == 0 && car.throttleInput == 0 && car.Speed() > 0)
        car.brakeInput = kCoastingBrake;
}

void CarComponent::OnOffBrakeLight(float input) {
    brakeLight->SetActive(input >= 0.05f);
}

void CarComponent::RecordDistance() {
    // The mark moves in a mission and between plays too, so that a car that counts again is not
    // paid for the way it came while it did not.
    const Vec3 position = transform().Position();
    // The exchange stores the new position and returns the old one in a single step. A stretch of
    // 80 metres adds 80 / 800 = 0.1 to the meter.
    const float metres = glm::distance(std::exchange(previousLoc, position), position);
    if (IsPlaying() && UIInstance::IsFreeCity())
        UIGamePlayManager::Instance->uISpeedDetail->totalDistance += metres / kMetresPerKm;
}

void CarComponent::OnOffNitro() {
    const bool boosting = carController->boostInput > 0;
    // Computed from the base each time, not added to the present value, so the bonus can't pile up
    // over the steps: 140 becomes 170 and stays there.
    carController->maxSpeed = defaultSpeed + (boosting ? kNitroExtraSpeed : 0);
    if (boosting)
        StartNitro();
    else
        StopNitro();
}

// Called in every boosting step, but the first flame's state lets only the start of a burn
// through, so one burn counts once towards the goal and the achievement.
void CarComponent::StartNitro() {
    if (nitros.at(0)->IsPlaying())
        return;
    for (const auto& flame : nitros)
        flame->Play();
    NitroView::Begin();
    PlayerPreb::AddDailyGoal(GoalType::UseNitro);
    PlayerPreb::AddDailyAchievement(AchievementType::UseNitro);
    if (!Titles().isNitroTime)
        Titles().StartScoreCount(ScoreTitleType::NitroTime);
}

void CarComponent::StopNitro() {
    if (!nitros.at(0)->IsStopped()) {
        NitroView::End(36, 54);
        for (const auto& flame : nitros)
            flame->Stop();
    }
    // Even without flames: the title may be that of a car which was replaced in mid-boost.
    if (Titles().isNitroTime)
        Titles().EndScoreCount(ScoreTitleType::NitroTime);
}

// A jump needs more than 20 km/h to begin counting. Once the title runs, only touching the ground
// ends it, even if the car slows down in the air.
void CarComponent::CountAirTime() {
    UIScoreTitle& titles = Titles();
    if (carController->IsGrounded()) {
        if (titles.isAirTime)
            titles.EndScoreCount(ScoreTitleType::AirTime);
    } else if (carController->Speed() > kSlowestCountedJump && !titles.isAirTime) {
        titles.StartScoreCount(ScoreTitleType::AirTime);
    }
}

void CarComponent::DrawPath(Transform& target) {
    navmeshPathDraw->destination = target;
    navmeshPathDraw->Draw();
}

void CarComponent::StopPath() {
    navmeshPathDraw->Stop();
}

void CarComponent::PlayCamWin() {
    StopNitro(); // The physics step that would do it no longer runs once the mission is won.
    directionArrow->gameObject().SetActive(false);
    // The object has to be active before its animation is played.
    camWin->gameObject().SetActive(true);
    camWin->Play("CamWin");
}

void CarComponent::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != kArrowTag)
        return;
    TintForArrow(true);
    // One push on entry, along the car's own heading and not the arrow's, so a car that crosses it
    // backwards is pushed backwards.
    carController->rigidBody().AddForce(transform().Forward() * kArrowForce);
}

void CarComponent::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag == kArrowTag)
        TintForArrow(false);
}

void CarComponent::OnApplicationPause(bool) {
    BankDistance();
}

void CarComponent::OnDisable() {
    BankDistance();
    NitroView::StopShake();
    TintForArrow(false); // A car that is replaced on a speed arrow never leaves it.
}
