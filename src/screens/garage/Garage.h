#pragma once

#include "data/design/BaseItemData.h"
#include "screens/root/UIInstance.h"

class Template;

/// The small steps that the garage's screens share.
namespace Garage {

bool IsOwned(const BaseItemData& item);
bool IsInUse(const BaseItemData& item);
/// The first of the item's prices in that currency that the player can meet; null without one.
const UnlockPrice* AffordablePrice(const BaseItemData& item, UnlockType currency);
/// Takes a price in coins or gems from the player. Distance and videos are not spent.
void Pay(const UnlockPrice& price);
/// Marks the distance achievement that awards this car, if there is one, as claimed.
void ClaimAchievementOf(int carId);

/// Raises the selection bus.
void Select(const BaseItemData& item);
/// As `Select`, and scrolls the item's cell under `content`, when it has one, into view.
void SelectInList(const BaseItemData& item, GameObject& content);
void AddCell(const Template& cell, GameObject& parent, const BaseItemData& item);
/// Tries a part on the car on show, without saving it.
void Preview(const BaseItemData& part);

void HideHint(UIInstance::Hint hint);
/// Shows the car list after a Back. Its own Back lies in the same place and drives out, so the
/// input is locked for a moment.
void ReturnToList();
/// Drives out with the car in use.
void LeaveForCity();

} // namespace Garage
