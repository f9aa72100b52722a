#pragma once

#include "platform/scene/Component.h"

/// Marks an object as part of the traffic.
class TrafficData : public Component {};

/// Marks a car as part of the taxi mission.
class CarShipperMission : public Component {};
