/*
 * Poses the trim of a vehicle model each frame from its parent, its own movement or the clock. All
 * but the beacons do so in `LateUpdate`, to follow what moved earlier in the frame.
 */
#include "platform/vehicle/VehicleTrim.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

// Metres.
constexpr float kRayStart = 0.7f;
constexpr float kShadowLift = 0.03f;
constexpr float kFadeStart = 0.2f;
constexpr float kFadeEnd = 2.5f;

constexpr double kFlashSeconds = 0.09;
constexpr size_t kBeatsPerLamp = 4; ///< On, off, on, off.

} // namespace

void ContactShadow::LateUpdate() {
    const Transform& vehicle = gameObject().Parent()->transform();
    const auto ground =
        Physics::Raycast(vehicle.Position() + kUp * kRayStart, -kUp, kRayStart + kFadeEnd,
                         PhysicsLayer::Mask(PhysicsLayer::kScenery));
    auto& patch = gameObject().Get<MeshRenderer>();
    patch.SetEnabled(ground.has_value());
    if (!ground)
        return;
    const Vec3 heading = glm::cross(ground->normal, vehicle.Right());
    transform().SetPose(ground->point + ground->normal * kShadowLift,
                        LookRotation(NormalizeOr(heading, kForward), ground->normal));
    // The distance less the ray's head start is the height of the vehicle's origin: the patch is
    // full at 0.2 m, half faded at 1.35 m and gone at 2.5 m.
    patch.OwnMaterial().color.a = InverseLerp(kFadeEnd, kFadeStart, ground->distance - kRayStart);
}

void BrakeCaliper::Awake() {
    m_rest = transform().LocalRotation();
}

void BrakeCaliper::LateUpdate() {
    const Quat wheel = gameObject().Parent()->transform().LocalRotation();
    // Spin leaves the axle where it is, so the shortest turn that carries `kRight` onto the axle
    // holds the steering without the spin.
    const Quat steering(kRight, wheel * kRight);
    transform().SetLocalRotation(glm::inverse(wheel) * steering * m_rest);
}

void RollingWheels::LateUpdate() {
    const Vec3 position = transform().Position();
    const Vec3 moved = position - std::exchange(m_lastPosition, position);
    // Arc length over radius: 0.33 m forward on a 0.33 m wheel is one radian, or 57.3 degrees.
    // Sideways movement adds nothing.
    const Quat roll =
        FromEuler({glm::degrees(glm::dot(moved, transform().Forward()) / radius), 0, 0});
    for (const auto& wheel : wheels)
        wheel->SetLocalRotation(glm::normalize(roll * wheel->LocalRotation()));
}

void Beacons::Update() {
    const auto beat = static_cast<size_t>(Time::Now() / kFlashSeconds);
    // With two lamps, beats 0 and 2 light the first, 4 and 6 the second, and beat 8 starts over.
    for (size_t i = 0; i < lamps.size(); ++i)
        lamps[i]->SetActive(beat % 2 == 0 && beat / kBeatsPerLamp % lamps.size() == i);
}
