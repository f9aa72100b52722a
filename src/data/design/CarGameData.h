#pragma once

#include "data/design/BaseItemData.h"
#include "platform/scene/Template.h"

/// A car and its stats before upgrades.
struct CarItemData : BaseItemData {
    Template itemObject;
    std::string name;
    std::string tier; ///< "C", "B", "A", "S", "S+" or "SS".
    int star = 0;
    float speed = 0;    ///< Twice the top speed in km/h.
    float accel = 0;    ///< Engine torque.
    float handling = 0; ///< Driving aids, in per cent.
    float nitro = 0;    ///< Six times the nitro's use time.
    int paint = 0; ///< Factory colour, an id of the garage's colours. A new save starts from it.
};

/// The car catalogue: content/data/cars.json.
struct CarGameData {
    std::vector<CarItemData> playerCar; ///< In id order.
    std::vector<CarItemData> robBankCar;
    std::vector<CarItemData> policeCar;

    static CarGameData Read(const Content& json);
    /// Only each player car's `paint`, in id order, which a new save starts from. Throws
    /// ContentError.
    static std::vector<int> FactoryPaints(const Content& json);
};
