#pragma once

#include "data/catalogues/VehicleBase.h"

/// Shows the vehicle catalogue's current vehicle: the template "Vehicles/" + its id.
class VehicleDatasListener : public Component {
public:
    Ref<GameObject> currentGO;
    std::optional<VehicleBase> currentData; ///< A copy, because a load replaces the catalogue.
    bool isOwner = false;                   ///< Dresses the model even when it is not owned.

    void OnDataChanged(VehicleBase* vehicle);

    void Awake() override;
};
