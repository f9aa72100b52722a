/*
 * Holds the player's progress in memory and stores the whole record under one key. Awake fills it
 * from the store, and the getters and setters then work on that copy. Small lookups turn a kind of
 * part, mission, upgrade or pickup into the field or list that holds it. Part ids are looked up in
 * the car that currentCar names, so the cars list and that index must agree. Setters change the
 * record first and save after, except those that leave the save to a later call.
 */
#include "data/progress/UserDataManager.h"

#include "Base/Find.h"
#include "Base/Saturate.h"
#include "Base/Singleton.h"
#include "data/PlayerPreb.h"
#include "platform/core/Log.h"
#include "platform/storage/RecordJson.h"
#include "platform/storage/SaveStore.h"

#include <cfloat>

namespace {

using Progress = Base::Halvren::UserData;

constexpr auto kSaveKey = "user_data";

/// Where a kind of part lives in a car's record.
struct PartSlot {
    ItemType type;
    int UserCarData::*selected;
    std::vector<UserItemBaseData> UserCarData::*owned;
    // Shown in place of the selected part while the player is on trial; the record itself is not
    // touched.
    int trialId;
};

constexpr std::array<PartSlot, 6> kPartSlots{{
    {ItemType::DishBrake, &UserCarData::dishBrakeID, &UserCarData::dishBrakes, 9},
    {ItemType::Tire, &UserCarData::tireID, &UserCarData::tires, 12},
    {ItemType::Rim, &UserCarData::rimID, &UserCarData::rims, 8},
    {ItemType::Smoke, &UserCarData::smokeID, &UserCarData::smoke, 4},
    {ItemType::Color, &UserCarData::colorID, &UserCarData::color, 19},
    {ItemType::Skin, &UserCarData::skinID, &UserCarData::skin, 18},
}};

// Null for a kind without a row, ItemType::Car among them, so callers handle cars before or apart
// from this lookup.
const PartSlot* SlotOf(ItemType type) {
    return FindFirst(kPartSlots, [&](const PartSlot& slot) { return slot.type == type; });
}

// Gives a pointer to member rather than a value, so that the getter and the setter share one
// mapping. Null means that the kind has no saved level.
int Progress::*LevelOf(MissionType type) {
    switch (type) {
    case MissionType::CatchRob: return &Progress::catchRopLevelID;
    case MissionType::RopeBank: return &Progress::bankRopLevelID;
    case MissionType::Shipper: return &Progress::shipperLevelID;
    case MissionType::Rada: return &Progress::radaLevelID;
    case MissionType::MegaRamp: return &Progress::megaRampLevelID;
    case MissionType::ZigZag: return &Progress::zigzagLevelID;
    default: return nullptr;
    }
}

int UserCarData::*LevelOf(UpgradeType type) {
    switch (type) {
    case UpgradeType::Speed: return &UserCarData::topSpeedLv;
    case UpgradeType::Accel: return &UserCarData::accelLv;
    case UpgradeType::Handling: return &UserCarData::handlingLv;
    case UpgradeType::Nitro: return &UserCarData::nitroLv;
    default: return nullptr;
    }
}

// The list belongs to the record passed in. Null for other kinds, which then have no cooldown to
// read or write.
std::vector<CollectItemData>* CooldownsOf(Progress& progress, CollectItemType type) {
    switch (type) {
    case CollectItemType::Nitro: return &progress.nitros;
    case CollectItemType::MoutainMoney: return &progress.moutainMoneys;
    case CollectItemType::Gem: return &progress.gems;
    case CollectItemType::Mission: return &progress.mission;
    default: return nullptr;
    }
}

// The auto parameter gives const methods a const car and the others one they can change. The
// pointer leads into the cars vector, so do not keep it across a call that adds cars.
auto* CarOf(auto& progress, int id) {
    auto* car = FindById(progress.cars, id);
    if (!car)
        Log::Error("UserDataManager: there is no car {}", id);
    return car;
}

bool IsOnTrial() {
    return PlayerPreb::FirstTimeTryCar() == 0;
}

} // namespace

