/*
 * Shows the player's totals as soon as it is enabled, then follows the coin and gem events until
 * it is disabled.
 */
#include "screens/common/CurrencyManager.h"

#include "data/progress/UserDataManager.h"
#include "platform/ui/Text.h"
#include "screens/common/TextExtension.h"

void CurrencyManager::OnCoinChanged(int preCoins, int coins) {
    TextExtension::DONumber(txtCoins, preCoins, coins, "#0");
}

void CurrencyManager::OnGemChanged(int preGems, int gems) {
    TextExtension::DONumber(txtGem, preGems, gems, "#0");
}

void CurrencyManager::OnKMChanged(int preKm, float km) {
    TextExtension::DONumber(txtKM, preKm, km, "#0");
}

void CurrencyManager::OnEnable() {
    const Ref<UserDataManager> user = UserDataManager::Instance;
    // Without user data the counters keep the text they were built with, and nothing is
    // subscribed.
    if (!user)
        return;
    user->OnCoinChanged.Add(this, &CurrencyManager::OnCoinChanged);
    user->OnGemChanged.Add(this, &CurrencyManager::OnGemChanged);
    // The events report only changes, so the present totals are shown by hand, counted from 0.
    OnCoinChanged(0, user->GetUserCoin());
    OnGemChanged(0, user->GetUserGem());
    // The distance is optional, since a bar can be built without it.
    if (txtKM)
        txtKM->SetText(TextExtension::FormatNumber(user->GetUserKm(), "F1") + "Km");
}

void CurrencyManager::OnDisable() {
    // The user data may already be gone by now, so it is fetched and checked again.
    if (const Ref<UserDataManager> user = UserDataManager::Instance) {
        user->OnCoinChanged.Remove(this);
        user->OnGemChanged.Remove(this);
    }
}
