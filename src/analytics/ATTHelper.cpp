/*
 * Lets start-up code launch attribution without a reference to the component: `Awake` publishes
 * the instance, and `DOCheckATT` reaches the helper through it, so it has to run after `Awake`.
 */
#include "analytics/ATTHelper.h"

#include "analytics/AppsFlyerHelper.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

void ATTHelper::Awake() {
    instance = this;
    if (!appsFlyerHelper)
        appsFlyerHelper = gameObject().GetComponent<::AppsFlyerHelper>();
}

::AppsFlyerHelper* ATTHelper::AppsFlyerHelper() {
    return instance ? instance->appsFlyerHelper.Get() : nullptr;
}

Routine ATTHelper::DOCheckATT() {
    co_await WaitSeconds{0.1f};
    if (AppsFlyerHelper())
        AppsFlyerHelper()->StartSDK();
    else
        Log::Warning("[AppsFlyer] There is no AppsFlyerHelper: attribution stays off");
    co_await WaitSeconds{0.1f};
}
