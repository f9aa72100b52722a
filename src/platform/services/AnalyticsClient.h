#pragma once

#include "platform/services/ServiceValue.h"

#include <functional>

/// Collects events and user properties.
class AnalyticsClient {
public:
    enum class Dependencies { Available, UnavailableOther };

    // The events and parameters that the service itself understands.
    static constexpr auto kEventAdImpression = "ad_impression";
    static constexpr auto kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr auto kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr auto kEventLevelStart = "level_start";
    static constexpr auto kEventLevelEnd = "level_end";
    static constexpr auto kEventLevelUp = "level_up";
    static constexpr auto kEventTutorialBegin = "tutorial_begin";
    static constexpr auto kEventTutorialComplete = "tutorial_complete";
    static constexpr auto kParameterAdFormat = "ad_format";
    static constexpr auto kParameterAdPlatform = "ad_platform";
    static constexpr auto kParameterAdSource = "ad_source";
    static constexpr auto kParameterAdUnitName = "ad_unit_name";
    static constexpr auto kParameterCurrency = "currency";
    static constexpr auto kParameterLevel = "level";
    static constexpr auto kParameterLevelName = "level_name";
    static constexpr auto kParameterSuccess = "success";
    static constexpr auto kParameterValue = "value";
    static constexpr auto kParameterVirtualCurrencyName = "virtual_currency_name";

    virtual ~AnalyticsClient() = default;

    /// Whether this device can run analytics, remote configuration, messaging and crash reports.
    /// `done` may run on any thread.
    virtual void CheckAndFixDependencies(std::function<void(Dependencies)> done) = 0;

    /// Nothing is collected until this is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const ServiceValues& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};
