#pragma once

#include "ads/AdTypes.h"
#include "platform/services/AttributionClient.h"

#include <locale>
#include <optional>

struct AdValue;

namespace Base::Ads {

/// Tells analytics and attribution what each impression earned. The currency and the network type
/// carry over to an impression that names none.
class ImpressionReport {
public:
    void Send(AdMediation mediation, const std::string& placement,
              const std::optional<AdValue>& data, const std::string& adUnitId);

private:
    void Read(const std::string& placement, const std::optional<AdValue>& data,
              const std::string& adUnitId);
    void SendToAnalytics(AdMediation mediation);

    std::string ad_network;
    double revenue = 0;
    std::string ad_unit_name;
    std::string ad_format;
    std::string country; ///< No network of ours reports this, nor the lifetime revenue.
    double lifetime_revenue = 0;
    std::string currency = "USD";
    std::locale culture = std::locale::classic(); ///< Of the revenue in the log.
    ServiceValues firebaseParameter;
    AttributionClient::MediationNetwork networkType =
        AttributionClient::MediationNetwork::IronSource;
};

} // namespace Base::Ads
