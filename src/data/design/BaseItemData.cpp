/*
 * Reads the fields that cars and garage parts share; the caller supplies the item type, which the
 * JSON row does not set.
 */
#include "data/design/BaseItemData.h"

#include "data/design/Tables.h"
#include "platform/storage/RecordJson.h"

UnlockPrice UnlockPrice::Read(const Content& json) {
    return {ReadEnum<UnlockType>(json["unlockType"]), Tables::AtLeast(json["unlockPrice"], 1)};
}

void BaseItemData::ReadCommon(const Content& json, ItemType type) {
    itemType = type;
    id = json["id"].Int();
    itemAvatar = {json["itemAvatar"].String()};
    // At least one way to unlock is required, each with a price of 1 or more.
    unlockPrice = Tables::List(json["unlockPrice"], 1, UnlockPrice::Read);
}
