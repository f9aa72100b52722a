#pragma once

#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"
#include "support/GameTest.h"

/// A returning player who has taken today's reward, about to enter the garage.
class GarageTest : public GameTest {
protected:
    static constexpr int kOwnCar = 4;

    GarageTest() { Play("skip-intro\npref LastDailyClaim 2026-01-31T08:00\nenter-city"); }

    /// Opens the car list on `car`, with `kOwnCar` in use.
    void OpenList(int car = kOwnCar) {
        Play("give car " + std::to_string(kOwnCar) + "\nload Garage\nsee \"RACE\"");
        Select(car);
    }

    void Select(int car) {
        Garage::SelectInList(*GameDataManager::Instance->GetItemCarData(car), *list().content);
        game.Wait(0.5);
    }

    void WatchVideo() { Play("see \"Reward earned\"\ntap \"AdClose\""); }

    static UserDataManager& player() { return *UserDataManager::Instance; }
    static UIGaraManager& list() { return *UIInstance::Instance->uiGara; }
    static GaraManager& garage() { return *GaraManager::Instance; }
};
