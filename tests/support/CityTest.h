#pragma once

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"

/// A returning player, standing at the garage exit in car 0, whom no mission offer interrupts.
class CityTest : public GameTest {
protected:
    CityTest() {
        Play("skip-intro\npref TIME_TO_SHOW_POPUP_MISSON 9999\nenter-city\ngive car 0");
        Reload();
    }

    void Reload() { Play("load BigCity\nwait 0.6"); }

    /// Tells the car of a hit on a new object: `impact` 1 is 10,000 N s. Scenery has no `mass`.
    GameObject& Hit(const std::string& tag, float impact, float mass = 0) {
        GameObject& other = GameObject::Create("Hit");
        other.tag = tag;
        RigidBody* body = mass > 0 ? &other.AddComponent<RigidBody>() : nullptr;
        if (body)
            body->SetMass(mass);
        health().OnCollisionEnter({other, body, kForward * impact * 10'000.0f, Vec3(0)});
        return other;
    }

    /// A crash that leaves exactly `hp`.
    void CrashTo(int hp) {
        health().hp = hp + 10;
        Hit("Untagged", 3);
    }

    void WatchVideo() { Play("see \"Reward earned\"\ntap \"AdClose\""); }

    std::vector<Content> Logged(const std::string& event) {
        return LoggedEvents(game.options().dataDir, event);
    }

    static bool IsOn(const Ref<Component>& part) { return part->gameObject().IsActiveSelf(); }

    static GameManager& city() { return *GameManager::Instance; }
    static UIGamePlayManager& hud() { return *UIGamePlayManager::Instance; }
    static UIInstance& screens() { return *UIInstance::Instance; }
    static UserDataManager& player() { return *UserDataManager::Instance; }
    static VehicleController& car() { return *Player::Vehicle(); }
    static CarHP& health() { return car().gameObject().Get<CarHP>(); }
};
