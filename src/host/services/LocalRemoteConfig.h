#pragma once

#include "platform/services/RemoteConfigClient.h"

#include <filesystem>

namespace host {

/// Fetches from a JSON object of texts, numbers and flags. A missing file holds no values; a
/// malformed one, or one that `ReadSideFile` refuses, fails the fetch as a whole.
class LocalRemoteConfig : public RemoteConfigClient {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : m_file(std::move(file)) {}

    void SetDefaults(const ServiceValues& defaults, TaskCallback done) override;
    void Fetch(int cacheHours, TaskCallback done) override;
    void Activate(TaskCallback done) override;
    FetchInfo LastFetch() const override { return m_lastFetch; }
    const std::map<std::string, ConfigValue>& Values() const override { return m_values; }

private:
    MaybeError ReadFile();

    std::filesystem::path m_file;
    FetchInfo m_lastFetch;
    std::map<std::string, ConfigValue> m_fetched;
    std::map<std::string, ConfigValue> m_values;
};

} // namespace host
