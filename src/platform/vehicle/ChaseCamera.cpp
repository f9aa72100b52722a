#include "platform/vehicle/ChaseCamera.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "platform/vehicle/VehicleTuning.h"

#include <algorithm>
#include <optional>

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
constexpr float kClimbStep = 8; ///< Degrees between the slopes tried when a wall is close behind.
constexpr float kBackOutRate = 12;      ///< Per second, for a camera nearer than it may be.
constexpr float kSettled = 0.01f;       ///< Degrees of climb that are as good as none.
constexpr float kRoomTolerance = 0.01f; ///< Metres.
constexpr float kLowestDip = -5;        ///< Degrees, under a tree's crown that hangs over the car.
/// Degrees kept between the car and the edges of the picture, and the widest view that keeps it.
constexpr float kFrameMargin = 2;
constexpr float kWidestFraming = 100;
constexpr float kCentredAbove = 20;    ///< Degrees of climb from which the car is in the middle.
constexpr float kClimbedReach = 1.25f; ///< Of the nearest distance, once the car is centred.
constexpr float kBodyPadding = 0.15f;  ///< Metres around the body: mirrors, spoiler, sagging tyres.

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

Vec3 Behind(float pitch, float yaw) {
    return FromEuler({pitch, yaw, 0}) * -kForward;
}

/// Whether the back of the vehicle shows from `eye`, or an eave or an awning over it is in the way.
bool SeesTail(const VehicleController& vehicle, Vec3 eye) {
    const Transform& body = vehicle.transform();
    // A little inside the body, so that a wall that it touches does not count.
    const Vec3 tail = body.Position() + body.Up() * (vehicle.size.y * 0.5f) -
                      body.Forward() * (vehicle.size.z * 0.4f);
    return !Physics::RaycastView(tail, NormalizeOr(eye - tail, kUp), glm::distance(tail, eye));
}

/// A slope of the camera's arm, in degrees, and how far walls let it reach there.
struct Slope {
    float pitch;
    float clear;
};

/// Walks the arm's slope from `from` towards `limit` until walls leave it `nearest` metres from
/// `focus` and it sees the vehicle's back. Between the slopes tried it interpolates, so that the
/// camera moves smoothly as the car backs up to a wall. Keeps in `best` the roomiest slope tried.
std::optional<float> Search(const VehicleController& vehicle, Vec3 focus, Slope from, float yaw,
                            float limit, Vec2 nearestAndDistance, Slope& best) {
    const auto [nearest, distance] = std::pair(nearestAndDistance.x, nearestAndDistance.y);
    const float step = limit > from.pitch ? kClimbStep : -kClimbStep;
    for (Slope tried = from; tried.pitch != limit;) {
        const float pitch =
            step > 0 ? std::min(tried.pitch + step, limit) : std::max(tried.pitch + step, limit);
        const Vec3 back = Behind(pitch, yaw);
        const Slope next{pitch, Clearance(focus, back, distance)};
        if (next.clear > best.clear)
            best = next;
        // Where the camera will be once it has climbed there.
        const Vec3 eye = focus + back * std::min({next.clear, distance, nearest * kClimbedReach});
        if (next.clear >= nearest && SeesTail(vehicle, eye)) {
            const float share =
                tried.clear < nearest ? (next.clear - nearest) / (next.clear - tried.clear) : 0;
            return glm::mix(next.pitch, tried.pitch, share);
        }
        tried = next;
    }
    return std::nullopt;
}

/// The slope of the arm, in degrees, for a camera that the walls keep closer than `nearest` to
/// `focus` at `wanted`: it climbs to look down on the car when it can, dips under what hangs over
/// the car when it cannot, and otherwise takes the roomiest slope it found.
float RoomySlope(const VehicleController& vehicle, Vec3 focus, Slope wanted, float yaw,
                 Vec2 nearestAndDistance, Vec2 steepestAndLowest) {
    Slope best = wanted;
    for (const float limit :
         {std::max(steepestAndLowest.x, wanted.pitch), std::min(steepestAndLowest.y, wanted.pitch)})
        if (const auto pitch = Search(vehicle, focus, wanted, yaw, limit, nearestAndDistance, best))
            return *pitch;
    return best.pitch;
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

struct Framing {
    float pitch; ///< Degrees, as is the field of view.
    float fieldOfView;
};

/// Degrees above the line of sight of each corner of the vehicle's box, as the camera at `eye`
/// sees it, and on either side of it.
struct Corners {
    std::array<Vec2, 8> angles; ///< Across, then up; across is 90 for a corner behind the eye.

    Corners(const VehicleController& vehicle, Vec3 eye, Quat view) {
        const Vec3 half = vehicle.size * 0.5f + kBodyPadding;
        const Mat4& body = vehicle.transform().WorldMatrix();
        const Quat toView = glm::inverse(view);
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner(i & 1 ? half.x : -half.x,
                              i & 2 ? vehicle.size.y + kBodyPadding : -kBodyPadding,
                              i & 4 ? half.z : -half.z);
            const Vec3 seen = toView * (Vec3(body * Vec4(corner, 1)) - eye);
            const float across = seen.z > 0.01f ? std::atan(std::abs(seen.x) / seen.z) : 90;
            angles[i] = glm::degrees(Vec2(across, std::atan2(seen.y, seen.z)));
        }
    }
};

