#pragma once

#include "platform/scene/Template.h"

class TrafficSystem;

/// The other vehicles of the city. The fleet and the police cars' figures are in
/// tuning/traffic.json.
namespace scenes {

/// The city's traffic, on an object of its own that starts switched off.
TrafficSystem& CreateTraffic();

/// A police car of the robber chase. It rams the player once its engine is switched on.
Template PoliceChaseCar();

} // namespace scenes
