#pragma once

#include "platform/scene/Template.h"

class RoadNetwork;
class TrafficVehicle;

/// Keeps the streets around the player busy. Its vehicles are children of its object, which lies
/// at the origin: switching that object off takes the traffic away.
class TrafficSystem : public Component {
public:
    /// Known from the first time its object is switched on.
    static inline Ref<TrafficSystem> Instance;

    struct Kind {
        Template vehicle; ///< Has a `TrafficVehicle` at its root.
        int count = 1;
    };

    TrafficSystem();
    ~TrafficSystem() override;

    Ref<Transform> player;
    std::shared_ptr<const RoadNetwork> roads;
    std::vector<Kind> kinds;

    /// The vehicles now on the streets. It is a copy, so they can be removed while going over it.
    std::vector<Ref<TrafficVehicle>> Vehicles() const;
    /// Switches the vehicle off; it comes back later, out of sight.
    void Remove(TrafficVehicle& vehicle);
    /// Centres the traffic on a new player car.
    void Retarget(Transform& newPlayer);

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    struct State;

    void Recycle();
    void Populate();
    void Drive();

    std::unique_ptr<State> m_state;
};
