/*
 * Works out when an item's trial ends and hands the item's fields to the record code. The end is
 * kept in a preference keyed by `id`, so the id must be set before any of the trial methods runs.
 */
#include "Base/catalogue/ItemData.h"

#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Record.h"

#include <charconv>

// Zero means not read yet, so an item without a trial looks the preference up on each call. Text
// that is not wholly a number, such as "12x", or a negative number counts as no trial.
DateTime ItemData::timeTrial() {
    if (_timeTrial == 0) {
        const std::string text = Prefs::GetString(id, "0");
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, _timeTrial).ptr != end || _timeTrial < 0)
            _timeTrial = 0;
    }
    return {_timeTrial};
}

void ItemData::SetTimeTrial(DateTime end) {
    _timeTrial = end.ticks;
    Prefs::SetString(id, std::to_string(_timeTrial));
    Prefs::Save();
}

bool ItemData::isTrial() {
    return timeTrial() > Calendar::Now();
}

// The trial end is not among the copied fields, as it has its own preference.
void ItemData::CopySavedFlags(const ItemData& other) {
    id = other.id;
    isUnlocked = other.isUnlocked;
    isOwner = other.isOwner;
    isSelected = other.isSelected;
    count = other.count;
    isOwnerBy = other.isOwnerBy;
    isOwnerPay = other.isOwnerPay;
}

void ItemData::Fields(RecordView& fields) {
    fields("name", name);
    fields("id", id);
    fields("idThumb", idThumb);
    fields("index", index);
    fields("description", description);
    fields("isPublish", isPublish);
    fields("unlock", unlock);
    fields("unlockPrice", unlockPrice);
    fields("isUnlocked", isUnlocked);
    fields("currencyType", currencyType);
    fields("price", price);
    fields("isOwnerBy", isOwnerBy);
    fields("isOwnerPay", isOwnerPay);
    fields("isOwner", isOwner);
    fields("isSelected", isSelected);
    fields("count", count);
    fields("_timeTrial", _timeTrial);
}
