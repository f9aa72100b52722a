#pragma once

#include "platform/scene/Ref.h"
#include "platform/traffic/Itinerary.h"
#include "platform/traffic/TrafficTuning.h"

#include <optional>
#include <span>

class RigidBody;
class TrafficDriver;
class TrafficVehicle;
struct VehicleTuning;

/// A vehicle on the streets, as the drivers around it see it.
struct RoadUser {
    Vec3 position;
    Vec3 forward;
    Vec3 velocity;
    Vec2 halfSize;                         ///< Across and along.
    const TrafficDriver* driver = nullptr; ///< Null unless it is following its lanes.

    /// Whether `point` lies within `margin` of it.
    bool Covers(Vec3 point, float margin) const;
};

/// Takes one traffic vehicle along its lanes. Until it is hit the vehicle glides, which needs no
/// springs or tyres; then it skids on its wheels, and drives on if it is still near its lane.
class TrafficDriver {
public:
    enum class Mode { Following, Knocked, HandedOver };

    TrafficDriver(TrafficVehicle& vehicle, Itinerary itinerary,
                  const TrafficTuning::Driving& tuning, float pace);

    Mode mode() const { return m_mode; }
    RoadUser AsRoadUser() const;
    /// Seconds since it last moved.
    float StandingFor() const { return m_standingFor; }
    /// Along its lanes, in m/s.
    float Speed() const { return m_speed; }
    float SteeringDegrees() const { return m_steering; }
    bool IsBraking() const;

    /// Chooses a speed for what lies ahead. A few times a second is enough.
    void Look(std::span<const RoadUser> users);
    /// Moves the vehicle for one physics step.
    void Step();
    void Knock();
    void HandOver();

private:
    using Leg = Itinerary::Leg;

    float StoppingDistance() const;
    float SpeedToReach(float speed, float distance) const;
    float SpeedForRoad() const;
    float SpeedForOthers(std::span<const RoadUser> users) const;
    float SpeedForJunction(std::span<const RoadUser> users);
    bool IsFirstAt(const Leg& crossing, std::span<const RoadUser> users) const;
    bool HasRoomBeyond(const Leg& crossing, std::span<const RoadUser> users) const;
    bool MustGiveWay(const Leg& crossing, std::span<const RoadUser> users) const;
    void SetMode(Mode mode);
    void Glide();
    void Skid();
    bool CanDriveOn() const;

    /// The way across a junction that it is waiting for.
    struct Wish {
        int lane;
        double since;
    };

    TrafficVehicle& m_vehicle;
    RigidBody& m_body;
    Itinerary m_itinerary;
    const TrafficTuning::Driving& m_tuning;
    std::shared_ptr<const VehicleTuning> m_vehicleTuning;
    float m_pace;
    Mode m_mode = Mode::Following;
    float m_speed = 0; ///< m/s.
    float m_wantedSpeed = 0;
    float m_steering = 0;
    float m_standingFor = 0;
    std::optional<Wish> m_wish;
    double m_claimedAt = 0; ///< Game time.
};
