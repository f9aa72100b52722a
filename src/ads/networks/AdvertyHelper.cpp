#include "ads/networks/AdvertyHelper.h"

#include "data/profile/DataManager.h"

Routine AdvertyHelper::DOInit() {
    if (!instance || *IsInit)
        co_return;
    while (!DataManager::IsLoaded())
        co_await NextFrame{};
}
