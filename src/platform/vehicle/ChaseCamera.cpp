#include "platform/vehicle/ChaseCamera.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "platform/vehicle/VehicleTuning.h"

#include <algorithm>

namespace {

constexpr int kPriority = 5;
constexpr float kCutBeyond = 15;     ///< Metres moved in one frame, which only a teleport does.
constexpr float kWallMargin = 0.45f; ///< Keeps the corners of the picture out of walls.
constexpr float kLowRoof = 1.3f;     ///< Metres; no vehicle is framed as if it were lower.
constexpr float kReferenceView = 36; ///< The field of view at which the tuned distance holds.
/// How much of a wider view is made up for by moving closer: the car keeps most of its size while
/// the street stretches away around it.
constexpr float kDolly = 0.8f;
constexpr float kSqueezedWidening = 42; ///< Degrees, as is the tilt.
constexpr float kSqueezedTilt = 22;

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

float HalfTangent(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2);
}

/// A trunk or a pole flicks past too quickly to be worth jumping in front of.
bool IsThin(Vec3 focus, const RaycastHit& hit, Vec3 across) {
    return std::ranges::none_of(std::array{across, -across}, [&](Vec3 shift) {
        const Vec3 beside = NormalizeOr(hit.point + shift - focus, kUp);
        return Physics::RaycastView(focus, beside, hit.distance + 2).has_value();
    });
}

/// How far the camera can back away from `focus` along `direction`.
float Clearance(Vec3 focus, Vec3 direction, float wanted) {
    const Vec3 across = NormalizeOr(glm::cross(direction, kUp), kRight);
    const Vec3 side = across * kWallMargin;
    const float reach = wanted + kWallMargin;
    float clear = reach;
    for (const Vec3& offset : {side, -side, kUp * kWallMargin, -kUp * kWallMargin}) {
        const Vec3 ray = glm::normalize(direction * reach + offset);
        const auto hit = Physics::RaycastView(focus, ray, reach);
        if (hit && !IsThin(focus, *hit, across))
            clear = std::min(clear, hit->distance);
    }
    return std::max(clear - kWallMargin, 0.1f);
}

/// How much of `lift` the camera can rise above `eye` and still see the roof: all of it, half, or
/// none, since a rise that looks over one edge can bring another between the camera and the car.
float SightedLift(const VehicleController& vehicle, Vec3 eye, float lift) {
    const Transform& body = vehicle.transform();
    const Vec3 roof = body.Position() + body.Up() * vehicle.size.y;
    for (const float share : {1.0f, 0.5f}) {
        const Vec3 raised = eye + kUp * (lift * share);
        const float length = glm::distance(roof, raised);
        if (!Physics::RaycastView(roof, NormalizeOr(raised - roof, kUp), length))
            return lift * share;
    }
    return 0;
}

} // namespace

struct ChaseCamera::Rig {
    /// Behind the nose, but leaning towards the course, so that a drift shows the car's flank.
    void FollowHeading(const VehicleController& vehicle, float blend, float slopeBlend) {
        const Vec3 nose = vehicle.transform().Forward();
        const Vec3 velocity = vehicle.rigidBody().Velocity();
        const float onCourse = InverseLerp(5, 40, vehicle.ForwardSpeed());
        const Vec3 ahead = glm::mix(nose, NormalizeOr(velocity, nose), onCourse * 0.55f);
        const float level = std::hypot(ahead.x, ahead.z);
        if (level > 0.2f)
            yaw += Wrapped(glm::degrees(std::atan2(ahead.x, ahead.z)) - yaw) * blend;
        const float descent = -glm::degrees(std::atan2(ahead.y, level));
        slope = glm::mix(slope, std::clamp(descent * 0.75f, -22.0f, 30.0f), slopeBlend);
    }

    /// Softens bumps without ever letting the car leave the picture.
    void FollowFocus(const VehicleController& vehicle, float blend) {
        const Vec3 roof = vehicle.transform().Position() + kUp * std::max(vehicle.size.y, kLowRoof);
        const float height = glm::mix(focus.y, roof.y, blend);
        focus = {roof.x, std::clamp(height, roof.y - 0.4f, roof.y + 0.4f), roof.z};
    }

    void ReturnOrbit(float seconds) {
        sinceDrag += seconds;
        if (sinceDrag > tuning->camera.returnAfterSeconds)
            orbit *= 1 - Damping(3, seconds);
    }

