/*
 * Keeps a fixed pool of vehicles and moves them to wherever the player is heading. A vehicle is on
 * the streets exactly while it holds a driver; without one it is switched off and idle. At
 * intervals `Recycle` takes away vehicles that are of no more use, and `Populate` then puts idle
 * ones on spots worked out beforehand. `Drive` runs in each physics step, with a fresh list of
 * road users. The step count in `State` times all this, and its zero marks the first filling of
 * the streets.
 */
#include "platform/traffic/TrafficSystem.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/traffic/TrafficDriver.h"
#include "platform/traffic/TrafficVehicle.h"

namespace {

constexpr int kStepsBetweenLooks = 5;
constexpr int kTriesPerVehicle = 12;
constexpr float kSpotSpacing = 12;
constexpr float kClearOfLaneStart = 8;
constexpr float kClearOfStopLine = 20;
constexpr float kLeaveMargin = 1.15f; ///< Of the radius, so that a new vehicle does not go at once.

/// A place where a vehicle may join the traffic.
struct Spot {
    RoadNetwork::LanePosition place;
    Vec3 position;
};

// Lanes across junctions get no spots. A lane of 62 m gets them at 8, 20 and 32 m, and one of 28 m
// or less gets none.
std::vector<Spot> FindSpots(const RoadNetwork& roads) {
    std::vector<Spot> spots;
    for (int index = 0; index < std::ssize(roads.Lanes()); ++index) {
        const RoadNetwork::Lane& lane = roads.Lanes()[index];
        const float last = lane.path.Length() - kClearOfStopLine;
        for (float at = kClearOfLaneStart; lane.road != RoadNetwork::kNone && at < last;
             at += kSpotSpacing)
            spots.push_back({{index, at}, lane.path.PointAt(at)});
    }
    return spots;
}

// Without a main camera nothing is in sight. The cheap tests come first, and rays are cast just
// for what passes them.
bool IsInSight(Vec3 position, float within) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->Sees(position, 7))
        return false;
    const Vec3 eye = camera->transform().Position();
    if (glm::distance(eye, position) > within)
        return false;
    // Both ends, so that one that is half round a corner counts as seen.
    const Vec3 side = camera->transform().Right() * 4.0f;
    return std::ranges::any_of(std::array{side, -side}, [&](Vec3 end) {
        const Vec3 offset = position + end + kUp * 2.0f - eye;
        return !Physics::RaycastScenery(eye, NormalizeOr(offset, kUp), glm::length(offset));
    });
}

// `driver` stays null, so the traffic brakes for the player whichever way the car points and
// expects no claims from it. Without a rigid body it counts as standing.
RoadUser AsRoadUser(const Transform& player) {
    const auto* body = player.gameObject().GetComponent<RigidBody>();
    return {.position = player.Position(),
            .forward = player.Forward(),
            .velocity = body ? body->Velocity() : Vec3(0),
            .halfSize = {1, 2.6f}};
}

} // namespace

struct TrafficSystem::State {
    /// Where the player will soon be: the streets are kept busy around this.
    Vec3 Focus(const Transform& player) const {
        // At 20 m/s, with 3 lead seconds and a radius of 200 m, the focus lies 60 + 40 = 100 m
        // ahead. The second part keeps it before a player who stands still.
        const RoadUser user = AsRoadUser(player);
        return user.position + user.velocity * tuning->presence.leadSeconds +
               user.forward * (tuning->presence.radius * 0.2f);
    }

    std::shared_ptr<const TrafficTuning> tuning = Resources::Load<TrafficTuning>("tuning/traffic");
    RandomStream random;
    std::vector<Spot> spots;
    std::vector<Ref<TrafficVehicle>> pool;
    int steps = 0; ///< Since it was last switched on.
};

TrafficSystem::TrafficSystem() : m_state(std::make_unique<State>()) {}

TrafficSystem::~TrafficSystem() = default;

void TrafficSystem::Awake() {
    Instance = this;
    // Seeded once from the shared stream; later draws for the traffic leave that one alone.
    m_state->random = RandomStream(Random::Stream().Next());
    // Spots and pool are built once, here, so `roads` and `kinds` must be set before. The counts
    // of the kinds add up to the most vehicles that can be out at once.
    m_state->spots = FindSpots(*roads);
    for (const Kind& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            GameObject& vehicle = kind.vehicle.Instantiate(&gameObject());
            vehicle.SetActive(false);
            m_state->pool.push_back(vehicle.Get<TrafficVehicle>());
        }
    }
}

void TrafficSystem::OnDisable() {
    for (const auto& vehicle : Vehicles())
        Remove(*vehicle);
    // The next step then counts as an opening and fills the streets at once.
    m_state->steps = 0;
}

std::vector<Ref<TrafficVehicle>> TrafficSystem::Vehicles() const {
    std::vector<Ref<TrafficVehicle>> live;
    std::ranges::copy_if(m_state->pool, std::back_inserter(live),
                         [](const auto& vehicle) { return vehicle && vehicle->m_driver; });
    return live;
}

void TrafficSystem::Remove(TrafficVehicle& vehicle) {
    // Taking the driver out is what makes the vehicle idle. A second call finds none and does
    // nothing.
    if (std::exchange(vehicle.m_driver, nullptr))
        vehicle.gameObject().SetActive(false);
}

