#pragma once

namespace scenes {

/// Registers the templates "cars/car_NN": the cars that the player drives and the garage shows.
void RegisterPlayerCars();

} // namespace scenes
