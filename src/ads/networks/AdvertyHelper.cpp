/*
 * Registers the instance for game state, removed ads and VIP changes, and holds the ads' start
 * until the saved data is loaded.
 */
#include "ads/networks/AdvertyHelper.h"

#include "Base/state/GameStateManager.h"
#include "data/profile/DataManager.h"

void AdvertyHelper::Awake() {
    instance = this;
    GameStateManager::OnGameStateChanged->Add(this, &AdvertyHelper::OnGameStateChanged);
    UserDataBase::OnRemovedAdsChanged->Add(this, &AdvertyHelper::OnRemovedAdsChanged);
    UserDataBase::OnVIPChanged->Add(this, &AdvertyHelper::OnVIPChanged);
}

Routine AdvertyHelper::DOInit() {
    // Before Awake has set the instance, this returns without waiting.
    if (instance && !*IsInit)
        co_await DataManager::WaitDataLoaded();
}
