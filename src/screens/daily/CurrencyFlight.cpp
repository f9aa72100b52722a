/*
 * Plays a particle burst when the coin or gem count rises, listening to UserDataManager only while
 * enabled.
 */
#include "screens/daily/CurrencyFlight.h"

#include "data/progress/UserDataManager.h"
#include "platform/ui/UIParticles.h"

namespace {

auto PlayOnGain(Ref<UIParticles> burst) {
    // Spending lowers the count and plays nothing: 50 to 80 bursts, 80 to 50 does not.
    return [burst](int before, int after) {
        if (after > before)
            burst->Play();
    };
}

} // namespace

void CurrencyFlight::OnEnable() {
    if (!UserDataManager::Instance)
        return;
    coins->Clear();
    gems->Clear();
    UserDataManager::Instance->OnCoinChanged.Add(this, PlayOnGain(coins));
    UserDataManager::Instance->OnGemChanged.Add(this, PlayOnGain(gems));
}

void CurrencyFlight::OnDisable() {
    if (!UserDataManager::Instance)
        return;
    UserDataManager::Instance->OnCoinChanged.Remove(this);
    UserDataManager::Instance->OnGemChanged.Remove(this);
}
