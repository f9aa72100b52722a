/*
 * Picks the unit id for a load: RotatedId takes one from a list, and IdOrTestUnit may then put a
 * test unit in its place.
 */
#include "ads/UnitIds.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/scene/Engine.h"

#include <fmt/format.h>

namespace Base::Ads {

namespace {

const char* TestUnitNumber(AdType format) {
    const bool iPhone = Service<Device>().Platform() == DevicePlatform::IPhone;
    const bool apple = Service<Device>().IsApple();
    switch (format) {
    case AdType::Reward: return iPhone ? "1712485313" : "5224354917";
    case AdType::RewardInter: return iPhone ? "6978759866" : "5354046379";
    case AdType::Inter: return apple ? "4411468910" : "1033173712";
    case AdType::AppOpen: return apple ? "5662855259" : "9257395921";
    default: return iPhone ? "2934735716" : "6300978111";
    }
}

} // namespace

std::string RotatedId(const std::vector<std::string>& ids, int& index,
                      const std::string& fallback) {
    if (ids.empty())
        return fallback;
    // The wrapped value is stored back, so callers may simply add one: with 3 ids, an index of 3
    // becomes 0. The empty list has to be ruled out first, as the remainder by zero is undefined.
    index %= static_cast<int>(ids.size());
    return ids[index];
}

std::string IdOrTestUnit(AdType format, const std::string& id) {
    if (!AdsManager::SettingsAds().useAdmobTestAdUnitId)
        return id;
    return fmt::format("ca-app-pub-3940256099942544/{}", TestUnitNumber(format));
}

std::string TestUnitNote() {
    return " Settings.useAdmobTestAdUnitId: " +
           FlagText(AdsManager::SettingsAds().useAdmobTestAdUnitId);
}

} // namespace Base::Ads
