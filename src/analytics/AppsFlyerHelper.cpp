/*
 * Configures and starts the attribution client, then waits for its callbacks. `StartSDK` has to be
 * called from outside; `Start` only sets how long the client waits for the tracking answer. Either
 * conversion callback leads to `StartAdRevenue`, which acts once per component, while the app-open
 * callbacks are just logged.
 */
#include "analytics/AppsFlyerHelper.h"

#include "ads/AdsSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/AttributionClient.h"

using Base::Ads::AdsSettings;

namespace {
constexpr int kTrackingWaitSeconds = 60;
}

std::string AppsFlyerHelper::devKey() const {
    return AdsSettings::Instance() ? AdsSettings::Instance()->AppsFlyerDevKey : "";
}

std::string AppsFlyerHelper::appID() const {
    return AdsSettings::Instance() ? AdsSettings::Instance()->AppleAppId : "";
}

void AppsFlyerHelper::Start() {
    Service<AttributionClient>().WaitForTrackingAuthorization(kTrackingWaitSeconds);
}

void AppsFlyerHelper::StartSDK() {
    // Wraps a member function as a callback that holds a `Ref` instead of a bare `this`. The
    // client may answer after the component is gone, and the call is then dropped.
    const auto relay = [self = Ref<AppsFlyerHelper>(this)](auto handler) {
        return [self, handler](const std::string& text) {
            if (self)
                ((*self).*handler)(text);
        };
    };
    // With `getConversionData` off the listener stays empty, so no conversion callback arrives and
    // `StartAdRevenue` is not reached.
    std::optional<AttributionClient::ConversionListener> listener;
    if (getConversionData)
        listener = {relay(&AppsFlyerHelper::onConversionDataSuccess),
                    relay(&AppsFlyerHelper::onConversionDataFail),
                    relay(&AppsFlyerHelper::onAppOpenAttribution),
                    relay(&AppsFlyerHelper::onAppOpenAttributionFailure)};

    auto& client = Service<AttributionClient>();
    // The debug flag, keys and listener are handed over before `Start`, so they already apply to
    // the first session.
    client.SetDebug(isDebug);
    client.Init(devKey(), appID(), listener);
    client.Start();
    LogDebug("StartSDK " + appID());
}

Routine AppsFlyerHelper::RequestAuthorization() {
    Log::Info("[AppsFlyer] RequestAuthorization...");
    co_await WaitSeconds{0.1f};
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
    LogDebug("onConversionDataSuccess " + conversionData);
    StartAdRevenue();
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
    Log::Error("[AppsFlyer] onConversionDataFail: {}", error);
    StartAdRevenue();
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
    LogDebug("onAppOpenAttribution " + attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
    Log::Error("[AppsFlyer] onAppOpenAttributionFailure: {}", error);
}

void AppsFlyerHelper::StartAdRevenue() {
    // Conversion callbacks can arrive more than once; the exchange sets the flag and lets only the
    // first through.
    if (std::exchange(isAppsFlyerAdRevenueStarted, true))
        return;
    Service<AttributionClient>().StartAdRevenue(isDebug);
    Log::Info("[AppsFlyer] AppsFlyerAdRevenue Start");
}

void AppsFlyerHelper::LogDebug(const std::string& text) const {
    if (isDebug)
        Log::Info("[AppsFlyer] {}", text);
}
