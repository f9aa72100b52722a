/*
 * Turns the controller's state into sound. Each frame the looping sources glide towards volumes
 * and pitches worked out from revs, load, tyre slip and boost, so they are not restarted.
 * Collisions arrive separately and play single shots, held apart by a short pause in game time.
 */
#include "platform/vehicle/VehicleAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Content.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

constexpr float kFollowRate = 14; ///< Per second: prompt, but without audible steps.
constexpr double kSecondsBetweenImpacts = 0.12;

void Follow(float& value, float target) {
    // Real time is used because the fade to silence has to go on while the time scale is zero.
    value = glm::mix(value, target, Damping(kFollowRate, Time::RealDelta()));
}

void FadeTo(AudioSource& source, float volume) {
    Follow(source.volume, Time::Scale() > 0 ? volume : 0);
}

float Within(Vec2 range, float share) {
    return glm::mix(range.x, range.y, share);
}

} // namespace

VehicleAudioTuning VehicleAudioTuning::Read(const Content& table) {
    return {.enginePitch = table["enginePitch"].AsVec2(),
            .engineVolume = table["engineVolume"].AsVec2(),
            .skidSlip = table["skidSlip"].AsVec2(),
            .skidPitch = table["skidPitch"].AsVec2(),
            .skidVolume = table["skidVolume"].Float(),
            .nitroVolume = table["nitroVolume"].Float(),
            .impactSpeed = table["impactSpeed"].AsVec2(),
            .heavyImpactSpeed = table["heavyImpactSpeed"].Float()};
}

void VehicleAudio::LateUpdate() {
    UpdateEngine();
    UpdateSkid();
    UpdateNitro();
}

void VehicleAudio::UpdateEngine() {
    const float revs = controller->Revs();
    const float load = controller->EngineLoad();
    const float volume = controller->IsEngineRunning() ? Within(tuning.engineVolume, revs) : 0;
    // The coasting loop keeps 0.4 of its volume at full load. At half load the two stand at 0.7
    // and 0.5 of the engine's volume.
    FadeTo(*engineCoasting, volume * (1 - 0.6f * load));
    FadeTo(*enginePulling, volume * load);
    Follow(engineCoasting->pitch, Within(tuning.enginePitch, revs));
    // Copied rather than followed separately, so the two loops cannot drift apart in pitch.
    enginePulling->pitch = engineCoasting->pitch;
}

void VehicleAudio::UpdateSkid() {
    // The worst grounded tyre decides, so one sliding wheel is enough to squeal. With none on the
    // ground, slip stays 0.
    float slip = 0;
    for (const Ref<WheelCollider>& wheel : controller->wheels) {
        if (wheel && wheel->contact.grounded)
            slip = std::max(slip, wheel->contact.slip);
    }
    const float squeal = InverseLerp(tuning.skidSlip.x, tuning.skidSlip.y, slip);
    FadeTo(*skid, tuning.skidVolume * squeal);
    Follow(skid->pitch, Within(tuning.skidPitch, squeal));
}

void VehicleAudio::UpdateNitro() {
    const bool boosting = controller->boostInput > 0;
    // A reserve that flickers on and off at empty should not fire again and again.
    if (boosting && !m_boosting && nitro->volume < 0.1f * tuning.nitroVolume)
        shots->PlayOneShot(nitroStart, tuning.nitroVolume);
    // Stored after the test above, which needs the value of the frame before to notice the start
    // of a boost.
    m_boosting = boosting;
    FadeTo(*nitro, boosting ? tuning.nitroVolume : 0);
}

void VehicleAudio::OnCollisionEnter(const Collision& collision) {
    // The lighter of the two feels the hit most, so a bin sent flying is heard too.
    float mass = controller->rigidBody().Mass();
    // The geometric mean of both masses when the other is lighter, otherwise the vehicle's own.
    // For 1600 kg against 100 kg it is 400 kg, so an impulse of 800 gives a jolt of 2 m/s instead
    // of 0.5.
    if (collision.rigidBody && collision.rigidBody->Mass() > 0)
        mass = std::sqrt(mass * std::min(mass, collision.rigidBody->Mass()));
    const float jolt = length(collision.impulse) / mass;
    // A hit that is too soft or too soon is dropped without lengthening the pause.
    if (jolt < tuning.impactSpeed.x || Time::Now() < m_nextImpact)
        return;
    m_nextImpact = Time::Now() + kSecondsBetweenImpacts;
    const float force = InverseLerp(tuning.impactSpeed.x, tuning.impactSpeed.y, jolt);
    // The clip is chosen by the jolt itself, the volume by its place in the range; the softest hit
    // that passes still plays at 0.4.
    shots->PlayOneShot(jolt < tuning.heavyImpactSpeed ? lightImpact : heavyImpact,
                       Within({0.4f, 1}, force));
}
