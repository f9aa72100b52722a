/*
 * Prices the next level of an upgrade and lists the fields of both classes for the record code.
 */
#include "Base/records/UpgradeItem.h"

#include "Base/Saturate.h"
#include "platform/storage/Record.h"

#include <cmath>

void UpgradeItemSave::Fields(RecordView& fields) {
    fields("name", name);
    fields("id", id);
    fields("_currentLevel", _currentLevel);
}

// With the default base and step, level 3 costs 1000 + 3 * 100 = 1300. The result is also stored
// in `_price`, so a save holds the price last asked for.
int UpgradeItem::price() {
    const float rise = static_cast<float>(currentLevel()) * static_cast<float>(priceStep);
    return _price = Saturate(std::floor(priceScale * rise + static_cast<float>(priceBase)));
}

void UpgradeItem::Fields(RecordView& fields) {
    UpgradeItemSave::Fields(fields);
    fields("maxLevel", maxLevel);
    fields("updateType", updateType);
    fields("priceBase", priceBase);
    fields("priceStep", priceStep);
    fields("priceScale", priceScale);
    fields("_price", _price);
    fields("pay", pay);
    fields("currencyType", currencyType);
    fields("valueBase", valueBase);
    fields("valueMax", valueMax);
    fields("rewardPointBase", rewardPointBase);
}
