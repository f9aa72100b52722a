/*
 * Turns a reward's type and value into calls on the user's data, analytics and sound. Paying and
 * reporting are separate, so a caller can give one amount and report another, as the doubled daily
 * reward does.
 */
#include "screens/daily/Payout.h"

#include "analytics/FirebaseManager.h"
#include "city/sound/SoundControl.h"
#include "data/progress/UserDataManager.h"

namespace Payout {

void Give(RewardType type, int value) {
    UserDataManager& user = *UserDataManager::Instance;
    switch (type) {
    // Takes a change, not a new balance: ChildUpgrade passes its price as a negative to spend.
    case RewardType::Coin: user.SetUserCoin(value); break;
    case RewardType::Gem: user.SetUserGem(value); break;
    case RewardType::Car: user.UnlockItem(ItemType::Car, value); break;
    case RewardType::Skin: user.UnlockItem(ItemType::Skin, value); break;
    case RewardType::None: break;
    }
}

void Report(RewardType type, int amount, const std::string& coinSource,
            const std::string& gemSource) {
    if (type == RewardType::Coin)
        Base::FirebaseManager::LogEarnVirtualCurrency(amount, coinSource);
    else if (type == RewardType::Gem)
        Base::FirebaseManager::LogEarnVirtualCurrency(amount, gemSource);
}

void PlayClaimSound() {
    if (SoundControl::Instance)
        SoundControl::Instance->PlayShot(SoundControl::Instance->claim);
}

} // namespace Payout
