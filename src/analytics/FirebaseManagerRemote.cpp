/*
 * Fetches the remote values, activates them and reads them back as typed settings.
 * DoFetchRemoteData marks the status Fetching and polls it, while FetchAsync passes the service's
 * reply to OnFetched, which activates the values and answers. Reply and timeout both end in the
 * same conclude callback, and whichever finds the status still Fetching settles it. The
 * RemoteGetValue readers share ReadRemote, which turns a missing key or a failed conversion into
 * the caller's default.
 */
#include "analytics/FirebaseManager.h"

#include "analytics/DebugMode.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/RemoteConfigClient.h"

#include <charconv>
#include <cmath>

namespace Base {

using enum FirebaseStatus;

namespace {

constexpr auto kFetchTag = "Firebase DoFetchRemoteData";
constexpr auto kValueTag = "-------> Firebase Remote: ";

// The prefix with its underscore takes 18 of the 32 characters LogEvent keeps, which leaves 14 for
// the status. Fetching goes out as dofetchremotedata_fetching.
void LogFetchEvent(FirebaseStatus status) {
    FirebaseManager::LogEvent("DoFetchRemoteData_" + NameOf(status));
}

// A pending fetch is ruled out first, as the reason is only consulted for one that has failed.
// Throttling gives TimeOut, the same status as a wait that ran out, so only the log tells the two
// apart.
FirebaseStatus ExplainFailure(const RemoteConfigClient::FetchInfo& info) {
    if (info.status == RemoteConfigClient::FetchStatus::Pending) {
        Log::Error("{} Latest Fetch call still pending.", kFetchTag);
        return Pending;
    }
    switch (info.reason) {
    case RemoteConfigClient::FailureReason::Throttled:
        Log::Error("{} LastFetchStatus.Failure: Throttled -> until {}", kFetchTag,
                   info.throttledEndTime);
        return TimeOut;
    case RemoteConfigClient::FailureReason::Error:
        Log::Error("{} LastFetchStatus.Failure:  Error -> Unknown reason", kFetchTag);
        return UnkownError;
    case RemoteConfigClient::FailureReason::Invalid: break;
    }
    Log::Error("{} LastFetchStatus.Failure: Invalid", kFetchTag);
    return UnAvailable;
}

void LogActivatedValues() {
    const auto& client = Service<RemoteConfigClient>();
    Log::Info("{} Remote data loaded and ready (last fetch time {}).", kFetchTag,
              client.LastFetch().fetchTime);
    std::string lines;
    for (const auto& [key, value] : client.Values())
        lines += "\n" + key + ": " + value.text;
    Log::Info("{}{}", kFetchTag, lines);
}

// The conversion runs inside the try, so a converter refuses a value simply by throwing: the error
// is logged and the fallback returned.
template <class T, class Convert>
T ReadRemote(const std::string& key, T fallback, Convert convert) {
    try {
        const auto& values = Service<RemoteConfigClient>().Values();
        if (const auto found = values.find(key); found != values.end())
            return convert(found->second);
        Log::Warning("{}{} NOT FOUND", kValueTag, key);
    } catch (const std::exception& error) {
        Log::Error("{}{} Exception: {}", kValueTag, key, error.what());
    }
    return fallback;
}

/// Allows blanks around it, a sign, a decimal point and an exponent, whatever the locale.
std::optional<float> ParseFloat(const std::string& text) {
    const std::string digits = Strings::Trim(text);
    const char* end = digits.data() + digits.size();
    float number = 0;
    // std::from_chars does not accept a leading plus, so it is stepped over: "+1.5" is read from
    // the 1.
    const auto [stop, error] =
        std::from_chars(digits.data() + digits.starts_with('+'), end, number);
    // Text left over, as in "2.5 s", is refused rather than cut off. The last test is needed
    // because from_chars also reads "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours,
                                           float timeOut) {
    Log::Info("{}", kFetchTag);
    // Completed means the defaults were accepted. The fetch overwrites it below, so a second call
    // ends here. The caller is answered directly, since conclude would ignore an outcome while the
    // status is not Fetching.
    if (!instance || RemoteStatus() != Completed) {
        Log::Error("{}NULL", TAG);
        status(Faulted);
        co_return;
    }

    // The first outcome stands; a late one is only reported.
    const StatusCallback conclude = [status](FirebaseStatus outcome) {
        if (RemoteStatus() == Fetching) {
            // Set before the callback runs, so a callback that reads RemoteStatus, as WriteBack
            // does through LogStatus, sees the final outcome.
            m_remoteStatus = outcome;
            status(outcome);
        }
        // Logs the status that stands, so an answer arriving after a timeout is logged as TimeOut
        // again.
        LogFetchEvent(RemoteStatus());
    };

    LogFetchEvent(Checking);
    // Must come before any call of conclude, which passes an outcome on only in this state.
    m_remoteStatus = Fetching;
    if (!IsConnected()) {
        Log::Error("{} NoInternet", kFetchTag);
        conclude(NoInternet);
        co_return;
    }

    LogFetchEvent(Fetching);
    const double started = Time::Now();
    FetchAsync(conclude, cacheExpirationHours);
    co_await WaitWhile(RemoteStatus, Fetching, timeOut);
    // Still Fetching after the wait means that nobody has answered in time.
    if (RemoteStatus() == Fetching) {
        Log::Error("{} TimeOut {:.1f}", kFetchTag, Time::Now() - started);
        conclude(TimeOut);
    }
}

void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
    // All copies share one held callback, which is emptied before it is called. If the answer
    // itself throws, the handler below calls answerOnce again and finds nothing left to call.
    const StatusCallback answerOnce =
        [held = std::make_shared<StatusCallback>(std::move(status))](FirebaseStatus outcome) {
            if (const StatusCallback answer = std::exchange(*held, {}))
                answer(outcome);
        };
    // Debug mode replaces the caller's expiry, so 12 hours become 0.
    const int hours = DebugMode::IsOn() ? 0 : cacheExpirationHours;
    Service<RemoteConfigClient>().Fetch(hours, [answerOnce](const ServiceTask& task) {
        try {
            OnFetched(task, answerOnce);
        } catch (const std::exception& error) {
            // Decides only the wording of the log line; both kinds of exception answer
            // UnkownError.
            const bool ofService = dynamic_cast<const ServiceError*>(&error);
            Log::Error("{} {}Exception: {}", kFetchTag, ofService ? "Firebase" : "", error.what());
            answerOnce(UnkownError);
        }
    });
}

void FirebaseManager::OnFetched(const ServiceTask& task, const StatusCallback& answer) {
    if (task.state == ServiceTask::State::Running) {
        LogTaskErrors(task);
        Log::Error("{} Fetch Running {}", kFetchTag,
                   task.errors.empty() ? "" : task.errors.front().what());
        answer(Faulted);
        return;
    }

    Log::Info("{} Fetch completed successfully!", kFetchTag);
    auto& client = Service<RemoteConfigClient>();
    // That the task has ended does not say how the fetch went; the client's own record decides.
    if (client.LastFetch().status != RemoteConfigClient::FetchStatus::Success) {
        answer(ExplainFailure(client.LastFetch()));
    } else if (RemoteStatus() == Fetching) {
        // Happens only while the fetch is still awaited. After a timeout the fetched values stay
        // inactive and no answer is given, so settings do not change late.
        client.Activate([answer](const ServiceTask&) {
            LogActivatedValues();
            answer(Success);
        });
    }
}

// A key that exists with an empty text gives that empty text, not the default.
std::string FirebaseManager::RemoteGetValueString(const std::string& title,
                                                  const std::string& defaultValue) {
    return ReadRemote(title, defaultValue, [&](const ConfigValue& value) {
        Log::Info("{}{} | {}", kValueTag, title, value.text);
        return value.text;
    });
}

// A value outside the int range throws, and ReadRemote turns that into the default: 3000000000
// exceeds 2147483647 and is refused. The number is logged before the test, so the log shows what
// was turned down.
int FirebaseManager::RemoteGetValueInt(const std::string& title, int defaultValue) {
    return ReadRemote(title, defaultValue, [&](const ConfigValue& value) {
        const int64_t number = value.LongValue();
        Log::Info("{}{} | {}", kValueTag, title, number);
        // Cut to 32 bits, 2^32 would read as 0 and 2^63 - 1 as -1.
        if (number < INT32_MIN || number > INT32_MAX)
            throw ServiceError(value.text + " is too large for a whole number setting");
        return static_cast<int>(number);
    });
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& title, bool defaultValue) {
    return ReadRemote(title, defaultValue, [&](const ConfigValue& value) {
        Log::Info("{}{} | {}", kValueTag, title, FlagText(value.BooleanValue()));
        return value.BooleanValue();
    });
}

float FirebaseManager::RemoteGetValueFloat(const std::string& title, float defaultValue) {
    return ReadRemote(title, defaultValue, [&](const ConfigValue& value) {
        if (const std::optional<float> number = ParseFloat(value.text)) {
            Log::Info("{}{}   {}  |  {} DoubleValue: {}", kValueTag, title, value.text, *number,
                      double{*number});
            return *number;
        }
        // Reached when ParseFloat refused the text, with the service's own conversion as second
        // try. The limit is tested first because casting a double beyond float's range is
        // undefined; 1e39 exceeds about 3.4e38 and ends as the default.
        if (std::abs(value.DoubleValue()) > std::numeric_limits<float>::max())
            throw ServiceError(value.text + " is too large");
        return static_cast<float>(value.DoubleValue());
    });
}

std::optional<std::vector<uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& title) {
    using Bytes = std::optional<std::vector<uint8_t>>;
    // The fallback is an empty optional, so a missing key can be told from an empty text, which
    // gives a vector of no bytes.
    return ReadRemote(title, Bytes(), [](const ConfigValue& value) {
        return Bytes(std::in_place, value.text.begin(), value.text.end());
    });
}

} // namespace Base
