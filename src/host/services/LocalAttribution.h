#pragma once

#include "platform/services/AttributionClient.h"

namespace host {

/// Calls every install organic, and writes to the event log. Keys and tokens are not written.
class LocalAttribution : public AttributionClient {
public:
    void SetDebug(bool) override {}
    void WaitForTrackingAuthorization(int) override {}
    void Init(const std::string& devKey, const std::string& appId,
              std::optional<ConversionListener> listener) override;
    void Start() override;
    std::string InstallId() const override;
    void SetUninstallToken(const std::string& pushToken) override;

    void StartAdRevenue(bool) override { m_takesRevenue = true; }
    void LogAdRevenue(const std::string& source, MediationNetwork mediation, double revenue,
                      const std::string& currency, const ServiceValues& extras) override;

private:
    std::optional<ConversionListener> m_listener;
    bool m_takesRevenue = false;
};

} // namespace host
