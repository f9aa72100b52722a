/*
 * Fills an engine with the local services, each under the interface by which it is looked up. The
 * conditions and the clock are provided like the rest: services such as LocalDevice find them at
 * the time of a call instead of being handed them.
 */
#include "host/services/LocalServices.h"

#include "host/services/EventLog.h"
#include "host/services/LocalAdNetwork.h"
#include "host/services/LocalAnalytics.h"
#include "host/services/LocalAttribution.h"
#include "host/services/LocalConsent.h"
#include "host/services/LocalDevice.h"
#include "host/services/LocalRemoteConfig.h"
#include "host/services/ServiceClock.h"
#include "host/services/ServiceConditions.h"

namespace host {

void InstallLocalServices(Engine& engine, LocalServiceOptions options) {
    const std::filesystem::path& dataDir = engine.Config().dataDir;
    // Read once, here. A later edit to services.json has no effect on this engine, whereas a
    // change made through Conditions() does.
    engine.Provide<ServiceConditions>(
        std::make_unique<ServiceConditions>(ServiceConditions::Read(dataDir / "services.json")));
    engine.Provide<ServiceClock>(std::make_unique<ServiceClock>());
    engine.Provide<EventLog>(std::make_unique<EventLog>(dataDir / "events.jsonl"));

    engine.Provide<Device>(std::make_unique<LocalDevice>(std::move(options.openWebPage)));
    engine.Provide<StoreReview>(std::make_unique<LocalStoreReview>());
    engine.Provide<AnalyticsClient>(std::make_unique<LocalAnalytics>());
    engine.Provide<CrashReporter>(std::make_unique<LocalCrashReporter>());
    engine.Provide<MessagingClient>(std::make_unique<LocalMessaging>());
    // Takes just the path; the file is opened at a fetch, so it may appear or change while the
    // game runs.
    engine.Provide<RemoteConfigClient>(
        std::make_unique<LocalRemoteConfig>(dataDir / "remote-config.json"));
    engine.Provide<AttributionClient>(std::make_unique<LocalAttribution>());
    engine.Provide<ConsentClient>(std::make_unique<LocalConsent>());
    engine.Provide<AdNetwork>(std::make_unique<LocalAdNetwork>());
}

} // namespace host
