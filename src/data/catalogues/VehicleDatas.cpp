/*
 * Moves vehicle progress between the catalogue and the save, and handles ownership, the two
 * suggestions and the generated balance. Saving and loading are a pair that matches vehicles by
 * id. The suggestions live in the stored preferences, and the string members only mirror them.
 * `ForceData` derives stars and prices from list positions and then has `ForceUpgrades` build the
 * upgrade curves from those stars.
 */
#include "data/catalogues/VehicleDatas.h"

#include "data/catalogues/PartCatalogues.h"
#include "data/profile/DataManager.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr auto kFirstSuggestionKey = "newVehicleUnlocked_00";
constexpr auto kSecondSuggestionKey = "newVehicleUnlocked_01";

void Suggest(const char* key, std::string& cachedId, const VehicleBase* vehicle) {
    cachedId = vehicle ? vehicle->id : "";
    Prefs::SetString(key, cachedId);
    Prefs::Save();
}

// Does nothing when the catalogue or the part is null, or when no item has the part's template
// name.
template <class T>
void GivePart(ItemDatas<T>* catalogue, const SpecialItem* part) {
    if (T* item = catalogue && part ? catalogue->FindByName(part->templateName) : nullptr)
        item->UnlockAndOwn();
}

} // namespace

std::vector<VehicleData> VehicleDatas::saveDataList() {
    std::vector<VehicleData> saved;
    for (VehicleBase& vehicle : list) {
        // Vehicles without progress stay out of the save and so keep their catalogue values on
        // loading.
        if (!vehicle.HasProgress())
            continue;
        VehicleData& record = saved.emplace_back();
        record.CopySavedFlags(vehicle);
        // Follows the flag copy so that the default stands whatever was copied. Loading does not
        // read this field back.
        record.isOwnerBy = ItemData().isOwnerBy;
        record.SetUpgrade(vehicle.upgrade());
        record.SetSpecialList(vehicle.specialList());
    }
    return saved;
}

// Records whose id is not in the catalogue are dropped. `count`, `isOwnerPay` and `isSelected`
// take the saved value outright.
void VehicleDatas::UpdateFromSaveData(std::vector<VehicleData> saved) {
    for (VehicleData& record : saved) {
        VehicleBase* vehicle = FindById(list, record.id);
        if (!vehicle)
            continue;
        vehicle->count = record.count;
        vehicle->isOwnerPay = record.isOwnerPay;
        // Merged with "or": a vehicle that the catalogue unlocks stays unlocked even if the save
        // says false.
        vehicle->isUnlocked |= record.isUnlocked;
        vehicle->isOwner |= record.isOwner;
        vehicle->isSelected = record.isSelected;
        // The saved lists replace the catalogue's whole, so pointers into the old lists do not
        // survive a load.
        vehicle->SetUpgrade(std::move(record.upgrade()));
        vehicle->SetSpecialList(std::move(record.specialList()));
    }
}

// Reads the preference on each call, so the cached id is overwritten and never trusted. An empty
// id gives null without a lookup.
VehicleBase* VehicleDatas::Suggested(const char* key, std::string& cachedId) {
    cachedId = Prefs::GetString(key);
    return cachedId.empty() ? nullptr : GetById(cachedId);
}

VehicleBase* VehicleDatas::newVehicleUnlocked_00() {
    return Suggested(kFirstSuggestionKey, _newVehicleUnlocked_00);
}

void VehicleDatas::SetNewVehicleUnlocked_00(const VehicleBase* vehicle) {
    Suggest(kFirstSuggestionKey, _newVehicleUnlocked_00, vehicle);
}

VehicleBase* VehicleDatas::newVehicleUnlocked_01() {
    return Suggested(kSecondSuggestionKey, _newVehicleUnlocked_01);
}

void VehicleDatas::SetNewVehicleUnlocked_01(const VehicleBase* vehicle) {
    Suggest(kSecondSuggestionKey, _newVehicleUnlocked_01, vehicle);
}

void VehicleDatas::SetSuggestionUnlock() {
    const VehicleBase* driven = current();
    // Takes the first unowned vehicle in list order that beats the driven one, not the one closest
    // to it; if none does, the last unowned one. Driving index 4 with 2, 6 and 9 unowned gives 6;
    // with only 1 and 2 unowned it gives 2.
    const auto pick = [&](int VehicleBase::*measure, const VehicleBase* except) {
        const auto isCandidate = [&](const VehicleBase& v) { return !v.isOwner && &v != except; };
        VehicleBase* better = FindFirst(list, [&](const VehicleBase& v) {
            return isCandidate(v) && v.*measure > driven->*measure;
        });
        return better ? better : FindLast(list, isCandidate);
    };
    VehicleBase* first = pick(&VehicleBase::index, nullptr);
    // Leaves out the first pick, so the two suggestions are never the same vehicle.
    VehicleBase* second = pick(&VehicleBase::star, first);
    // With fewer than two unowned vehicles the stored suggestions stay as they were.
    if (!first || !second)
        return;
    // The lower index goes in the first slot, whichever search found it.
    if (second->index < first->index)
        std::swap(first, second);
    SetNewVehicleUnlocked_00(first);
    SetNewVehicleUnlocked_01(second);
}

