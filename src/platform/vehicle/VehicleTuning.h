#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr float kKmhPerMetreSecond = 3.6f;

/// How every vehicle feels, from tuning/vehicle.json. Pulls, brakes and cornering are in m/s², so
/// a heavy vehicle drives like a light one. A pair holds the values at strength 0 and strength 1.
struct VehicleTuning {
    static std::shared_ptr<VehicleTuning> Load(const std::string& path);
    static std::shared_ptr<const VehicleTuning> Shared();

    struct Suspension {
        float frequency; ///< Hz.
        float damping;   ///< 1 just stops it from bouncing.
        float travel;    ///< Metres up to the bump stop.
        float droop;     ///< Metres down to where the tyre leaves the road.
    } suspension;

    struct Engine {
        float basePull;
        float pullPerTorque;
        float fadeAtTopSpeed;             ///< The share of the pull that is lost by then.
        std::vector<float> gearTopSpeeds; ///< km/h.
        float shiftSeconds;
        float reverseTopSpeed; ///< km/h.
        float brake;
        float handbrake;
        float rollingDrag;
    } engine;

    struct Nitro {
        float pull;
        float baseSeconds; ///< A full reserve lasts this, plus `secondsPerUseTime` x use time.
        float secondsPerUseTime;
        float refillSeconds;
    } nitro;

    struct Handling {
        Vec2 cornering;       ///< At full lock, by stability.
        Vec2 response;        ///< How fast the turn follows the steering, per second, by stability.
        Vec2 grip;            ///< How fast a slide dies away, per second, by traction.
        float tightestRadius; ///< Metres.
        float fastestTurn;    ///< Degrees a second.
        Vec2 steerRate;       ///< Locks a second: at rest, and at 150 km/h and beyond.
        float turnBraking;    ///< What a lock that is held takes off a speed too high for a corner.
        float cornerSpeed;    ///< km/h down to which it does so.
        float pivotRate;      ///< Degrees a second at which the throttle turns the nose off a wall.
        float driftAngle;     ///< Degrees between nose and course at full lock.
        float driftCornering; ///< As a multiple of `cornering`.
        float downforce;      ///< Per (m/s)², on the ground only.
        float righting;       ///< How fast a tilt is undone in the air, per second.
        float airTurn;        ///< Degrees a second.
    } handling;

    struct Camera {
        float distance; ///< Metres at the narrowest view, plus `distancePerLength` x length.
        float distancePerLength;
        float distancePerHeight; ///< For a roof higher than a sports car's.
        float elevation;         ///< Degrees above the roof.
        float riseWithSpeed;     ///< Degrees more at `widestAtSpeed`, to see further up the road.
        float lookAbove;         ///< Degrees, which puts the vehicle low in the picture.
        float widestAtSpeed;     ///< km/h.
        float turnRate;          ///< Per second.
        float dragDegreesPerUnit;
        float returnAfterSeconds;
        float climbRate; ///< Per second, back up to its height once past an overhang.
    } camera;
};
