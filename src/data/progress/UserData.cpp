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
