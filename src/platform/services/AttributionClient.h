#pragma once

#include "platform/services/ServiceValue.h"

#include <functional>
#include <optional>

/// Tells where an install came from, and takes the ad revenue that it earns.
class AttributionClient {
public:
    enum class MediationNetwork { IronSource, GoogleAdMob };

    /// Each receives a JSON payload or an error text, on the main thread.
    struct ConversionListener {
        std::function<void(const std::string&)> onConversionDataSuccess;
        std::function<void(const std::string&)> onConversionDataFail;
        std::function<void(const std::string&)> onAppOpenAttribution;
        std::function<void(const std::string&)> onAppOpenAttributionFailure;
    };

    virtual ~AttributionClient() = default;

    virtual void SetDebug(bool debug) = 0;
    /// Holds data back until the player has answered the system's tracking question, if it has one.
    virtual void WaitForTrackingAuthorization(int timeOutSeconds) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId,
                      std::optional<ConversionListener> listener) = 0;
    virtual void Start() = 0;
    virtual std::string InstallId() const = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;

    /// Revenue reported before this is dropped.
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void LogAdRevenue(const std::string& source, MediationNetwork mediation, double revenue,
                              const std::string& currency, const ServiceValues& extras) = 0;
};
