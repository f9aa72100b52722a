/*
 * Records attribution calls in the shared EventLog and reports a fixed organic conversion, or the
 * error that the conditions give. Init stores the listener that the answer to Start will use, and
 * ad revenue is ignored until StartAdRevenue has been called.
 */
#include "host/services/LocalAttribution.h"

#include "host/services/EventLog.h"
#include "host/services/ServiceConditions.h"
#include "platform/scene/Engine.h"

namespace host {

void LocalAttribution::Init(const std::string&, const std::string&,
                            std::optional<ConversionListener> listener) {
    m_listener = std::move(listener);
}

void LocalAttribution::Start() {
    Service<EventLog>().Append("attribution", "start");
    // The listener is looked up when the answer comes, so one set by Init in between is the one
    // told. Without a listener the answer is dropped.
    Conditions().attribution.Answer([this](const MaybeError& error) {
        if (m_listener && error)
            m_listener->onConversionDataFail(error->what());
        else if (m_listener)
            m_listener->onConversionDataSuccess(R"({"status":"Organic"})");
    });
}

std::string LocalAttribution::InstallId() const {
    return "local-" + Service<Device>().UniqueIdentifier();
}

void LocalAttribution::SetUninstallToken(const std::string&) {
    Service<EventLog>().Append("attribution", "uninstall_token_set");
}

void LocalAttribution::LogAdRevenue(const std::string& source, MediationNetwork mediation,
                                    double revenue, const std::string& currency,
                                    const ServiceValues& extras) {
    if (!m_takesRevenue)
        return;
    ServiceValues values{
        {"source", source},
        {"mediation", mediation == MediationNetwork::GoogleAdMob ? "googleadmob" : "ironsource"},
        {"revenue", revenue},
        {"currency", currency}};
    // The extras come last, and EventLog assigns values by name in order, so an extra called
    // "revenue" would replace the one above.
    values.insert(values.end(), extras.begin(), extras.end());
    Service<EventLog>().Append("attribution", "ad_revenue", values);
}

} // namespace host
