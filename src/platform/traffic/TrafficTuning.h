#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>

/// How the traffic behaves, from tuning/traffic.json. Units are metres and seconds.
struct TrafficTuning {
    static std::shared_ptr<TrafficTuning> Load(const std::string& path);

    struct Driving {
        Vec2 pace; ///< Each driver keeps to a share of the speed limit in this range.
        float acceleration;
        float braking;
        float emergencyBraking;
        float standingGap;  ///< Between bumpers in a queue.
        float skidding;     ///< The deceleration of a vehicle that has been hit.
        float shockSeconds; ///< It stands this long before it drives on.
    } driving;

    struct Presence {
        float radius;      ///< Of the busy area.
        float leadSeconds; ///< That area is centred where the player will be by then.
        float nearestSpawn;
        float spacing;         ///< The room that a new vehicle needs.
        float visibleWithin;   ///< Further off, a vehicle may come or go in full view.
        float chaseRadius;     ///< How far behind a vehicle that was handed over may fall.
        float patienceSeconds; ///< One that has stood this long goes as soon as nobody looks.
    } presence;
};
