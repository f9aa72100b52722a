/*
 * Reads the driving feel of vehicles from one table into a `VehicleTuning`, mostly with one reader
 * function per section. `Load` fetches the table and calls the readers, and `ReadHandling` calls
 * its own for the nested groups. Values are copied in the units of the table, with no conversion,
 * so km/h, m/s, degrees and radians stand side by side. A new number needs its entry in the table,
 * its member in the struct and its line here; left out here, it would silently be 0.
 */
#include "platform/vehicle/VehicleTuning.h"

#include "platform/scene/Resources.h"

namespace {

VehicleTuning::Engine ReadEngine(const Content& engine) {
    std::vector<float> gears;
    // Gears keep the order of the table; nothing here sorts them or checks that they rise.
    for (const Content& gear : engine["gearTopSpeeds"].Items())
        gears.push_back(gear.Float());
    if (gears.empty())
        engine["gearTopSpeeds"].Fail("needs at least one gear");
    // Designated initializers have to follow the order in which the struct declares its members,
    // here and in the readers below.
    return {.basePull = engine["basePull"].Float(),
            .pullPerTorque = engine["pullPerTorque"].Float(),
            .fadeAtTopSpeed = engine["fadeAtTopSpeed"].Float(),
            .gearTopSpeeds = gears,
            .shiftSeconds = engine["shiftSeconds"].Float(),
            .reverseTopSpeed = engine["reverseTopSpeed"].Float(),
            .brake = engine["brake"].Float(),
            .handbrake = engine["handbrake"].Float(),
            .rollingDrag = engine["rollingDrag"].Float()};
}

// `turnOut` and `brakingFrom` are multiples, not amounts. With `turnInSeconds` 0.5 and `turnOut`
// 2, letting go undoes a held lock in 0.25 s; with `cornerSpeed` 50 and `brakingFrom` 1.2, braking
// starts at 60 km/h.
VehicleTuning::Handling::Steering ReadSteering(const Content& steering) {
    return {.fullRateAt = steering["fullRateAt"].Float(),
            .centring = steering["centring"].Float(),
            .fullLock = steering["fullLock"].Float(),
            .turnInSeconds = steering["turnInSeconds"].Float(),
            .turnOut = steering["turnOut"].Float(),
            .brakingFrom = steering["brakingFrom"].Float()};
}

// The shares are a base plus a slope: `launch` 0.4 and `launchPerTraction` 0.4 give a car of
// traction 0.5 a share of 0.6 at a standstill.
VehicleTuning::Handling::Traction ReadTraction(const Content& traction) {
    return {.launch = traction["launch"].Float(),
            .launchPerTraction = traction["launchPerTraction"].Float(),
            .launchSpeed = traction["launchSpeed"].Float(),
            .kept = traction["kept"].Float(),
            .keptPerTraction = traction["keptPerTraction"].Float(),
            .keptSlip = traction["keptSlip"].AsVec2()};
}

// The pairs here are not values at strength 0 and 1: `steer` holds one threshold to start a drift
// and one to keep it, and the two `slide` pairs are ranges.
VehicleTuning::Handling::Drift ReadDrift(const Content& drift) {
    return {.slowest = drift["slowest"].Float(),
            .steer = drift["steer"].AsVec2(),
            .throttle = drift["throttle"].Float(),
            .onset = drift["onset"].Float(),
            .fade = drift["fade"].Float(),
            .angleRate = drift["angleRate"].Float(),
            .overshoot = drift["overshoot"].Float(),
            .slideAside = drift["slideAside"].AsVec2(),
            .slideSlip = drift["slideSlip"].AsVec2()};
}

// The limits on how squarely a wall is met are cosines, 0 along it and 1 straight at it. With
// `slidePerInto` 10, a cosine of 0.2 allows up to 2 radians a second.
VehicleTuning::Handling::Wall ReadWall(const Content& wall) {
    return {.guideSeconds = wall["guideSeconds"].Float(),
            .reverseBelow = wall["reverseBelow"].Float(),
            .pinnedBelow = wall["pinnedBelow"].Float(),
            .pinnedInto = wall["pinnedInto"].Float(),
            .steeredInto = wall["steeredInto"].Float(),
            .headOn = wall["headOn"].Float(),
            .glancing = wall["glancing"].Float(),
            .slidePerInto = wall["slidePerInto"].Float(),
            .slidePerSpeed = wall["slidePerSpeed"].Float()};
}

// Filled from the entry `upright`; the entry `righting` beside it is a single number, a rate.
// `roll` is a sine, so 0.5 means 30 degrees, and a `footing` of 0.5 means two wheels out of four,
// or fewer.
VehicleTuning::Handling::Righting ReadRighting(const Content& upright) {
    return {.mostTilt = upright["mostTilt"].Float(),
            .follow = upright["follow"].Float(),
            .footing = upright["footing"].Float(),
            .roll = upright["roll"].Float(),
            .bellyUp = upright["bellyUp"].Float(),
            .bellyFooting = upright["bellyFooting"].Float()};
}

// `arcClimb` limits a slope, not an angle: 0.5 is about 27 degrees. With `slowestArc` 10, a slow
// car rising at 3 m/s counts as climbing at 0.3.
VehicleTuning::Handling::Air ReadAir(const Content& air) {
    return {.turnFollow = air["turnFollow"].Float(),
            .slowestArc = air["slowestArc"].Float(),
            .arcFollow = air["arcFollow"].Float(),
            .arcClimb = air["arcClimb"].AsVec2()};
}

VehicleTuning::Handling ReadHandling(const Content& handling) {
    return {.cornering = handling["cornering"].AsVec2(),
            .response = handling["response"].AsVec2(),
            .grip = handling["grip"].AsVec2(),
            .tightestRadius = handling["tightestRadius"].Float(),
            .fastestTurn = handling["fastestTurn"].Float(),
            .steerRate = handling["steerRate"].AsVec2(),
            .turnBraking = handling["turnBraking"].Float(),
            .cornerSpeed = handling["cornerSpeed"].Float(),
            .pivotRate = handling["pivotRate"].Float(),
            .driftAngle = handling["driftAngle"].Float(),
            .driftCornering = handling["driftCornering"].Float(),
            .downforce = handling["downforce"].Float(),
            .righting = handling["righting"].Float(),
            .airTurn = handling["airTurn"].Float(),
            .strongest = handling["strongest"].Float(),
            .gripReserve = handling["gripReserve"].Float(),
            .turnAcceleration = handling["turnAcceleration"].Float(),
            .mostDownforce = handling["mostDownforce"].Float(),
            .climbingHelp = handling["climbingHelp"].Float(),
            .leanArm = handling["leanArm"].Float(),
            .diveArm = handling["diveArm"].Float(),
            .steering = ReadSteering(handling["steering"]),
            .traction = ReadTraction(handling["traction"]),
            .drift = ReadDrift(handling["drift"]),
            .wall = ReadWall(handling["wall"]),
            .upright = ReadRighting(handling["upright"]),
            .air = ReadAir(handling["air"])};
}

// The distance is a sum: a `distance` of 3 and a `distancePerLength` of 0.5 put the camera 5.1 m
// from a 4.2 m car, before anything is added for height.
VehicleTuning::Camera ReadCamera(const Content& camera) {
    return {.distance = camera["distance"].Float(),
            .distancePerLength = camera["distancePerLength"].Float(),
            .distancePerHeight = camera["distancePerHeight"].Float(),
            .elevation = camera["elevation"].Float(),
            .riseWithSpeed = camera["riseWithSpeed"].Float(),
            .lookAbove = camera["lookAbove"].Float(),
            .widestAtSpeed = camera["widestAtSpeed"].Float(),
            .turnRate = camera["turnRate"].Float(),
            .dragDegreesPerUnit = camera["dragDegreesPerUnit"].Float(),
            .returnAfterSeconds = camera["returnAfterSeconds"].Float(),
            .climbRate = camera["climbRate"].Float(),
            .nearestPerLength = camera["nearestPerLength"].Float(),
            .steepestClimb = camera["steepestClimb"].Float(),
            .settleRate = camera["settleRate"].Float()};
}

} // namespace

std::shared_ptr<VehicleTuning> VehicleTuning::Load(const std::string& path) {
    const Content table = Resources::Table(path);
    const Content suspension = table["suspension"];
    const Content nitro = table["nitro"];
    // `make_shared` cannot forward a braced list, so a temporary is built and moved in.
    return std::make_shared<VehicleTuning>(
        VehicleTuning{.suspension = {.frequency = suspension["frequency"].Float(),
                                     .damping = suspension["damping"].Float(),
                                     .travel = suspension["travel"].Float(),
                                     .droop = suspension["droop"].Float()},
                      .engine = ReadEngine(table["engine"]),
                      .nitro = {.pull = nitro["pull"].Float(),
                                .baseSeconds = nitro["baseSeconds"].Float(),
                                .secondsPerUseTime = nitro["secondsPerUseTime"].Float(),
                                .refillSeconds = nitro["refillSeconds"].Float()},
                      .handling = ReadHandling(table["handling"]),
                      .camera = ReadCamera(table["camera"])});
}

// Callers get a pointer to const, so the tuning cannot be altered through it.
std::shared_ptr<const VehicleTuning> VehicleTuning::Shared() {
    return Resources::Load<VehicleTuning>("tuning/vehicle");
}