void VehicleDatas::ResetSuggestionUnlock() {
    SetNewVehicleUnlocked_00(nullptr);
    SetNewVehicleUnlocked_01(nullptr);
}

void VehicleDatas::SetOwner(VehicleBase& vehicle) {
    vehicle.UnlockAndOwn();
    vehicle.isOwnerBy = vehicle.currencyType;
    GivePart(DataManager::WheelDatas(), vehicle.wheel());
    GivePart(DataManager::PaintDatas(), vehicle.paint());
    // Comes last so that whoever reacts to the new current vehicle finds it already owned.
    SetCurrent(&vehicle);
}

void VehicleDatas::LockCar(const std::string& id) {
    VehicleBase* vehicle = FindById(list, id);
    // At least two owned vehicles are needed here, which also guarantees that the search for an
    // owned one below finds something.
    if (!vehicle || std::ranges::count_if(list, &VehicleBase::isOwner) <= 1)
        return;
    vehicle->isUnlocked = vehicle->isOwner = false;
    // This object may be a clone, so the remaining vehicle is looked up by id in the live
    // catalogue instead of passing a pointer into this list.
    if (VehicleDatas* live = DataManager::VehicleDatas())
        live->SetCurrent(FindById(live->list, FindFirst(list, &VehicleBase::isOwner)->id));
}

void VehicleDatas::ForceData() {
    int softStep = 1;
    int adStep = 1;
    for (int i = 0; i < std::ssize(list); ++i) {
        VehicleBase& vehicle = list[i];
        // Five vehicles share each star count: positions 0 to 4 get 2 stars, 5 to 9 get 3, and
        // from 15 on all get 5.
        vehicle.star = 2 + std::min(i / 5, 3);
        vehicle.currencyType = CurrencyAt(i, list.size());
        // Ad prices run 2, 4, 6 and so on. With the default base, the first soft vehicle costs 500
        // * 2 * 1 = 1000 at 2 stars, and the second 2000 if it has 2 stars too.
        if (vehicle.currencyType == CurrencyType::Ad)
            vehicle.price = 2 * adStep++;
        else
            vehicle.price = priceBase * vehicle.star * softStep;
        // Only soft vehicles move the step on; those in other currencies are priced at the step
        // reached so far.
        if (vehicle.currencyType == CurrencyType::Soft)
            ++softStep;

        // Needs the stars set above, which fix the level cap and the upgrade prices.
        ForceUpgrades(vehicle, i);
        const UpgradeItem* speed = vehicle.GetUpgrade("top_speed");
        Log::Info("{} Price: {} - {} --- Star: {} Price Upgrade: {}", vehicle.name, vehicle.price,
                  NameOf(vehicle.currencyType), vehicle.star, speed ? speed->priceBase : 0);
    }
}

void VehicleDatas::ForceUpgrades(VehicleBase& vehicle, int position) const {
    struct Curve {
        UpgradeItem* item;
        float base;
        float max;
        int priceFactor;
        float lean; ///< The starters take turns at trading speed against acceleration.
    };
    const bool isStarter = position < 3;
    // Positions 0 and 2 lean to acceleration, position 1 to speed. Later vehicles have no lean.
    const float lean = !isStarter ? 0.0f : position % 2 == 1 ? 1.0f : -1.0f;
    const auto step = static_cast<float>(position + 1);
    const auto stars = static_cast<float>(vehicle.star);

    // Acceleration gets the opposite lean to speed. A negated zero still equals 0, so later
    // vehicles take the plain branch for both.
    for (const auto& [item, base, max, priceFactor, side] :
         {Curve{vehicle.topSpeed(), speedBase, speedMax, 3, lean},
          Curve{vehicle.acceleration(), accelerationBase, accelerationMax, 4, -lean},
          Curve{vehicle.handling(), handlingBase, handlingMax, 2, 0},
          Curve{vehicle.nitro(), nitroBase, nitroMax, 1, 0}}) {
        if (!item)
            continue;
        // Grows by a tenth of the maximum per position by default. At position 3 with 2 stars, top
        // speed goes from 190 to 266 and its maximum to 210 + 84 + 4.2, cut to 298.
        const float grownMax = max + max * step * scaleUpgradeValue;
        if (side == 0) {
            item->valueBase = std::trunc(base + base * step * scaleUpgradeValue);
            item->valueMax = std::trunc(grownMax + max * stars * 0.01f);
        } else {
            // The base of a leaning stat keeps its fraction. At position 0, top speed starts at
            // 190 - 3.8 = 186.2 and its maximum is 231 - 4.2, cut to 226.
            item->valueBase = base + base * side * step * 0.02f;
            item->valueMax = std::trunc(grownMax + max * side * step * 0.02f);
        }
        item->maxLevel = vehicle.star;
        item->priceBase = upgradePriceBase * (vehicle.star - 1) * priceFactor;
        // Starters get a small step: at 2 stars it is 5, while their top speed upgrade starts at
        // 100 * 1 * 3 = 300. For the others the step equals the first price.
        item->priceStep = isStarter ? 5 * (vehicle.star - 1) : item->priceBase;
    }
}