void TrafficSystem::Retarget(Transform& newPlayer) {
    player = newPlayer;
}

void TrafficSystem::FixedUpdate() {
    // Recycling goes first, so that vehicles it frees can be placed again in the same step.
    if (player && m_state->steps % kStepsBetweenLooks == 0) {
        Recycle();
        Populate();
    }
    Drive();
    ++m_state->steps;
}

void TrafficSystem::Recycle() {
    const TrafficTuning::Presence& presence = m_state->tuning->presence;
    const Vec3 focus = m_state->Focus(*player);
    for (const auto& vehicle : Vehicles()) {
        const TrafficDriver& driver = *vehicle->m_driver;
        const Vec3 position = vehicle->transform().Position();
        const float fromPlayer = glm::distance(position, player->Position());
        // A handed over vehicle is measured from the player, the others from the focus. With a
        // radius of 200 m they go beyond 230 m but are placed within 200, so one at the edge does
        // not flicker in and out.
        const bool strayed = driver.mode() == TrafficDriver::Mode::HandedOver
                                 ? fromPlayer > presence.chaseRadius
                                 : glm::distance(position, focus) > presence.radius * kLeaveMargin;
        const bool stuck = driver.StandingFor() > presence.patienceSeconds;
        // Neither reason is enough while the vehicle is close to the player or in view; it is
        // tried again at the next round.
        if ((strayed || stuck) && fromPlayer > presence.spacing &&
            !IsInSight(position, presence.visibleWithin))
            Remove(*vehicle);
    }
}

void TrafficSystem::Populate() {
    State& state = *m_state;
    const TrafficTuning::Presence& presence = state.tuning->presence;
    std::vector<TrafficVehicle*> idle;
    std::vector<Vec3> taken;
    for (const auto& vehicle : state.pool) {
        if (vehicle && vehicle->m_driver)
            taken.push_back(vehicle->transform().Position());
        else if (vehicle)
            idle.push_back(vehicle.Get());
    }
    if (idle.empty())
        return;

    const Vec3 focus = state.Focus(*player);
    const Vec3 playerAt = player->Position();
    std::vector<const Spot*> near;
    for (const Spot& spot : state.spots)
        if (glm::distance(spot.position, focus) < presence.radius &&
            glm::distance(spot.position, playerAt) > presence.nearestSpawn)
            near.push_back(&spot);

    // The streets are filled all at once when the traffic is switched on, in view or not.
    const bool opening = state.steps == 0;
    // Needs a list that is not empty, which the loop's condition sees to.
    const auto pick = [&](const auto& list) {
        return list[state.random.Range(0, static_cast<int>(list.size()))];
    };
    // Of three spots the one nearest the player's line of travel wins: cars that are never met
    // would be wasted.
    const auto offLine = [&, right = player->Right()](const Spot* spot) {
        return std::abs(glm::dot(spot->position - playerAt, right));
    };
    // An ordinary round has 12 tries and so places 12 vehicles at most; an opening with 30 idle
    // ones has 360. Tries that fail are not made up for.
    for (auto tries = kTriesPerVehicle * (opening ? idle.size() : 1);
         tries > 0 && !idle.empty() && !near.empty(); --tries) {
        const std::array drawn{pick(near), pick(near), pick(near)};
        const Spot& spot = **std::ranges::min_element(drawn, {}, offLine);
        // `taken` also holds the spots given out in this round, so new vehicles keep their
        // distance from one another too.
        const bool crowded = std::ranges::any_of(taken, [&](Vec3 other) {
            return glm::distance(other, spot.position) < presence.spacing;
        });
        if (crowded || (!opening && IsInSight(spot.position, presence.visibleWithin)))
            continue;

        TrafficVehicle* vehicle = pick(idle);
        std::erase(idle, vehicle);
        taken.push_back(spot.position);
        // The driver keeps a reference to this, which stays valid because `State` holds on to the
        // tuning.
        const TrafficTuning::Driving& driving = state.tuning->driving;
        Itinerary itinerary(*roads, spot.place, vehicle->length / 2, state.random.Next());
        // Made while the object is still off: the constructor sets pose and speed, so the vehicle
        // is in place when it is switched on.
        vehicle->m_driver =
            std::make_unique<TrafficDriver>(*vehicle, std::move(itinerary), driving,
                                            state.random.Range(driving.pace.x, driving.pace.y));
        vehicle->gameObject().SetActive(true);
    }
}

void TrafficSystem::Drive() {
    // Everyone is listed before anyone moves, so that all drivers judge the same positions
    // whatever their order.
    std::vector<TrafficDriver*> drivers;
    std::vector<RoadUser> users;
    for (const auto& vehicle : m_state->pool) {
        if (vehicle && vehicle->m_driver) {
            drivers.push_back(vehicle->m_driver.get());
            users.push_back(drivers.back()->AsRoadUser());
        }
    }
    if (player)
        users.push_back(AsRoadUser(*player));

    // Spreads the looks over the steps. With 12 drivers, step 0 has numbers 0, 5 and 10 look, and
    // step 1 has 4 and 9.
    int turn = m_state->steps;
    for (TrafficDriver* driver : drivers) {
        if (turn++ % kStepsBetweenLooks == 0)
            driver->Look(users);
        driver->Step();
    }
}
