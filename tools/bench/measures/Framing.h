#pragma once

class Camera;
class VehicleController;

/// Tells whether a picture shows the whole of the car.
namespace bench {

/// Whether some corner of the box around the car's attached body, bumpers, bonnet, glass and
/// tyres, where they were drawn, lies outside the picture of `camera` on the screen.
bool IsCarCut(const Camera& camera, const VehicleController& car);

} // namespace bench
