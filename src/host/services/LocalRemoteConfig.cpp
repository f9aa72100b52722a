/*
 * Keeps two sets of values: the fetched ones, and the active ones that Values returns. Fetch
 * replaces the first set from the file, and Activate copies it over the second, so an edit to the
 * file shows after both have run. SetDefaults writes straight into the active set.
 */
#include "host/services/LocalRemoteConfig.h"

#include "host/services/ServiceClock.h"
#include "host/services/ServiceConditions.h"
#include "host/services/SideFile.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

/// Ends an operation that needs no connection.
void CompleteSoon(TaskCallback done) {
    Service<ServiceClock>().After(0, std::bind_front(std::move(done), ServiceTask{}));
}

} // namespace

void LocalRemoteConfig::SetDefaults(const ServiceValues& defaults, TaskCallback done) {
    // Replaces an active value of the same key, so defaults belong before Activate.
    for (const auto& [key, value] : defaults)
        m_values[key] = {ValueText(value)};
    CompleteSoon(std::move(done));
}

void LocalRemoteConfig::Fetch(int, TaskCallback done) {
    // Until the answer arrives, LastFetch gives an empty record instead of the previous result.
    m_lastFetch = {};
    Conditions().remoteConfig.Answer([this, done](const MaybeError& refusal) {
        // The file is read when the answer falls due, not when it is asked for, and not at all
        // after a refusal.
        const MaybeError error = refusal ? refusal : ReadFile();
        m_lastFetch = {.status = error ? FetchStatus::Failure : FetchStatus::Success,
                       .reason = error ? FailureReason::Error : FailureReason::Invalid,
                       .fetchTime = Calendar::Now().ToText()};
        done(ServiceTask::Ended(error));
    });
}

MaybeError LocalRemoteConfig::ReadFile() {
    try {
        // Filled aside and moved in at the end, so one bad entry leaves the previous fetch whole.
        std::map<std::string, ConfigValue> fetched;
        if (const std::optional<std::string> text = ReadSideFile(m_file)) {
            for (const auto& [key, value] : Content::Parse(*text, m_file.string()).Members()) {
                if (!value.Exists() || value.Json().is_null() || value.Json().is_structured())
                    value.Fail("must be a text, a number, true or false");
                // Texts lose their quotes and the rest keeps its JSON form: "fast" becomes fast,
                // 2.5 stays 2.5 and true stays true.
                fetched[key] = {value.Json().is_string() ? value.String() : value.Json().dump()};
            }
        }
        m_fetched = std::move(fetched);
        return std::nullopt;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return ServiceError(error.what());
    }
}

void LocalRemoteConfig::Activate(TaskCallback done) {
    // Nothing is removed, so a key that has left the file keeps its last active value.
    for (const auto& [key, value] : m_fetched)
        m_values[key] = value;
    CompleteSoon(std::move(done));
}

} // namespace host
