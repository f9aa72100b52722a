#pragma once

#include "platform/services/ServiceTask.h"
#include "platform/services/ServiceValue.h"

#include <map>

/// One remote setting. It travels as text; a conversion that does not fit throws ServiceError.
struct ConfigValue {
    std::string text;

    int64_t LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
};

/// Settings that can be changed after release. Every callback runs on the main thread.
class RemoteConfigClient {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason reason = FailureReason::Invalid;
        std::string fetchTime;
        std::string throttledEndTime;
    };

    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(const ServiceValues& defaults, TaskCallback done) = 0;
    /// Values fetched less than `cacheHours` ago may be reused. The outcome is in `LastFetch`.
    virtual void Fetch(int cacheHours, TaskCallback done) = 0;
    /// Puts the fetched values in use.
    virtual void Activate(TaskCallback done) = 0;

    virtual FetchInfo LastFetch() const = 0;
    /// The defaults, overlaid with the activated values.
    virtual const std::map<std::string, ConfigValue>& Values() const = 0;
};
