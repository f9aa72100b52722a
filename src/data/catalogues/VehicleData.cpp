/*
 * Keeps one vehicle's upgrades and parts, and which upgrade is being looked at. The choice is held
 * as a copy, and `current` uses its id to find the listed upgrade again, so level changes land in
 * the list.
 */
#include "data/catalogues/VehicleData.h"

#include "Base/Find.h"
#include "Base/utilities/StringExtend.h"
#include "platform/core/Strings.h"

const std::string& VehicleData::rank() {
    // Indexed by stars from 0, so 1 star gives "C" and 5 give "SS"; 6 or a negative count gives
    // "-". The result is kept, so a later change of `star` does not alter it.
    constexpr std::array kRanks{"D", "C", "B", "A", "S", "SS"};
    if (_rank.empty())
        _rank = star >= 0 && star < std::ssize(kRanks) ? kRanks[star] : "-";
    return _rank;
}

UpgradeItem* VehicleData::current() {
    if (!_current)
        return FirstOf(_upgradeList);
    // The copy is returned only when the list no longer holds its id.
    UpgradeItem* listed = FindById(_upgradeList, _current->id);
    return listed ? listed : &*_current;
}

void VehicleData::SetCurrent(const UpgradeItem* item) {
    if (item)
        _current = *item;
    else
        _current.reset();
}

UpgradeItem* VehicleData::GetUpgradeById(const std::string& upgradeId) {
    // An unknown id clears the choice, and `current` then falls back to the first upgrade.
    SetCurrent(FindById(_upgradeList, upgradeId));
    return current();
}

void VehicleData::UpdateById(const std::string& upgradeId) {
    if (UpgradeItem* item = GetUpgradeById(upgradeId))
        Update(*item);
}

void VehicleData::Update(UpgradeItem& item) {
    if (!item.isMax())
        item.SetCurrentLevel(item.currentLevel() + 1);
}

SpecialItem* VehicleData::SetSpecialItem(const std::string& slot, const std::string& partName) {
    SpecialItem* item = FindById(_specialList, slot);
    if (item)
        item->templateName = partName;
    return item;
}

void VehicleData::UpdateItemUpdateIdByName() {
    for (UpgradeItem& item : _upgradeList)
        item.id = Strings::Trim(StringExtend::ToSnakeCase(item.name));
}

void VehicleData::Fields(RecordView& fields) {
    ItemData::Fields(fields);
    fields("star", star);
    fields("_rank", _rank);
    fields("_current", _current);
    fields("_upgradeList", _upgradeList);
    fields("_specialList", _specialList);
}
