/*
 * Builds, unlocks, repairs and stores the record of one car. Repair brings only the upgrade levels
 * and hit points into range, and leaves the chosen part ids and the owned lists as they are.
 */
#include "data/progress/UserCarData.h"

#include "platform/storage/Record.h"

#include <algorithm>

namespace {

// The last id is included, so 15 appends sixteen entries, 0 to 15.
void UnlockUpTo(std::vector<UserItemBaseData>& owned, int lastId) {
    for (int id = 0; id <= lastId; ++id)
        owned.push_back({id, true});
}

} // namespace

bool UserCarData::Repair() {
    bool repaired = false;
    const auto limit = [&repaired](int& value, int highest) {
        const int limited = std::clamp(value, 0, highest);
        // Gathers the result over all five values, so one that is in range does not hide an
        // earlier repair. A level of 7 becomes 5, and -1 becomes 0.
        repaired |= limited != value;
        value = limited;
    };
    for (int* level : {&topSpeedLv, &accelLv, &handlingLv, &nitroLv})
        limit(*level, kMaxUpgradeLevel);
    limit(hp, kUndamaged);
    return repaired;
}

void UserItemBaseData::Fields(RecordView& fields) {
    fields("id", id);
    fields("isUnlocked", isUnlocked);
}

// The default colour is both worn and the first one owned; the other lists keep their starting
// part.
UserCarData::UserCarData(int carId, bool isOwned, int defaultColorID, UserItemBaseData defaultColor)
    : UserItemBaseData{carId, isOwned}, colorID(defaultColorID), color{defaultColor} {}

void UserCarData::UnlockAll() {
    isUnlocked = true;
    UnlockUpTo(skin, 15);
    UnlockUpTo(color, 13);
    UnlockUpTo(smoke, 13);
    UnlockUpTo(tires, 14);
    UnlockUpTo(rims, 14);
    UnlockUpTo(dishBrakes, 9);
}

void UserCarData::Fields(RecordView& fields) {
    UserItemBaseData::Fields(fields);
    fields("brakeID", brakeID);
    fields("tireID", tireID);
    fields("rimID", rimID);
    fields("skinID", skinID);
    fields("colorID", colorID);
    fields("smokeID", smokeID);
    fields("dishBrakeID", dishBrakeID);
    fields("topSpeedLv", topSpeedLv);
    fields("accelLv", accelLv);
    fields("handlingLv", handlingLv);
    fields("nitroLv", nitroLv);
    fields("hp", hp);
    fields("skin", skin);
    fields("color", color);
    fields("smoke", smoke);
    fields("tires", tires);
    fields("rims", rims);
    fields("dishBrakes", dishBrakes);
}
