/*
 * Copies the two groups of traffic settings from a table into one shared object, without checking
 * ranges or converting units.
 */
#include "platform/traffic/TrafficTuning.h"

#include "platform/scene/Resources.h"

std::shared_ptr<TrafficTuning> TrafficTuning::Load(const std::string& path) {
    const Content table = Resources::Table(path);
    // `pace` is a pair, lowest share first: `TrafficSystem` draws a driver's pace between its x
    // and y.
    const Content driving = table["driving"];
    const Content presence = table["presence"];
    // The names must follow the order in which the struct declares its fields, or this does not
    // compile. A field added to the struct but left out here would silently be zero, so extend
    // both together.
    return std::make_shared<TrafficTuning>(
        TrafficTuning{.driving = {.pace = driving["pace"].AsVec2(),
                                  .acceleration = driving["acceleration"].Float(),
                                  .braking = driving["braking"].Float(),
                                  .emergencyBraking = driving["emergencyBraking"].Float(),
                                  .standingGap = driving["standingGap"].Float(),
                                  .skidding = driving["skidding"].Float(),
                                  .shockSeconds = driving["shockSeconds"].Float()},
                      .presence = {.radius = presence["radius"].Float(),
                                   .leadSeconds = presence["leadSeconds"].Float(),
                                   .nearestSpawn = presence["nearestSpawn"].Float(),
                                   .spacing = presence["spacing"].Float(),
                                   .visibleWithin = presence["visibleWithin"].Float(),
                                   .chaseRadius = presence["chaseRadius"].Float(),
                                   .patienceSeconds = presence["patienceSeconds"].Float()}});
}
