#pragma once

#include "data/progress/PickupCooldown.h"
#include "data/progress/UserData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// Owns the player's progress and is the only way to read or change it. A change is saved at once
/// unless its comment says otherwise. An unknown car id logs an error and changes nothing.
class UserDataManager : public Component {
public:
    /// The car driven until the player has chosen a first one.
    static constexpr int kTrialCar = 10;

    static inline Ref<UserDataManager> Instance;

    /// Raised with the previous and the new amount.
    Event<int, int> OnCoinChanged;
    Event<int, int> OnGemChanged;

    void SaveData();
    const std::vector<UserCarData>& GetUserCarList() const { return _userData.cars; }
    /// Waits for the next save.
    void AddCarForOldVersion() { _userData.AddCarForOldVersion(); }

    int GetUserCoin() const { return _userData.coin; }
    int GetUserGem() const { return _userData.gem; }
    float GetUserKm() const { return _userData.km; }
    /// These three add. A negative amount spends, and is not refused when it is too much.
    void SetUserCoin(int value);
    void SetUserGem(int value);
    void SetUserKm(float km);
    bool IsEnoughCoin(int value) const { return _userData.coin >= value; }
    bool IsEnoughGem(int value) const { return _userData.gem >= value; }
    bool IsEnoughKm(float value) const { return _userData.km >= value; }

    int GetMissionLevel(MissionType type) const;
    void SetMissionLevel(MissionType type, int level);

    /// Parts are owned per car; these look at the car in use. Null when there is no entry.
    const UserItemBaseData* GetUserItemData(ItemType type, int id) const;
    bool IsItemUnlocked(ItemType type, int id) const;
    /// Also puts the car or part to use.
    void UnlockItem(ItemType type, int id);
    int GetCurrentItemUserUse(ItemType type) const;
    /// Waits for the next save.
    void SetCurrentItemUserUse(ItemType type, int id);
    /// The part that car `id` shows, which is a trial part until a first car has been chosen.
    int GetItemFollowCar(ItemType type, int id) const;
    int GetDefaultColor(int id) const;

    int GetCarUpgrade(UpgradeType type, int id) const;
    /// Raises that upgrade of car `id` by one level.
    void SetCarUpgrade(UpgradeType type, int id);
    int GetCarHp(int id) const;
    void SetCarHp(int id, int value);

    bool GetClaimAchievement(int id) const;
    void SetClaimAchievement(int id, bool claim);

    /// The saved seconds left. A pickup met for the first time gets an entry with its own time.
    int GetCollectItemTime(const PickupCooldown& pickup);
    /// Waits for the next save.
    void SetCollectItemTime(const PickupCooldown& pickup);

    void Awake() override;

private:
    void LoadData();
    void AddCurrency(int& amount, int change, const Event<int, int>& changed);

    Base::Halvren::UserData _userData;
};
