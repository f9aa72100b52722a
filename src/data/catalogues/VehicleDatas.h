#pragma once

#include "Base/catalogue/ItemDatas.h"
#include "data/catalogues/VehicleBase.h"

/// The framework's catalogue of vehicles. The cars that the game drives are in CarGameData.
class VehicleDatas : public ItemDatas<VehicleBase> {
public:
    /// What `ForceData` works from.
    int priceBase = 500;
    int upgradePriceBase = 100;
    float speedBase = 190;
    float speedMax = 210;
    float accelerationBase = 30;
    float accelerationMax = 40;
    float handlingBase = 40;
    float handlingMax = 50;
    float nitroBase = 20;
    float nitroMax = 30;
    float scaleUpgradeValue = 0.1f;
    float scaleUpgradeLevelMax = 1;

    VehicleDatas Clone() const { return *this; }

    std::vector<VehicleData> saveDataList();
    /// Never takes away a vehicle that is unlocked or owned.
    void UpdateFromSaveData(std::vector<VehicleData> saved);

    /// The two vehicles suggested to the player, kept in the stored preferences.
    VehicleBase* newVehicleUnlocked_00();
    void SetNewVehicleUnlocked_00(const VehicleBase* vehicle);
    VehicleBase* newVehicleUnlocked_01();
    void SetNewVehicleUnlocked_01(const VehicleBase* vehicle);
    /// Suggests the next vehicle and the next one with more stars, of those not owned.
    void SetSuggestionUnlock();
    void ResetSuggestionUnlock();
    bool IsShowSuggestion() { return newVehicleUnlocked_00() && newVehicleUnlocked_01(); }

    /// Gives the player the vehicle with its wheel and paint, and makes it current.
    void SetOwner(VehicleBase& vehicle);
    /// Never locks the last owned vehicle.
    void LockCar(const std::string& id);

    /// Ids are authored, so there is nothing to derive.
    void UpdateIdByTemplate() {}
    /// Gives every vehicle its stars, price and upgrade curves by its position.
    void ForceData();

private:
    VehicleBase* Suggested(const char* key, std::string& cachedId);
    void ForceUpgrades(VehicleBase& vehicle, int position) const;

    std::string _newVehicleUnlocked_00;
    std::string _newVehicleUnlocked_01;
};
