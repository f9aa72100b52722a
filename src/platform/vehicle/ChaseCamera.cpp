#include "platform/vehicle/ChaseCamera.h"

#include "platform/vehicle/ChaseSight.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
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
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using namespace chase;

constexpr int kPriority = 5;
constexpr float kCutBeyond = 15;     ///< Metres moved in one frame, which only a teleport does.
constexpr float kLowRoof = 1.3f;     ///< Metres; no vehicle is framed as if it were lower.
constexpr float kReferenceView = 36; ///< The field of view at which the tuned distance holds.
/// How much of a wider view is made up for by moving closer: the car keeps most of its size while
/// the street stretches away around it.
constexpr float kDolly = 0.8f;
constexpr float kSqueezedTilt = 22; ///< Degrees, for a camera that walls push in.
constexpr float kBackOutRate = 12;  ///< Per second, for a camera nearer than it may be.
constexpr float kSettled = 0.01f;   ///< Degrees of detour that are as good as none.
/// Degrees, nearly level: under an awning or a tree's crown that hangs over the car, and clear of
/// the ground behind it.
constexpr float kLowestDip = -1;
constexpr float kCentredAbove = 20;    ///< Degrees of climb from which the car is in the middle.
constexpr float kClimbedReach = 1.25f; ///< Of the nearest distance, once the car is centred.

/// The detours tried, for a camera that has no room behind the car: climbs in steps of
/// `kClimbStep` degrees, then swings round the car along the wall, a little raised or not. A
/// degree of swing counts as `kSwingCost` of climb, since climbing over a wall keeps the player's
/// sense of where ahead is.
constexpr float kClimbStep = 8;
constexpr std::array kSwings{30.0f, 60.0f, 90.0f, 120.0f, 150.0f};
constexpr std::array kSwingClimbs{0.0f, 15.0f, 30.0f};
constexpr float kSwingCost = 1.2f;
/// Degrees of detour that the one on the way to is worth over the others, so that the camera does
/// not rock between two that only just hold.
constexpr float kStick = 12;
/// Seconds that a cheaper detour must hold before the camera takes it.
constexpr double kSureAfter = 0.3;
/// Degrees round the car that a camera pushed up against it would have to swing through before it
/// cuts there instead, and the share of the room that it needs below which it is pushed up.
constexpr float kCutAcross = 40;
constexpr float kPushedUp = 0.6f;
/// What a degree of the way from where the camera is counts, against one of detour: it keeps to
/// the side of the car that it is on.
constexpr float kNearness = 0.5f;
/// How much further than the nearest distance at which the whole car fits a camera stands.
constexpr float kFitSlack = 1.1f;
/// Towards a detour, or out of one that has lost its room, the camera eases at this rate per
/// second, and never by more degrees per second than the second: it gets there in about half a
/// second and never snaps.
constexpr float kEaseRate = 6;
constexpr float kFastestTurn = 150;
/// The same for a camera that walls already push too close to the car, or from which something
/// hides it.
constexpr float kHurriedRate = 25;
constexpr float kHurriedTurn = 300;
/// Of its distance, how close a wall may push the camera in before it takes a detour instead.
constexpr float kKeptReach = 0.8f;
/// Of the room that a camera needs, what will do for a moment on its way to a detour.
constexpr float kRoomEnough = 0.9f;
/// Metres that the camera rises to look past a vehicle between it and the car, at this rate per
/// second.
constexpr float kTrafficLift = 1.2f;
constexpr float kTrafficRate = 3;
/// Metres per second above which one of the points looked at on the car may be hidden, since a post
/// or a trunk flicks past; below it none may.
constexpr float kCreeping = 3;

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

Vec3 Behind(float pitch, float yaw) {
    return FromEuler({pitch, yaw, 0}) * -kForward;
}

/// Degrees above the wanted slope of the camera's arm, or below it, and round the car from behind.
struct Detour {
    float climb = 0;
    float swing = 0;

    float Cost() const { return std::abs(climb) + kSwingCost * std::abs(swing); }
    bool operator==(const Detour&) const = default;
};

/// How far towards the middle of the picture a detour brings the car, from 0 to 1.
float Centring(Detour detour) {
    return std::min(std::abs(detour.climb) / kCentredAbove, 1.0f);
}

/// The way from one detour to another, round the car the short way.
Detour Way(Detour from, Detour to) {
    return {to.climb - from.climb, Wrapped(to.swing - from.swing)};
}

