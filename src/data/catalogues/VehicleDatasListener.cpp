/*
 * Keeps one model in the scene for the current vehicle, replacing it when a vehicle with another
 * id becomes current.
 */
#include "data/catalogues/VehicleDatasListener.h"

#include "data/catalogues/VehicleDatas.h"
#include "data/profile/DataManager.h"

void VehicleDatasListener::Awake() {
    VehicleDatas::OnChanged->Add(this, &VehicleDatasListener::OnDataChanged);
    // Catches up with a vehicle chosen before this component subscribed.
    if (!currentGO && DataManager::VehicleDatas())
        OnDataChanged(DataManager::VehicleDatas()->current());
}

void VehicleDatasListener::OnDataChanged(VehicleBase* vehicle) {
    if (!vehicle || (currentData && currentData->id == vehicle->id))
        return;
    if (currentGO)
        Destroy(*std::exchange(currentGO, nullptr));
    // Recorded before the template is checked, so a vehicle without one leaves the place empty.
    currentData = *vehicle;

    const Template model = ItemResources::ObjectTemplate("Vehicles/" + vehicle->id);
    if (!model)
        return;
    currentGO = model.Instantiate(&gameObject());
    if (vehicle->isOwner || isOwner) {
        // Listening is switched on first, so that the options handed over next are received.
        VehicleBase::SetListener(*currentGO, true);
        vehicle->SetOptionsChanged(*currentGO);
    }
}
