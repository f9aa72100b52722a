#pragma once

#include "bake/cars/CarShape.h"
#include "bake/cars/Coachwork.h"
#include "bake/common/Model.h"

namespace bake {

/// The tables of content/cars that every vehicle draws on.
struct Workshop {
    static Workshop Read(const std::filesystem::path& folder);

    Finishes finishes;
    Content kits;
    Content wheels;
};

/// The models have their origin on the road between the wheels. content/cars/README.md lists the
/// nodes that the game looks for.
Model BuildPlayerCar(const CarShape& shape, Color paint, const Workshop& workshop);
Model BuildTrafficCar(const CarShape& shape, Color paint, const Workshop& workshop);

} // namespace bake
