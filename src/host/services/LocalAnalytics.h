#pragma once

#include "platform/services/AnalyticsClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/MessagingClient.h"

namespace host {

/// Writes to the event log, also while offline, as a real client stores events for later.
class LocalAnalytics : public AnalyticsClient {
public:
    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override;
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void LogEvent(const std::string& name, const ServiceValues& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    bool m_collecting = false;
};

class LocalCrashReporter : public CrashReporter {
public:
    void LogException(const std::exception& exception) override;
};

/// Grants the permission and hands out a token. No message ever comes.
class LocalMessaging : public MessagingClient {
public:
    void RequestPermission(TaskCallback done) override;
};

} // namespace host
