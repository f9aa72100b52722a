#pragma once

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Resources.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UIGamePlayManager.h"
#include "support/GameServicesTest.h"

/// A returning player at the garage exit, whom no timed offer or ad break will interrupt.
class FreeCityTest : public GameServicesTest {
protected:
    FreeCityTest() {
        Play("skip-intro\npref TIME_TO_SHOW_POPUP_MISSON 9999\npref TimeShowInterCity 9999\n"
             "pref TimeShowInterCityNext 9999\npref LastDailyClaim 2026-01-31T08:00\nenter-city");
    }

    /// Touches the object with the car, which then waits out of everyone's way.
    void Visit(const std::string& name) {
        Play("teleport " + name + "\nwait 0.1\nteleport -2.6 0.2 -253.5");
    }

    void Reload() { Play("load BigCity\nenter-city"); }
    void WatchVideo() { Play("see \"Reward earned\"\ntap \"AdClose\""); }

    size_t TimesLogged(const std::string& event) { return Logged(event).size(); }

    static int Coins() { return UserDataManager::Instance->GetUserCoin(); }
    /// What content/tuning/city.json says an offer or a coin burst pays.
    static int CoinReward(const char* kind) {
        return Resources::Table("tuning/city")["coinRewards"][kind].Int();
    }
    static int Gems() { return UserDataManager::Instance->GetUserGem(); }
    static int& Hp() { return Player::Vehicle()->gameObject().Get<CarHP>().hp; }
    static GameManager& city() { return *GameManager::Instance; }
    static UIGamePlayManager& hud() { return *UIGamePlayManager::Instance; }
};
