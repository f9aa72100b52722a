#include "platform/vehicle/VehicleTuning.h"

#include "platform/scene/Resources.h"

namespace {

VehicleTuning::Engine ReadEngine(const Content& engine) {
    std::vector<float> gears;
    for (const Content& gear : engine["gearTopSpeeds"].Items())
        gears.push_back(gear.Float());
    if (gears.empty())
        engine["gearTopSpeeds"].Fail("needs at least one gear");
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
            .airTurn = handling["airTurn"].Float()};
}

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
            .climbRate = camera["climbRate"].Float()};
}

} // namespace

std::shared_ptr<VehicleTuning> VehicleTuning::Load(const std::string& path) {
    const Content table = Resources::Table(path);
    const Content suspension = table["suspension"];
    const Content nitro = table["nitro"];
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

std::shared_ptr<const VehicleTuning> VehicleTuning::Shared() {
    return Resources::Load<VehicleTuning>("tuning/vehicle");
}
