#pragma once

#include "platform/core/Math.h"

class VehicleController;

/// The part of the picture that the HUD leaves free, from -1 to 1 each way with y up. The car
/// stays below `top`, and above `bottom` unless it lies across the picture between `gap`'s two
/// edges, where it may reach down to `gapBottom`.
struct FreeView {
    float top = 1;
    float bottom = -1;
    Vec2 gap{-1, 1};
    float gapBottom = -1;
};

/// How a camera that stands still frames the vehicle.
struct Framing {
    float pitch = 0; ///< Degrees; positive looks down.
    /// How many times too big the vehicle is for the free part of the picture: more than 1 when it
    /// does not fit, and the camera has to stand further off.
    float overflow = 1;
};

/// Half the height of a picture `fieldOfView` degrees high, one unit away.
float HalfTangent(float fieldOfView);

/// Tilts the view from `pitchYaw` (degrees) just as much as keeps the whole of the vehicle, tyres
/// and mirrors too, in the free part of a picture `fieldOfView` degrees high, with a margin. A
/// `centring` above 0 also tilts it that share of the way towards the middle of the free part.
Framing FrameVehicle(const VehicleController& vehicle, Vec3 eye, Vec2 pitchYaw, float fieldOfView,
                     float centring, const FreeView& free);