/// Every detour worth trying from a wanted slope of `level` degrees: under a roof, a swing has to
/// dip too.
std::vector<Detour> Detours(float level, float steepest) {
    std::vector<Detour> detours{{}};
    for (float slope = level + kClimbStep; slope < steepest; slope += kClimbStep)
        detours.push_back({slope - level, 0});
    if (steepest > level)
        detours.push_back({steepest - level, 0});
    std::vector<float> climbs(kSwingClimbs.begin(), kSwingClimbs.end());
    if (kLowestDip < level) {
        detours.push_back({kLowestDip - level, 0});
        climbs.push_back(kLowestDip - level);
    }
    // A dragged view may already look down steeply; no detour tips the arm past the steepest.
    std::erase_if(climbs, [&](float climb) { return level + climb > steepest; });
    for (const float swing : kSwings)
        for (const float climb : climbs)
            detours.insert(detours.end(), {{climb, swing}, {climb, -swing}});
    for (const float climb : climbs)
        detours.push_back({climb, 180});
    return detours;
}

/// What a detour gives the camera this frame.
struct Trial {
    bool holds = false;   ///< It has room, it sees the car, and the car fits the picture there.
    bool sees = false;    ///< It does all that now, whatever it will do in a moment.
    float room = 0;       ///< The share of what it needs that walls leave it.
    int hidden = kPoints; ///< Points of the car hidden from it, counted only where it has room.
};

/// The camera's arm as it wants to be this frame, and what it needs.
struct Arm {
    const VehicleController& vehicle;
    Vec3 focus;
    Vec3 ahead;  ///< Where the focus will be in a moment.
    float level; ///< Degrees, as is the yaw and the field of view.
    float yaw;
    float fieldOfView;
    float distance; ///< Metres, as is the nearest.
    float nearest;
    const FreeView& free;
    /// The detours tried this frame, and what they gave: the same one is tried more than once.
    mutable std::vector<std::pair<Detour, Trial>> tried;

    Vec3 Direction(Detour detour) const { return Behind(level + detour.climb, yaw + detour.swing); }

    /// Metres from the focus at which the whole car fits the free part of the picture.
    float Need(Detour detour) const {
        const Vec3 back = Direction(detour);
        const Vec2 aim(level + detour.climb, yaw + detour.swing);
        float need = distance;
        for (int pass = 0; pass < 2; ++pass)
            need *= FrameVehicle(vehicle, focus + back * need, aim, fieldOfView, 0, free).overflow;
        return std::max(need * kFitSlack, nearest);
    }

    /// How far the camera stands: climbed or dipped it comes in, so that the car does not shrink to
    /// a toy.
    float Boom(Detour detour, float need) const {
        const float centring = Centring(detour);
        const float near = std::min(distance, nearest * kClimbedReach);
        return std::max(glm::mix(distance, near, centring), need);
    }

    /// The share of the room that the camera needs there that walls leave it, up to all of it; with
    /// `shift`, once the focus has moved by that much.
    float Room(Detour detour, Vec3 shift = {}) const {
        const float need = Need(detour);
        return Clearance(focus + shift, Direction(detour), need) / need;
    }

    /// Whether walls leave the camera nearly all the room that it needs there.
    bool HasRoom(Detour detour) const { return Room(detour) >= kRoomEnough; }

    /// Whether walls leave the camera `enough` room along `back` from the focus moved by `shift`,
    /// and it sees the car there, moved as much, with no more than `hidden` points hidden.
    bool Sees(Vec3 back, Vec2 boomAndEnough, Vec3 shift, int hidden) const {
        const auto [boom, enough] = std::pair(boomAndEnough.x, boomAndEnough.y);
        const float clear = Clearance(focus + shift, back, boom);
        return clear >= enough &&
               HiddenPoints(vehicle, focus + shift + back * std::min(clear, boom), shift) <= hidden;
    }