    std::shared_ptr<const VehicleTuning> tuning = VehicleTuning::Shared();
    Ref<VirtualCamera> view;
    bool placed = false;
    Vec3 focus;
    float yaw = 0; ///< Degrees, as are the next three.
    float slope = 0;
    Vec2 orbit;
    float fieldOfView = 0;
    float pace = 0; ///< From 0 at rest to 1, a little behind the car.
    float sinceDrag = 0;
    float reach = 1;  ///< The share of the wanted distance that walls leave.
    float height = 0; ///< Metres above the focus.
};

ChaseCamera::ChaseCamera() : m_rig(std::make_unique<Rig>()) {}

ChaseCamera::~ChaseCamera() = default;

void ChaseCamera::Awake() {
    m_rig->view = gameObject().GetComponent<VirtualCamera>();
    if (!m_rig->view) {
        m_rig->view = gameObject().AddComponent<VirtualCamera>();
        m_rig->view->priority = kPriority;
    }
}

void ChaseCamera::OnEnable() {
    auto& registry = Service<VehicleRegistry>();
    registry.activePlayerCamera = this;
    registry.activeMainCamera = camera ? camera.Get() : Camera::Main();
    m_rig->placed = false;
}

void ChaseCamera::Drag(Vec2 delta) {
    const Vec2 orbit = m_rig->orbit - delta * m_rig->tuning->camera.dragDegreesPerUnit;
    m_rig->orbit = {Wrapped(orbit.x), std::clamp(orbit.y, -10.0f, 45.0f)};
    m_rig->sinceDrag = 0;
}

void ChaseCamera::LateUpdate() {
    const VehicleController* vehicle = Service<VehicleRegistry>().activePlayerVehicle.Get();
    if (!vehicle)
        return;
    Rig& rig = *m_rig;
    const VehicleTuning::Camera& tuning = rig.tuning->camera;
    const bool cut = !std::exchange(rig.placed, true) ||
                     glm::distance(rig.focus, vehicle->transform().Position()) > kCutBeyond;
    const auto blend = [cut](float rate) { return cut ? 1 : Damping(rate, Time::Delta()); };

    rig.FollowHeading(*vehicle, blend(tuning.turnRate), blend(3));
    rig.FollowFocus(*vehicle, blend(12));
    rig.ReturnOrbit(Time::Delta());

    float& fieldOfView = rig.fieldOfView;
    const float pace = InverseLerp(0, tuning.widestAtSpeed, vehicle->Speed());
    fieldOfView = glm::mix(fieldOfView, glm::mix(minFieldOfView, maxFieldOfView, pace), blend(4));
    const float widening = HalfTangent(fieldOfView) / HalfTangent(kReferenceView);
    const float distance = (tuning.distance + tuning.distancePerLength * vehicle->size.z +
                            tuning.distancePerHeight * std::max(vehicle->size.y - kLowRoof, 0.0f)) /
                           std::pow(widening, kDolly);

    rig.pace = glm::mix(rig.pace, pace, blend(2));
    const float pitch =
        tuning.elevation + tuning.riseWithSpeed * rig.pace + rig.slope + rig.orbit.y;
    const float yaw = rig.yaw + rig.orbit.x;
    const Vec3 back = FromEuler({pitch, yaw, 0}) * -kForward;
    const float clear = Clearance(rig.focus, back, distance) / distance;
    rig.reach = std::min(clear, glm::mix(rig.reach, clear, blend(3)));

    // Pushed in by a wall, the camera keeps its height and widens, to look over the roof.
    const float squeeze = 1 - rig.reach;
    const Vec3 pushedIn = rig.focus + back * (distance * rig.reach);
    const float rise = std::max(back.y * distance * squeeze, 0.0f);
    const auto ceiling = Physics::RaycastView(pushedIn, kUp, rise + kWallMargin);
    const float room = ceiling ? std::max(ceiling->distance - kWallMargin, 0.0f) : rise;
    const float lift = room > 0 ? SightedLift(*vehicle, pushedIn, room) : 0;
    // Dropping under an overhang has to be immediate; rising again afterwards need not be.
    const float height = pushedIn.y + lift - rig.focus.y;
    rig.height = std::min(height, glm::mix(rig.height, height, blend(tuning.climbRate)));
    const float headroom = std::max(rig.height + rig.focus.y - pushedIn.y, 0.0f);
    rig.view->fieldOfView = fieldOfView + kSqueezedWidening * squeeze * squeeze;
    const float lookDown = kSqueezedTilt * squeeze * squeeze - tuning.lookAbove * widening;
    transform().SetPose(pushedIn + kUp * headroom, FromEuler({pitch + lookDown, yaw, 0}));
}