void UserDataManager::Awake() {
    if (!KeepFirstInstance(Instance, *this))
        return;
    // Loading comes first, or the save below would write a new player's defaults over the stored
    // progress. That save then keeps whatever Repair put right.
    LoadData();
    SaveData();
}

void UserDataManager::LoadData() {
    SaveStore::Load(kSaveKey, [this](const std::string& stored) {
        // A new record and its repair read the car catalogue: an error of that asset is no damage
        // of the save, and stops the game.
        Progress loaded;
        try {
            const Content json = ParseRecord(stored, kSaveKey);
            ReadJson(json, RecordView::Of(loaded));
            // An older record may lack the list, but never had it empty.
            if (loaded.cars.empty())
                json["cars"].Fail("must list the cars");
        } catch (const ContentError& error) {
            // Tells the store that the text itself is at fault, which an error from Repair below
            // must not do.
            throw SaveStore::DamagedRecord(error.what());
        }
        loaded.Repair();
        // Only a record that was read and repaired in full replaces the live one. An exception on
        // the way leaves _userData as it was.
        _userData = std::move(loaded);
    });
}

void UserDataManager::SaveData() {
    SaveStore::Save(kSaveKey, WriteJson(RecordView::Of(_userData)));
}

void UserDataManager::SetUserCoin(int value) {
    AddCurrency(_userData.coin, value, OnCoinChanged);
}

void UserDataManager::SetUserGem(int value) {
    AddCurrency(_userData.gem, value, OnGemChanged);
}

// With 2000 coins and a change of -500, the amount becomes 1500, listeners get 2000 and 1500, and
// then the record is saved. Listeners run before the save, so whatever they change in the record
// is stored with it.
void UserDataManager::AddCurrency(int& amount, int change, const Event<int, int>& changed) {
    const int previous = std::exchange(amount, SaturatingAdd(amount, change));
    changed.Raise(previous, amount);
    SaveData();
}

// The cap turns an infinite sum into FLT_MAX, so the total stays a finite number. The record is
// saved even when nothing was added.
void UserDataManager::SetUserKm(float km) {
    // Written so that a NaN from a car that left the world adds nothing.
    if (km > 0)
        _userData.km = std::min(_userData.km + km, FLT_MAX);
    SaveData();
}

int UserDataManager::GetMissionLevel(MissionType type) const {
    const auto level = LevelOf(type);
    return level ? _userData.*level : 0;
}

// Sets the level outright, unlike SetCarUpgrade, which counts up. A kind without a level changes
// nothing.
void UserDataManager::SetMissionLevel(MissionType type, int level) {
    if (const auto field = LevelOf(type))
        _userData.*field = level;
    SaveData();
}

// A car is its own entry, while a part is searched for in the car in use. Unlike CarOf, a failed
// search logs nothing. The result points into a vector and can dangle once UnlockItem adds to that
// list.
const UserItemBaseData* UserDataManager::GetUserItemData(ItemType type, int id) const {
    if (type == ItemType::Car)
        return FindById(_userData.cars, id);
    const PartSlot* slot = SlotOf(type);
    const UserCarData* car = FindById(_userData.cars, _userData.currentCar);
    return slot && car ? FindById(car->*slot->owned, id) : nullptr;
}

bool UserDataManager::IsItemUnlocked(ItemType type, int id) const {
    const UserItemBaseData* item = GetUserItemData(type, id);
    // An entry alone is not enough: cars that are still locked have entries too.
    return item && item->isUnlocked;
}

// With car 3 in use, unlocking rim 5 adds {5, true} to that car's rims and sets its rimID to 5. An
// unknown car returns before anything is changed or saved.
void UserDataManager::UnlockItem(ItemType type, int id) {
    UserCarData* car = CarOf(_userData, type == ItemType::Car ? id : _userData.currentCar);
    if (!car)
        return;
    if (type == ItemType::Car)
        car->isUnlocked = true;
    else if (const PartSlot* slot = SlotOf(type))
        (car->*slot->owned).push_back({id, true});
    SetCurrentItemUserUse(type, id);
    // SetCurrentItemUserUse does not save, so this one call stores both the unlock and the choice.
    SaveData();
}

