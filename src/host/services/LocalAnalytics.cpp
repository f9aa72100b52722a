/*
 * Stands in for analytics, crash reporting and messaging, with outcomes that follow the service
 * conditions. Events, user properties and exceptions end up as lines in the shared EventLog; the
 * first two are dropped until collection is enabled.
 */
#include "host/services/LocalAnalytics.h"

#include "host/services/EventLog.h"
#include "host/services/ServiceConditions.h"
#include "platform/scene/Engine.h"

namespace host {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(Dependencies)> done) {
    const bool broken = Conditions().analytics.behaviour == Behaviour::Failure;
    // The error itself is ignored; the behaviour at the time of the call decides.
    Conditions().analytics.Answer([done, broken](const MaybeError&) {
        done(broken ? Dependencies::UnavailableOther : Dependencies::Available);
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const ServiceValues& parameters) {
    if (m_collecting)
        Service<EventLog>().Append("event", name, parameters);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (m_collecting)
        Service<EventLog>().Append("user_property", name, {{"value", value}});
}

// Failure throws to the caller and Silence drops the report; under other behaviours it is logged.
void LocalCrashReporter::LogException(const std::exception& exception) {
    const Behaviour behaviour = Conditions().crashReports.behaviour;
    if (behaviour == Behaviour::Failure)
        throw *Conditions().crashReports.Error();
    if (behaviour != Behaviour::Silence)
        Service<EventLog>().Append("crash_report", "exception", {{"message", exception.what()}});
}

void LocalMessaging::RequestPermission(TaskCallback done) {
    Conditions().messaging.Answer([this, done](const MaybeError& error) {
        // The result comes before the token, so a token handler set inside `done` is still called.
        done(ServiceTask::Ended(error));
        if (!error && onTokenReceived)
            onTokenReceived("local-push-" + Service<Device>().UniqueIdentifier());
    });
}

} // namespace host
