#pragma once

#include <optional>

/// What a driver asks of a vehicle. Pedals go from 0 to 1.
struct DrivingInput {
    float throttle = 0;
    float brake = 0; ///< Held at a standstill, it reverses.
    float steer = 0; ///< From -1 (left) to 1 (right).
    float handbrake = 0;
    float boost = 0;
};

/// The values are stored in the preferences.
enum class SteeringMode { Buttons = 0, Tilt = 1, Wheel = 2 };

/// Gathers the on-screen controls, the tilt sensor and the keys into the player's input. Reach it
/// through `Service`.
class DrivingControls {
public:
    /// The on-screen controls that are held. Each widget sets its own and clears it when it is let
    /// go or hidden.
    struct OnScreen {
        bool throttle = false;
        bool brake = false;
        bool left = false;
        bool right = false;
        bool handbrake = false;
        bool nitro = false;
        float wheel = 0; ///< From -1 (left) to 1 (right).
    };

    SteeringMode mode = SteeringMode::Buttons;
    OnScreen onScreen;
    bool suspended = false; ///< While set, the player asks for nothing.
    /// While set, it stands in for everything else.
    std::optional<DrivingInput> autopilot;

    /// The keys work in every mode.
    DrivingInput Read() const;
};
