#pragma once

#include "ads/AdTypes.h"

#include <string>
#include <vector>

// Which AdMob unit a load asks for.
namespace Base::Ads {

/// The id at `index`, which is first wrapped into the list; `fallback` when the list is empty.
std::string RotatedId(const std::vector<std::string>& ids, int& index, const std::string& fallback);

/// `id`, unless the settings ask for the network's public test unit of that format.
std::string IdOrTestUnit(AdType format, const std::string& id);

/// The end of a log line that says whether test units are on.
std::string TestUnitNote();

} // namespace Base::Ads