    /// Whether the detour has room now and in a moment, short of a wall that would push the
    /// camera in by more than a little, and sees the car from there.
    Trial Try(Detour detour) const {
        const auto known = std::ranges::find(tried, detour, &std::pair<Detour, Trial>::first);
        if (known != tried.end())
            return known->second;
        return tried.emplace_back(detour, TryAfresh(detour)).second;
    }

private:
    Trial TryAfresh(Detour detour) const {
        const Vec3 back = Direction(detour);
        const float need = Need(detour);
        const float boom = Boom(detour, need);
        const float enough = std::max(need, boom * kKeptReach);
        const float clear = Clearance(focus, back, boom);
        Trial trial{.room = clear / enough};
        if (clear < enough)
            return trial;
        trial.hidden = HiddenPoints(vehicle, focus + back * std::min(clear, boom));
        const bool creeping = glm::length(vehicle.rigidBody().Velocity()) < kCreeping;
        const int hidden = creeping ? 0 : 1;
        trial.sees = trial.hidden <= hidden;
        trial.holds =
            trial.sees && (ahead == focus || Sees(back, {boom, enough}, ahead - focus, hidden));
        return trial;
    }
};

/// What taking a detour counts, from `at`: the detour itself and the way there.
float Rank(Detour detour, Detour at) {
    return detour.Cost() + kNearness * Way(at, detour).Cost();
}

/// The detours, the least counting first.
void SortByRank(std::vector<Detour>& detours, Detour at) {
    std::ranges::sort(detours, {}, [&](const Detour& detour) { return Rank(detour, at); });
}

/// The least detour that holds, counting the way there from `at`. Where none holds, as where the
/// car is about to run into a wall, the least that sees the car now; where none does, as where the
/// car has run into a wall and part of it is out of sight from everywhere, the one with room that
/// hides least of it, or else the roomiest.
Detour Choose(const Arm& arm, std::vector<Detour> detours, Detour at) {
    SortByRank(detours, at);
    std::optional<Detour> seeing;
    Detour best = at;
    auto least = std::tuple(true, kPoints + 1, 0.0f);
    for (const Detour& detour : detours) {
        const Trial trial = arm.Try(detour);
        if (trial.holds)
            return detour;
        if (trial.sees && !seeing)
            seeing = detour;
        const auto rank = std::tuple(trial.room < 1, trial.hidden, -trial.room);
        if (rank < least)
            std::tie(best, least) = std::pair(detour, rank);
    }
    return seeing.value_or(best);
}

/// Where no detour holds, whether `trial` is clearly better than `than`: it has room where the
/// other has none, it sees the car where the other does not, or it hides more than one point fewer
/// of it.
bool ClearlyBetter(const Trial& trial, const Trial& than) {
    constexpr int kFewer = 2;
    return (trial.room >= 1 && than.room < 1) || (trial.sees && !than.sees) ||
           trial.hidden + kFewer <= than.hidden;
}

/// A detour that holds and counts clearly less than `heading`, which holds too.
std::optional<Detour> Cheaper(const Arm& arm, std::vector<Detour> detours, Detour heading,
                              Detour at) {
    const float most = Rank(heading, at) - kStick;
    std::erase_if(detours, [&](const Detour& detour) { return Rank(detour, at) >= most; });
    SortByRank(detours, at);
    for (const Detour& detour : detours)
        if (arm.Try(detour).holds)
            return detour;
    return std::nullopt;
}

/// A value on its way somewhere, and how fast it moves there, per second.
struct Motion {
    float value = 0;
    float speed = 0;
};

/// Moves towards `target` as a critically damped spring of `rate` per second does, so that it sets
/// off gently and comes to rest without overshooting, and never faster than `fastest` per second.
Motion Spring(Motion motion, float target, float rate, float fastest) {
    const auto seconds = static_cast<float>(Time::Delta());
    const float off = motion.value - target;
    const float fading = std::exp(-rate * seconds);
    const float push = (motion.speed + rate * off) * seconds;
    Motion moved{target + (off + push) * fading, (motion.speed - rate * push) * fading};
    moved.speed = std::clamp(moved.speed, -fastest, fastest);
    moved.value = MoveTowards(motion.value, moved.value, fastest * seconds);
    if (std::abs(moved.value - target) < kSettled && std::abs(moved.speed) < 1)
        moved = {target, 0};
    return moved;
}

/// Where the climb and the swing of the camera's detour go next.
using Easing = std::pair<Motion, Motion>;

Detour Next(const Easing& way) {
    return {way.first.value, way.second.value};
}