/// Tilts and widens the view just as much as keeps the whole of the vehicle in the picture, with a
/// margin; a picture that already holds it is left as it is. A `centring` above 0 also tilts it
/// that share of the way towards the vehicle's middle.
Framing Frame(const VehicleController& vehicle, Vec3 eye, Vec2 pitchYaw, float fieldOfView,
              float centring) {
    const auto [pitch, yaw] = std::pair(pitchYaw.x, pitchYaw.y);
    const Corners upright(vehicle, eye, FromEuler({pitch, yaw, 0}));
    float lowest = 90;
    float highest = -90;
    for (const Vec2& angle : upright.angles) {
        lowest = std::min(lowest, angle.y);
        highest = std::max(highest, angle.y);
    }
    // Tilting the view down by some degrees raises every corner in it by as many.
    const float span = highest - lowest + 2 * kFrameMargin;
    Framing framing{pitch, std::max(fieldOfView, std::min(span, kWidestFraming))};
    const float down = framing.fieldOfView / 2 - kFrameMargin;
    const float least = -down - lowest;
    const float most = down - highest;
    const float towardsMiddle = -(lowest + highest) / 2 * centring;
    framing.pitch += least <= most ? std::clamp(towardsMiddle, least, most) : (least + most) / 2;

    const Vec2 screen = glm::max(Service<Screen>().Size(), 1.0f);
    const float aspect = screen.x / screen.y;
    const Corners tilted(vehicle, eye, FromEuler({framing.pitch, yaw, 0}));
    for (const Vec2& angle : tilted.angles) {
        const float side = std::min(angle.x + kFrameMargin, 89.0f);
        const float needed = 2 * glm::degrees(std::atan(HalfTangent(2 * side) / aspect));
        framing.fieldOfView = std::max(framing.fieldOfView, std::min(needed, kWidestFraming));
    }
    return framing;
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

    /// A wall too close behind makes the camera climb, to look down on the car from no nearer than
    /// about its length, or dip under a crown of leaves. It settles back gently as the wall leaves
    /// room, and goes at once where the slope that it is on has none.
    void Detour(const VehicleController& vehicle, Vec2 levelAndYaw, Vec2 nearestAndDistance,
                float clear, float settle) {
        const auto [level, yaw] = std::pair(levelAndYaw.x, levelAndYaw.y);
        const float nearest = nearestAndDistance.x;
        const float wanted =
            clear < nearest ? RoomySlope(vehicle, focus, {level, clear}, yaw, nearestAndDistance,
                                         {tuning->camera.steepestClimb, kLowestDip}) -
                                  level
                            : 0;
        const float settling = glm::mix(climb, wanted, settle);
        const bool roomy = settling == 0 || Clearance(focus, Behind(level + settling, yaw),
                                                      nearest) >= nearest - kRoomTolerance;
        climb = std::abs(wanted) > std::abs(climb) || !roomy ? wanted : settling;
        if (std::abs(climb) < kSettled)
            climb = 0;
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
    float climb = 0;  ///< Degrees above the wanted slope, or below it, for a wall close behind.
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
    const float level =
        tuning.elevation + tuning.riseWithSpeed * rig.pace + rig.slope + rig.orbit.y;
    const float yaw = rig.yaw + rig.orbit.x;
    const Vec3 wanted = Behind(level, yaw);
    float clear = Clearance(rig.focus, wanted, distance);

    const float nearest = std::min(tuning.nearestPerLength * vehicle->size.z, distance);
    rig.Detour(*vehicle, {level, yaw}, {nearest, distance}, clear, blend(tuning.settleRate));
    const float pitch = level + rig.climb;
    const Vec3 back = rig.climb != 0 ? Behind(pitch, yaw) : wanted;
    // Up there it comes in, so that the car does not shrink to a toy.
    const float centring = std::min(std::abs(rig.climb) / kCentredAbove, 1.0f);
    const float boom = glm::mix(distance, std::min(distance, nearest * kClimbedReach), centring);
    if (rig.climb != 0)
        clear = Clearance(rig.focus, back, boom);
    // Nearer than it may be, it backs out quickly.
    const float backOut = rig.reach * boom < nearest ? kBackOutRate : 3;
    rig.reach = std::min(clear / boom, glm::mix(rig.reach, clear / boom, blend(backOut)));

    // Pushed in by a wall, the camera keeps the height it would have had, and widens, to look
    // over the roof.
    const float squeeze = 1 - rig.reach;
    const Vec3 pushedIn = rig.focus + back * (boom * rig.reach);
    const float rise =
        std::max(back.y * boom * squeeze - (back.y * boom - wanted.y * distance), 0.0f);
    const auto ceiling = Physics::RaycastView(pushedIn, kUp, rise + kWallMargin);
    const float room = ceiling ? std::max(ceiling->distance - kWallMargin, 0.0f) : rise;
    const float lift = room > 0 ? SightedLift(*vehicle, pushedIn, room) : 0;
    // Dropping under an overhang has to be immediate; rising again afterwards need not be.
    const float height = pushedIn.y + lift - rig.focus.y;
    rig.height = std::min(height, glm::mix(rig.height, height, blend(tuning.climbRate)));
    const float headroom = std::max(rig.height + rig.focus.y - pushedIn.y, 0.0f);
    const Vec3 eye = pushedIn + kUp * headroom;
    const float lookDown = kSqueezedTilt * squeeze * squeeze - tuning.lookAbove * widening;
    const Framing framing = Frame(*vehicle, eye, {pitch + lookDown, yaw},
                                  fieldOfView + kSqueezedWidening * squeeze * squeeze, centring);
    rig.view->fieldOfView = framing.fieldOfView;
    transform().SetPose(eye, FromEuler({framing.pitch, yaw, 0}));
}
