#include "data/progress/UserData.h"

#include "Base/Find.h"
#include "data/design/CarGameData.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/storage/Record.h"

#include <algorithm>

void CollectItemData::Fields(RecordView& fields) {
    fields("id", id);
    fields("time", time);
}

void UserAchievementData::Fields(RecordView& fields) {
    fields("id", id);
    fields("isCollected", isCollected);
}

namespace Base::Halvren {
namespace {

/// Each car's factory colour, which the car models are also baked in.
std::vector<int> FactoryPaints() {
    return CarGameData::FactoryPaints(Resources::Table("data/cars"));
}

UserCarData LockedCar(int id, int color) {
    return {id, false, color, {color, true}};
}

/// A pickup's id is its place among the city's pickups of its kind, which are far fewer.
constexpr size_t kMostPickupsOfAKind = 4096;

size_t CatalogueSize(const char* table, const char* list) {
    return Resources::Table(table)[list].Items().size();
}

/// Entries past a catalogue's length cannot all be ones that a lookup reaches. So a longer list
/// keeps only the first entry of each id that the catalogue has, in the stored order: every lookup
/// finds what it found before, and the list no longer slows each save. A list within that length
/// is left as it is, repeats included. True when the list was cut.
template <class Entry>
bool KeepReachable(std::vector<Entry>& list, size_t ids) {
    if (list.size() <= ids)
        return false;
    std::vector<bool> seen(ids);
    std::erase_if(list, [&seen](const Entry& entry) {
        if (entry.id < 0 || entry.id >= std::ssize(seen) || seen[entry.id])
            return true;
        seen[entry.id] = true;
        return false;
    });
    return true;
}

/// Each list of owned parts, with the name of its catalogue.
constexpr std::pair<const char*, std::vector<UserItemBaseData> UserCarData::*> kOwnedParts[] = {
    {"skin", &UserCarData::skin},   {"color", &UserCarData::color},
    {"smoke", &UserCarData::smoke}, {"tire", &UserCarData::tires},
    {"rim", &UserCarData::rims},    {"dishBrake", &UserCarData::dishBrakes},
};

/// Cuts the lists that are longer than their catalogues; true when there were any.
bool KeepReachable(UserData& progress) {
    bool cut = KeepReachable(progress.cars, CatalogueSize("data/cars", "playerCar"));
    cut |=
        KeepReachable(progress.achievements, CatalogueSize("data/achievements", "achievementData"));
    for (auto* pickups :
         {&progress.moutainMoneys, &progress.nitros, &progress.gems, &progress.mission})
        cut |= KeepReachable(*pickups, kMostPickupsOfAKind);
    for (const auto& [catalogue, owned] : kOwnedParts) {
        const size_t size = CatalogueSize("data/parts", catalogue);
        for (UserCarData& car : progress.cars)
            cut |= KeepReachable(car.*owned, size);
    }
    return cut;
}

} // namespace

UserData::UserData() {
    const std::vector<int> paints = FactoryPaints();
    for (int id = 0; id < kCarCount; ++id)
        cars.push_back(LockedCar(id, paints[id]));
}

void UserData::AddCarForOldVersion() {
    cars.insert(cars.end(), {LockedCar(15, 6), LockedCar(16, 7), LockedCar(17, 3),
                             LockedCar(18, 10), LockedCar(19, 4)});
}

void UserData::Repair() {
    if (KeepReachable(*this))
        Log::Warning("UserData: lists longer than their catalogues keep only what the game reads");
    for (const UserCarData& fresh : UserData().cars) {
        UserCarData* car = FindById(cars, fresh.id);
        if (!car)
            car = &cars.emplace_back(fresh);
        if (car->color.empty())
            car->color = fresh.color;
        if (car->colorID == UserCarData::kNoColor)
            car->colorID = fresh.colorID;
    }
    for (UserCarData& car : cars) {
        if (car.Repair())
            Log::Warning("UserData: car {} had upgrade levels or hit points out of range", car.id);
    }
    // A balance below 0 can only come from a damaged file: every spender checks the balance first.
    if (coin < 0 || gem < 0 || km < 0) {
        Log::Warning("UserData: {} coins, {} gems and {} km read as 0 where below it", coin, gem,
                     km);
        coin = std::max(coin, 0);
        gem = std::max(gem, 0);
        km = std::max(km, 0.0f);
    }
    if (currentCar < 0 || currentCar >= kCarCount) {
        Log::Error("UserData: the saved car in use, {}, does not exist", currentCar);
        const UserCarData* owned = FindFirst(cars, [](const UserCarData& car) {
            return car.isUnlocked && car.id >= 0 && car.id < kCarCount;
        });
        currentCar = owned ? owned->id : 0;
    }
    for (int* level : {&radaLevelID, &shipperLevelID, &bankRopLevelID, &catchRopLevelID,
                       &megaRampLevelID, &zigzagLevelID})
        *level = std::max(*level, 0);
}

void UserData::Fields(RecordView& fields) {
    fields("coin", coin);
    fields("gem", gem);
    fields("km", km);
    fields("currentCar", currentCar);
    fields("radaLevelID", radaLevelID);
    fields("shipperLevelID", shipperLevelID);
    fields("bankRopLevelID", bankRopLevelID);
    fields("catchRopLevelID", catchRopLevelID);
    fields("megaRampLevelID", megaRampLevelID);
    fields("zigzagLevelID", zigzagLevelID);
    fields("moutainMoneys", moutainMoneys);
    fields("nitros", nitros);
    fields("gems", gems);
    fields("mission", mission);
    fields("achievements", achievements);
    fields("cars", cars);
}

} // namespace Base::Halvren
