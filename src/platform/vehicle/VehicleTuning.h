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
        Vec2 steerRate;       ///< Locks a second: at rest, and at `steering.fullRateAt` and beyond.
        float turnBraking;    ///< What a lock that is held takes off a speed too high for a corner.
        float cornerSpeed;    ///< km/h down to which it does so.
        float pivotRate;      ///< Degrees a second at which the throttle turns the nose off a wall.
        float driftAngle;     ///< Degrees between nose and course at full lock.
        float driftCornering; ///< As a multiple of `cornering`.
        float downforce;      ///< Per (m/s)², on the ground only.
        float righting;       ///< How fast a tilt is undone in the air, per second.
        float airTurn;        ///< Degrees a second.

        /// The highest strength that upgrades can reach.
        float strongest;
        /// The tyres hold this many times what full lock asks for.
        float gripReserve;
        /// Radians a second²; a hard hit outdoes it and spins the car.
        float turnAcceleration;
        /// m/s² at the most.
        float mostDownforce;
        /// The share of a slope that the engine makes up for.
        float climbingHelp;
        /// How far below the centre of mass the tyres push sideways and lengthways, which makes
        /// the body lean and dive. Metres.
        float leanArm;
        float diveArm;

        struct Steering {
            float fullRateAt;    ///< km/h.
            float centring;      ///< Back to the middle this many times as fast as at rest.
            float fullLock;      ///< The share of lock that counts as held.
            float turnInSeconds; ///< For a held lock to start braking for a corner.
            float turnOut;       ///< Letting go undoes that this many times as fast.
            float brakingFrom;   ///< That braking starts at this multiple of `cornerSpeed`.
        } steering;

        /// Pull at a standstill, and how much of the speed that a turn scrubs off is handed back.
        struct Traction {
            float launch; ///< The share of the pull, plus `launchPerTraction` x traction.
            float launchPerTraction;
            float launchSpeed; ///< m/s at which the whole pull is there.
            float kept;        ///< The share handed back, plus `keptPerTraction` x traction.
            float keptPerTraction;
            Vec2 keptSlip; ///< Degrees of slip: none is handed back from x, all up to y.
        } traction;

        struct Drift {
            float slowest;   ///< m/s.
            Vec2 steer;      ///< The lock that starts one with the handbrake, and that keeps one.
            float throttle;  ///< What keeps one.
            float onset;     ///< How fast one starts, per second,
            float fade;      ///< and ends.
            float angleRate; ///< How fast the slip follows the steering, per second.
            float overshoot; ///< The slip, as a multiple of `driftAngle`, beyond which it pulls
                             ///< no harder.
            Vec2 slideAside; ///< m/s sideways over which `Slide` rises,
            Vec2 slideSlip;  ///< times the same over these radians of slip.
        } drift;

        struct Wall {
            float guideSeconds;  ///< For which the last wall touched still guides the nose.
            float reverseBelow;  ///< m/s ahead, below which the car backs into it.
            float pinnedBelow;   ///< m/s below which the throttle only pins the car to it,
            float pinnedInto;    ///< when it is met at least this squarely (a cosine).
            float steeredInto;   ///< From this, the pivot follows the steering,
            float headOn;        ///< and from this, a car that is not steered does not pivot.
            float glancing;      ///< Below this the nose turns along the wall, at up to
            float slidePerInto;  ///< this many radians a second per unit of the cosine,
            float slidePerSpeed; ///< or this many per m/s.
        } wall;

        /// Keeping the car upright, in the air and on its side.
        struct Righting {
            float mostTilt;     ///< Radians; a greater tilt is undone no faster.
            float follow;       ///< How fast the spin becomes the righting one, per second.
            float footing;      ///< On the ground, a car with this share of its wheels down or
            float roll;         ///< fewer is righted once the sine of its roll passes this.
            float bellyUp;      ///< A car on its belly, no more tilted than this cosine,
            float bellyFooting; ///< wriggles with the grip of this share of its wheels.
        } upright;

        struct Air {
            float turnFollow; ///< How fast the spin follows the steering, per second.
            float slowestArc; ///< m/s; the nose follows the arc of a jump as if at least this fast,
            float arcFollow;  ///< by this share of its climb,
            Vec2 arcClimb;    ///< within these, as a rise over the run.
        } air;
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
        /// With a wall close behind, the camera climbs to keep this many lengths of the vehicle
        /// from its roof, up to a slope of `steepestClimb` degrees, and settles back down at
        /// `settleRate` per second as the wall leaves room.
        float nearestPerLength;
        float steepestClimb;
        float settleRate;
    } camera;
};
