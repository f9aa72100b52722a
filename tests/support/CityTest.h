#pragma once

#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "screens/root/UIInstance.h"
#include "support/FreeCityTest.h"

/// The free city in car 0, with ways to damage it.
class CityTest : public FreeCityTest {
protected:
    CityTest() {
        Play("give car 0");
        LoadCity();
    }

    /// Unlike `Reload`, it taps nothing away.
    void LoadCity() { Play("load BigCity\nwait 0.6"); }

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

    static bool IsOn(const Ref<Component>& part) { return part->gameObject().IsActiveSelf(); }

    static UIInstance& screens() { return *UIInstance::Instance; }
    static UserDataManager& player() { return *UserDataManager::Instance; }
    static VehicleController& car() { return *Player::Vehicle(); }
    static CarHP& health() { return car().gameObject().Get<CarHP>(); }
};
