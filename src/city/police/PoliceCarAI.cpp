/*
 * Switches a police car between patrol and pursuit and counts the chasers in GameManager. Enabling
 * the car during a chase schedules its activation; disabling it cancels that and stands it down.
 * SetChasing() changes flag, tag, count, controllers and models together, so they cannot drift
 * apart.
 */
#include "city/police/PoliceCarAI.h"

#include "city/GameManager.h"
#include "data/PlayerPreb.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"

namespace {

bool IsAnotherChaserDue() {
    // Strictly less: with 2 stars a second chaser is due, a third is not.
    return GameManager::Instance->numberPoliceOn < PlayerPreb::WantedStars();
}

} // namespace

void PoliceCarAI::OnEnable() {
    if (GameManager::Instance->isPoliceStarChase && IsAnotherChaserDue())
        m_activation = StartRoutine(OffNormalAi());
}

void PoliceCarAI::OnDisable() {
    m_activation.Stop();
    DeactivePoliceCar();
}

Routine PoliceCarAI::OffNormalAi() {
    co_await WaitSeconds{1.5f};
    ActivePoliceCar();
}

void PoliceCarAI::ActivePoliceCar() {
    // The count is checked again because other cars may have taken the place during the 1.5
    // seconds.
    if (policeOn || !IsAnotherChaserDue())
        return;
    SetChasing(true);
    gameObject().Get<TrafficVehicle>().HandOver();
}

void PoliceCarAI::DeactivePoliceCar() {
    // Keeps the count right: without it, a car disabled on patrol would subtract a chaser that was
    // never added.
    if (!policeOn)
        return;
    SetChasing(false);
    GameManager::Instance->trafficComponent->Remove(gameObject().Get<TrafficVehicle>());
}

void PoliceCarAI::SetChasing(bool chasing) {
    policeOn = chasing;
    // On patrol it is traffic like any other: only a chaser hits as hard as the police do.
    gameObject().tag = chasing ? "Police" : "Traffic";
    GameManager::Instance->numberPoliceOn += chasing ? 1 : -1;
    carControllerV3->SetEnabled(chasing);
    aiCarController->SetEnabled(chasing);
    wheelNormal->SetActive(!chasing);
    wheelPolice->SetActive(chasing);
    controllerWheels->SetActive(chasing);
    normalModel->SetActive(!chasing);
    policeModel->SetActive(chasing);
}
