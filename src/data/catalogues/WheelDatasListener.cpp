/*
 * Swaps the wheels on a model when another wheel is chosen, and collects their materials so that
 * rust can be shown on them.
 */
#include "data/catalogues/WheelDatasListener.h"

#include "platform/graphics/MeshRenderer.h"

void WheelDatasListener::OnDataChanged(WheelBase* wheel) {
    if (!wheel || (wheelBase && wheelBase->id == wheel->id))
        return;
    // Empties the list while destroying; a wheel that is already gone is skipped.
    for (const auto& placed : std::exchange(objectList, {}))
        if (placed)
            Destroy(*placed);
    rustyMaterials.clear();
    wheelBase = *wheel;

    if (const Template model = wheel->objectTemplate())
        for (const auto& position : wheelPosList)
            Place(model, position->gameObject());
    // Forced because the value has not changed but the new materials have not been given it yet.
    SetRusty(rustyValue, true);
    Log::Info("Wheel OnDataChanged: {}", wheel->name);
}

void WheelDatasListener::Place(const Template& wheel, GameObject& position) {
    GameObject& placed = wheel.Instantiate(&position);
    objectList.emplace_back(placed);
    const auto* renderer = placed.GetComponentInChildren<MeshRenderer>();
    const auto* material = renderer ? FirstOf(renderer->materials) : nullptr;
    // Wheels from one template can share a material, which is listed once.
    if (material && std::ranges::count(rustyMaterials, *material) == 0)
        rustyMaterials.push_back(*material);
}

void WheelDatasListener::SetRusty(float value, bool force) {
    const float rust = RustAt(value);
    if (force || rust != rustyValue)
        ShowRust(rust);
}
