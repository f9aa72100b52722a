#pragma once

#include "Base/CurrencyType.h"
#include "platform/scene/DateTime.h"

class RecordView;

/// An item of a catalogue: what it costs, and the flags that are saved for it.
class ItemData {
public:
    std::string name;
    std::string id;
    std::string idThumb;
    int index = 0;
    std::string description;
    bool isPublish = true;
    CurrencyType unlock = CurrencyType::Level;
    int unlockPrice = 1;
    bool isUnlocked = false;
    CurrencyType currencyType = CurrencyType::Soft;
    int price = 1;
    CurrencyType isOwnerBy = CurrencyType::Soft; ///< How it was acquired.
    int isOwnerPay = 0;                          ///< What has been paid for it.
    bool isOwner = false;
    bool isSelected = false;
    int count = -1;

    /// When its trial ends. It is also kept in the stored preference named by `id`.
    DateTime timeTrial();
    void SetTimeTrial(DateTime end);
    bool isTrial();

    /// Whether the player has come by it in any way, which makes it worth saving.
    bool HasProgress() const { return isUnlocked || isOwner || isOwnerPay > 0; }
    void UnlockAndOwn() { isUnlocked = isOwner = true; }
    /// Takes the id and the saved flags of `other`.
    void CopySavedFlags(const ItemData& other);

    static constexpr auto kTypeName = "ItemData";
    void Fields(RecordView& fields);

protected:
    int64_t _timeTrial = 0; ///< Ticks; 0 until it has been read.
};
