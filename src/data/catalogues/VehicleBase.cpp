/*
 * Finds a vehicle's upgrades and its wheel and paint, and hands those parts to the model's
 * listeners. A part is traced from the chosen special item, or the slot's own, through its
 * template name to the shared catalogue.
 */
#include "data/catalogues/VehicleBase.h"

#include "Base/Saturate.h"
#include "data/catalogues/PaintDatasListener.h"
#include "data/catalogues/WheelDatasListener.h"
#include "data/profile/DataManager.h"

namespace {

template <class T>
T* Resolve(ItemDatas<T>* catalogue, const SpecialItem* part, bool isOwner) {
    if (!catalogue)
        return nullptr;
    // No part, or one without a template name, means the catalogue's first item. The lookup is not
    // a pure read: for an owned vehicle it also marks the item owned.
    const bool isNamed = part && !part->templateName.empty();
    T* item = isNamed ? catalogue->GetByname(part->templateName) : FirstOf(catalogue->list);
    if (item && isOwner)
        item->isOwner = true;
    return item;
}

int Total(const std::vector<UpgradeItem>& items, auto level) {
    // An empty list totals 1, so dividing one total by the other gives 1 rather than 0 / 0.
    int total = items.empty() ? 1 : 0;
    for (const UpgradeItem& item : items)
        total = SaturatingAdd(total, std::invoke(level, item));
    return total;
}

} // namespace

UpgradeItem* VehicleBase::GetUpgrade(const std::string& upgradeId) {
    return FindById(upgrade(), upgradeId);
}

// Checks the cached choice first and searches by id only when that is gone or has another id.
// Callers have to expect null.
UpgradeItem* VehicleBase::Expected(Selection& cached, const std::string& upgradeId) {
    UpgradeItem* item = cached.In(upgrade());
    // Loading a save replaces the list, perhaps with one in another order.
    if (!item || item->id != upgradeId)
        item = cached.Select(upgrade(), GetUpgrade(upgradeId));
    if (!item)
        Log::Error("{} NULL or EMPTY", upgradeId);
    return item;
}

int VehicleBase::totalUpgradeLevel() {
    return Total(upgrade(), &UpgradeItem::currentLevel);
}

int VehicleBase::totalMaxUpgradeLevel() {
    return Total(upgrade(), &UpgradeItem::maxLevel);
}

SpecialItem* VehicleBase::Part(SpecialItem& chosen, const std::string& slot) {
    // An empty id means that nothing was chosen. The result can be null, which Resolve accepts.
    return chosen.id.empty() ? FindById(specialList(), slot) : &chosen;
}

WheelBase* VehicleBase::wheelTemplate() {
    return Resolve(DataManager::WheelDatas(), wheel(), isOwner);
}

PaintBase* VehicleBase::paintTemplate() {
    return Resolve(DataManager::PaintDatas(), paint(), isOwner);
}

// A model may lack either listener. OnDataChanged ignores a null part and one already shown, so a
// repeated call changes nothing.
void VehicleBase::SetOptionsChanged(GameObject& model) {
    if (auto* wheels = model.GetComponent<WheelDatasListener>())
        wheels->OnDataChanged(wheelTemplate());
    if (auto* body = model.GetComponent<PaintDatasListener>())
        body->OnDataChanged(paintTemplate());
}

void VehicleBase::SetListener(GameObject& model, bool isListener) {
    // SetIsListener unsubscribes before it subscribes, so passing true twice does not register a
    // listener twice.
    if (auto* wheels = model.GetComponent<WheelDatasListener>())
        wheels->SetIsListener(isListener);
    if (auto* body = model.GetComponent<PaintDatasListener>())
        body->SetIsListener(isListener);
}
