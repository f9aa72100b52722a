#pragma once

/// The daily hunt and the free reward track open over the city as well as in the garage.
namespace Overlay {

bool IsInGarage();

/// Brings back what the overlay replaced: the car list, or the running city and its HUD.
void Leave();

} // namespace Overlay