/// Of the ways of easing from `at`, one that moves and sees the car on the way, if one has room;
/// or else the first that has room, which may be to stay where it is; nothing where none has.
std::optional<Easing> WayWithRoom(const Arm& arm, const std::array<Easing, 3>& ways, Detour at,
                                  bool cramped) {
    std::array<bool, 3> roomy{};
    std::ranges::transform(ways, roomy.begin(), [&](const Easing& way) {
        return Next(way) == at ? !cramped : arm.HasRoom(Next(way));
    });
    for (size_t i = 0; i < ways.size(); ++i)
        if (roomy[i] && Next(ways[i]) != at && arm.Try(Next(ways[i])).sees)
            return ways[i];
    for (size_t i = 0; i < ways.size(); ++i)
        if (roomy[i])
            return ways[i];
    return std::nullopt;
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

    /// With no room behind the car, the camera climbs to look down on it, dips under what hangs
    /// over it, or swings round it along the wall; it eases there, and settles back gently as the
    /// wall leaves room, but not out of a detour that has lost its own.
    void Avoid(const Arm& arm, bool cut) {
        const Detour at{climb.value, swing.value};
        const auto detours = Detours(arm.level, std::max(tuning->camera.steepestClimb, arm.level));
        Steer(arm, detours, at, cut);
        if (cut) {
            CutToHeading();
            return;
        }
        // Where walls already leave it too little room, or soon will, it hurries; and so it does
        // where something hides the car from it and the detour that it heads for sees the car.
        const float room = arm.Room(at);
        const bool cramped =
            room < kRoomEnough ||
            (arm.ahead != arm.focus && arm.Room(at, arm.ahead - arm.focus) < kRoomEnough);
        const Trial here = arm.Try(at);
        const bool blind = here.room >= 1 && !here.sees && arm.Try(heading).sees;
        const bool lost = cramped || (at != Detour{} && !here.holds);
        const bool hurried = cramped || blind;
        const float rate = hurried ? kHurriedRate : kEaseRate;
        const float fastest = hurried ? kHurriedTurn : kFastestTurn;
        const auto move = [&](Motion motion, float target) {
            const bool settling = std::abs(target) < std::abs(motion.value) && !lost;
            return Spring(motion, target, settling ? tuning->camera.settleRate : rate, fastest);
        };
        // Round a corner of the wall, one way of easing may cut through it where another keeps
        // clear: swinging before coming down, or climbing before swinging.
        const Motion climbed = move(climb, heading.climb);
        Motion swung = move(swing, at.swing + Way(at, heading).swing);
        swung.value = Wrapped(swung.value);
        const std::array<Easing, 3> ways{Easing(climbed, swung), Easing({climb.value, 0}, swung),
                                         Easing(climbed, {swing.value, 0})};
        const std::optional<Easing> roomy = WayWithRoom(arm, ways, at, cramped);
        // Where walls push it right up to the car, now or on its way, and the way round the car
        // is long, it cuts there, as a film does, rather than show the car up close all the way:
        // to wherever it is heading that has room, even if something there hides a little of the
        // car. A climb alone is eased, unless the camera is stuck: something hides the car from
        // it, and no way of easing towards the detour that sees the car leaves it room to move.
        const bool blocked =
            room < kPushedUp || (!roomy && arm.Room({climbed.value, swung.value}) < kPushedUp);
        const bool stuck = blind && Time::Delta() > 0 && roomy && Next(*roomy) == at;
        if (((blocked && std::abs(Way(at, heading).swing) > kCutAcross) || stuck) &&
            arm.Try(heading).room >= 1) {
            CutToHeading();
            return;
        }
        std::tie(climb, swing) = roomy.value_or(ways.front());
    }

    void CutToHeading() {
        climb = {heading.climb, 0};
        swing = {heading.swing, 0};
    }

    Detour At() const { return {climb.value, swing.value}; }

    /// Picks the detour to move to: another as soon as the one on the way to no longer holds, and
    /// a clearly cheaper one only once cheaper ones have held for a while, so that the camera does
    /// not rock.
    void Steer(const Arm& arm, const std::vector<Detour>& detours, Detour at, bool cut) {
        if (cut || !arm.Try(heading).holds) {
            // Where nothing holds, it keeps to the detour that it is on its way to unless another
            // is clearly better, rather than rock between those that hide a point more or less.
            const Detour chosen = Choose(arm, detours, at);
            const Trial trial = arm.Try(chosen);
            if (cut || trial.holds || ClearlyBetter(trial, arm.Try(heading)))
                heading = chosen;
            cheaperFor = 0;
            return;
        }
        const auto cheaper = Cheaper(arm, detours, heading, at);
        cheaperFor = cheaper && *cheaper == cheaperOne ? cheaperFor + Time::Delta() : 0;
        if (cheaper)
            cheaperOne = *cheaper;
        if (cheaper && cheaperFor >= kSureAfter)
            std::tie(heading, cheaperFor) = std::pair(*cheaper, 0.0);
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
    float reach = 1; ///< The share of the wanted distance that walls leave.
    Motion climb;    ///< Of the detour that the camera is on.
    Motion swing;
    Detour heading;        ///< The detour that it moves to.
    double cheaperFor = 0; ///< Seconds for which `cheaperOne`, a cheaper detour, has held.
    Detour cheaperOne;
    float height = 0;      ///< Metres above the focus.
    float trafficLift = 0; ///< Metres, to look past another vehicle.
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

void ChaseCamera::OnDisable() {
    Service<Graphics>().flattening = {};
}

void ChaseCamera::Drag(Vec2 delta) {
    const Vec2 orbit = m_rig->orbit - delta * m_rig->tuning->camera.dragDegreesPerUnit;
    m_rig->orbit = {Wrapped(orbit.x), std::clamp(orbit.y, -10.0f, 45.0f)};
    m_rig->sinceDrag = 0;
}

void ChaseCamera::LateUpdate() {
    const VehicleController* vehicle = Service<VehicleRegistry>().activePlayerVehicle.Get();
    Service<Graphics>().flattening = vehicle ? FlatteningUnder(*vehicle) : Flattening{};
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

    // Eased towards its limits as they change, the view never widens past them to frame the car.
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
    const Vec3 ahead = FocusAhead(*vehicle, rig.focus);
    const Arm arm{*vehicle,
                  rig.focus,
                  ahead,
                  level,
                  rig.yaw + rig.orbit.x,
                  fieldOfView,
                  distance,
                  std::min(tuning.nearestPerLength * vehicle->size.z, distance),
                  freeView};
    rig.Avoid(arm, cut);
    const Detour detour = rig.At();
    const float pitch = level + detour.climb;
    const float yaw = arm.yaw + detour.swing;
    const Vec3 back = arm.Direction(detour);
    const Vec3 wanted = arm.Direction({});
    const float need = arm.Need(detour);
    const float boom = arm.Boom(detour, need);
    const float clear = Clearance(rig.focus, back, boom);
    // Nearer than it may be, it backs out quickly.
    const float backOut = rig.reach * boom < need ? kBackOutRate : 3;
    rig.reach = std::min(clear / boom, glm::mix(rig.reach, clear / boom, blend(backOut)));

    // Pushed in by a wall, the camera keeps the height it would have had, and tilts down, to look
    // over the roof.
    const float squeeze = 1 - rig.reach;
    const Vec3 pushedIn = rig.focus + back * (boom * rig.reach);
    // Dipped under what hangs over the car, it rises again where nothing is overhead.
    const float climbed = back.y * boom - wanted.y * distance;
    // A truck or a police car between the camera and the car lifts it a little, to look past.
    const bool blocked = !cut && TrafficBetween(*vehicle, pushedIn);
    rig.trafficLift = glm::mix(rig.trafficLift, blocked ? kTrafficLift : 0, blend(kTrafficRate));
    const float rise = std::max(back.y * boom * squeeze - climbed, 0.0f) + rig.trafficLift;
    const auto ceiling = Physics::RaycastView(pushedIn, kUp, rise + kWallMargin);
    const float room = ceiling ? std::max(ceiling->distance - kWallMargin, 0.0f) : rise;
    const float lift = room > 0 ? SightedLift(*vehicle, pushedIn, room) : 0;
    // Dropping under an overhang has to be immediate; rising again afterwards need not be.
    const float height = pushedIn.y + lift - rig.focus.y;
    rig.height = std::min(height, glm::mix(rig.height, height, blend(tuning.climbRate)));
    const float headroom = std::max(rig.height + rig.focus.y - pushedIn.y, 0.0f);
    const Vec3 eye = pushedIn + kUp * headroom;
    const float lookDown = kSqueezedTilt * squeeze * squeeze - tuning.lookAbove * widening;
    const Framing framing = FrameVehicle(*vehicle, eye, {pitch + lookDown, yaw}, fieldOfView,
                                         Centring(detour), freeView);
    rig.view->fieldOfView = fieldOfView;
    transform().SetPose(eye, FromEuler({framing.pitch, yaw, 0}));
}
