/*
 * Sends the revenue of one ad impression to analytics, to the attribution service and to the log.
 * Send has Read turn the raw value into member fields first, and the later steps take their
 * figures from those fields, so Read must come before them.
 */
#include "ads/ImpressionReport.h"

#include "Base/utilities/StringExtend.h"
#include "ads/AdsManager.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdFormats.h"
#include "platform/services/AnalyticsClient.h"

#include <fmt/format.h>

namespace Base::Ads {

namespace {

constexpr int kMaxTextLength = 40;
constexpr double kMicrosPerUnit = 1e6;

// AdMob impressions go out under one name chosen by platform, other networks' under two. On a
// platform that is neither Apple nor Android the list is empty and no AdMob event is sent.
std::vector<const char*> ImpressionEvents(AdMediation mediation) {
    if (mediation != AdMediation::ADMOB)
        return {AnalyticsClient::kEventAdImpression, "paid_ad_impression"};
    if (Service<Device>().IsApple())
        return {"ad_impression_ios"};
    if (Service<Device>().Platform() == DevicePlatform::Android)
        return {"ad_impression_android"};
    return {};
}

} // namespace

void ImpressionReport::Send(AdMediation mediation, const std::string& placement,
                            const std::optional<AdValue>& data, const std::string& adUnitId) {
    Read(placement, data, adUnitId);
    // Only the analytics events wait for Firebase; attribution and the log get the revenue either
    // way.
    if (FirebaseManager::AnalyticStatus() == FirebaseStatus::Initialized)
        SendToAnalytics(mediation);
    Service<AttributionClient>().LogAdRevenue(
        ad_network, networkType, revenue, currency,
        {{"country", country}, {"ad_unit", ad_unit_name}, {"ad_type", ad_format}});
    // Six decimals show a single micro, the smallest amount that can arrive: 2500 micros print as
    // 0.002500, with the decimal sign of the given culture.
    AdsManager::Log(fmt::format(culture, "--------> ad_impression {} {:.6Lf} {} {} {} {} {}",
                                NameOf(mediation), revenue, currency, ad_network, ad_unit_name,
                                ad_format, placement));
}

void ImpressionReport::Read(const std::string& placement, const std::optional<AdValue>& data,
                            const std::string& adUnitId) {
    // Missing data does not stop the report: it goes on with empty names and a revenue of 0.
    // Currency and network type are left as they were.
    if (!data) {
        AdsManager::LogWarning("LogImpressionData: data NULL");
        ad_network = ad_unit_name = ad_format = "";
        revenue = 0;
        return;
    }
    // Micros are millionths of the currency unit, so 1234500 becomes 1.2345.
    revenue = static_cast<double>(data->micros) / kMicrosPerUnit;
    currency = data->currencyCode;
    ad_network = "googleadmob";
    ad_unit_name = Strings::Left(adUnitId, kMaxTextLength);
    // The placement is what goes out as the ad format, cut to the same length limit as the unit
    // id.
    ad_format = Strings::Left(placement, kMaxTextLength);
    networkType = AttributionClient::MediationNetwork::GoogleAdMob;
}

void ImpressionReport::SendToAnalytics(AdMediation mediation) {
    using StringExtend::RegexToId;
    // The names pass through RegexToId, while the revenue stays a number and currency and country
    // go unchanged. The same parameters serve every event in the loop.
    firebaseParameter = {{AnalyticsClient::kParameterAdPlatform, RegexToId(NameOf(mediation))},
                         {AnalyticsClient::kParameterAdSource, RegexToId(ad_network)},
                         {AnalyticsClient::kParameterAdUnitName, RegexToId(ad_unit_name)},
                         {AnalyticsClient::kParameterAdFormat, RegexToId(ad_format)},
                         {AnalyticsClient::kParameterValue, revenue},
                         {AnalyticsClient::kParameterCurrency, currency},
                         {"country", country},
                         {"lifetime_revenue", lifetime_revenue}};
    for (const char* event : ImpressionEvents(mediation))
        Service<AnalyticsClient>().LogEvent(event, firebaseParameter);
}

} // namespace Base::Ads
