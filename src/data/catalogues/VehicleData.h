#pragma once

#include "Base/catalogue/ItemData.h"
#include "Base/records/SpecialItem.h"
#include "Base/records/UpgradeItem.h"

/// The saved part of a catalogue vehicle: its upgrades and the parts that it wears.
class VehicleData : public ItemData {
public:
    int star = 1;

    /// "D" to "SS" by its stars, unless one has been set.
    const std::string& rank();
    void SetRank(std::string value) { _rank = std::move(value); }

    std::vector<UpgradeItem>& upgrade() { return _upgradeList; }
    void SetUpgrade(std::vector<UpgradeItem> items) { _upgradeList = std::move(items); }
    std::vector<SpecialItem>& specialList() { return _specialList; }
    void SetSpecialList(std::vector<SpecialItem> items) { _specialList = std::move(items); }

    /// The upgrade being looked at: the first, unless another has been set. Null when it has none.
    UpgradeItem* current();
    void SetCurrent(const UpgradeItem* item);
    /// Makes that upgrade current. An unknown id gives the first one.
    UpgradeItem* GetUpgradeById(const std::string& upgradeId);

    /// These two raise the upgrade by one level, unless it is at its top.
    void UpdateById(const std::string& upgradeId);
    static void Update(UpgradeItem& item);

    /// Null when there is no such slot.
    SpecialItem* SetSpecialItem(const std::string& slot, const std::string& partName);
    void UpdateItemUpdateIdByName();

    static constexpr auto kTypeName = "VehicleData";
    void Fields(RecordView& fields);

private:
    std::string _rank;
    std::optional<UpgradeItem> _current; ///< Stands for the listed upgrade with the same id.
    std::vector<UpgradeItem> _upgradeList;
    std::vector<SpecialItem> _specialList;
};
