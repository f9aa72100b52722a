#pragma once

namespace scenes {

/// Creates what lasts the whole run of analytics: the service manager, attribution and the debug
/// switch. Start-up then runs `ATTHelper::DOCheckATT`, `FirebaseRemote::Init` and `Get`.
void CreateAnalytics();

} // namespace scenes
