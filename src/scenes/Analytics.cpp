#include "scenes/Analytics.h"

#include "analytics/ATTHelper.h"
#include "analytics/AppsFlyerHelper.h"
#include "analytics/DebugMode.h"
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "platform/scene/GameObject.h"

namespace scenes {

void CreateAnalytics() {
    if (Base::FirebaseManager::instance)
        return;
    const BuildScope scope;
    GameObject::Create("DebugMode").AddComponent<DebugMode>();

    // Attribution shares the kept object: its answer may come after the boot scene has gone.
    GameObject& services = GameObject::Create("FirebaseManager");
    services.AddComponent<Base::FirebaseManager>();
    services.AddComponent<Base::FirebaseRemote>();
    services.AddComponent<AppsFlyerHelper>();
    services.AddComponent<ATTHelper>();
}

} // namespace scenes
