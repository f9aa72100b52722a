#pragma once

/// The way out of the free reward track, and of the daily hunt, which also opens in the garage.
namespace Overlay {

bool IsInGarage();

/// Brings back what the overlay replaced: the car list, or the running city and its HUD.
void Leave();

} // namespace Overlay
