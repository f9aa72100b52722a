#include "city/zones/SplashZone.h"

#include "city/Player.h"
#include "city/sound/SoundControl.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"

void SplashZone::OnPlayerEnter() {
    VehicleController& car = *Player::Vehicle();
    splash->transform().SetPosition(car.transform().Position() + kUp * 0.4f);
    splash->Play();
    SoundControl::PlayEffect("Sounds/Splash");

    // The water breaks the fall, which leaves a moment to see the spray before the car drowns.
    RigidBody& body = car.rigidBody();
    body.SetVelocity(body.Velocity() * Vec3(0.5f, 0, 0.5f));
}
