#pragma once

#include <string_view>

class Camera;
class VehicleController;

/// Tells whether a picture shows the whole of the car.
namespace bench {

/// The parts of a car model that make its shape. Shadows, lamps, the arrow over it and the
/// effects are left out, and a panel that has come off is no longer under the car.
bool IsBodyPart(std::string_view name);

/// Whether some corner of the box around the car's attached body, bumpers, bonnet, glass and
/// tyres, where they were drawn, lies outside the picture of `camera` on the screen.
bool IsCarCut(const Camera& camera, const VehicleController& car);

} // namespace bench