// The trial replaces only the car here. Parts are read from the recorded car in use;
// GetItemFollowCar is the one that answers with trial parts.
int UserDataManager::GetCurrentItemUserUse(ItemType type) const {
    if (type == ItemType::Car)
        return IsOnTrial() ? kTrialCar : _userData.currentCar;
    const PartSlot* slot = SlotOf(type);
    const UserCarData* car = CarOf(_userData, _userData.currentCar);
    return slot && car ? car->*slot->selected : 0;
}

void UserDataManager::SetCurrentItemUserUse(ItemType type, int id) {
    // For a car this also proves that the id has an entry before it becomes currentCar, on which
    // the part lookups depend.
    UserCarData* car = CarOf(_userData, type == ItemType::Car ? id : _userData.currentCar);
    if (!car)
        return;
    if (type == ItemType::Car)
        _userData.currentCar = id;
    else if (const PartSlot* slot = SlotOf(type))
        car->*slot->selected = id;
}

// For a part, `id` names the car: rims for car 3 give 8 on trial and that car's rimID otherwise. A
// kind without a slot gets `id` back unchanged.
int UserDataManager::GetItemFollowCar(ItemType type, int id) const {
    const PartSlot* slot = SlotOf(type);
    if (!slot)
        return id;
    const UserCarData* car = CarOf(_userData, id);
    if (!car)
        return 0;
    return IsOnTrial() ? slot->trialId : car->*slot->selected;
}

// UnlockItem appends colours, so the front entry remains the one that the list began with.
int UserDataManager::GetDefaultColor(int id) const {
    const UserCarData* car = CarOf(_userData, id);
    return car && !car->color.empty() ? car->color.front().id : 0;
}

int UserDataManager::GetCarUpgrade(UpgradeType type, int id) const {
    const auto level = LevelOf(type);
    const UserCarData* car = CarOf(_userData, id);
    return car && level ? car->*level : 0;
}

void UserDataManager::SetCarUpgrade(UpgradeType type, int id) {
    const auto level = LevelOf(type);
    if (UserCarData* car = CarOf(_userData, id); car && level)
        car->*level = SaturatingAdd(car->*level, 1);
    SaveData();
}

// An unknown car gives 0, the same as a car with no hit points left.
int UserDataManager::GetCarHp(int id) const {
    const UserCarData* car = CarOf(_userData, id);
    return car ? car->hp : 0;
}

void UserDataManager::SetCarHp(int id, int value) {
    if (UserCarData* car = CarOf(_userData, id))
        car->hp = value;
    SaveData();
}

bool UserDataManager::GetClaimAchievement(int id) const {
    const UserAchievementData* claim = FindById(_userData.achievements, id);
    return claim && claim->isCollected;
}

// Achievements have no entry until first set, and GetClaimAchievement reads a missing one as not
// taken. Updating an entry in place keeps repeats out.
void UserDataManager::SetClaimAchievement(int id, bool claim) {
    if (UserAchievementData* entry = FindById(_userData.achievements, id))
        entry->isCollected = claim;
    else
        _userData.achievements.push_back({id, claim});
    SaveData();
}

// Reading can add to the record. Pickup 4 with a currentTime of 30 gets the entry {4, 30} and the
// answer 30; from then on the stored time is returned, whatever the pickup carries. The new entry
// is not saved here.
int UserDataManager::GetCollectItemTime(const PickupCooldown& pickup) {
    auto* cooldowns = CooldownsOf(_userData, pickup.collectItemType);
    if (!cooldowns)
        return 0;
    if (const CollectItemData* entry = FindById(*cooldowns, pickup.id))
        return entry->time;
    cooldowns->push_back({pickup.id, pickup.currentTime});
    return pickup.currentTime;
}

// Updates an existing entry only, so GetCollectItemTime must have met the pickup before, or the
// time is dropped.
void UserDataManager::SetCollectItemTime(const PickupCooldown& pickup) {
    auto* cooldowns = CooldownsOf(_userData, pickup.collectItemType);
    if (CollectItemData* entry = cooldowns ? FindById(*cooldowns, pickup.id) : nullptr)
        entry->time = pickup.currentTime;
}
