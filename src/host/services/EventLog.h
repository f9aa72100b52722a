#pragma once

#include "platform/services/ServiceValue.h"

#include <filesystem>

namespace host {

/// Where the local services put what real ones would upload, one JSON object to a line:
///
///     {"time":"2026-01-31T09:00:00","type":"event","name":"x_custom","values":{"skin":3}}
///
/// A full file becomes FILE.1, in place of the one before it.
class EventLog {
public:
    static constexpr uintmax_t kMaxBytes = 1 << 20;

    explicit EventLog(std::filesystem::path file, uintmax_t maxBytes = kMaxBytes)
        : m_file(std::move(file)), m_maxBytes(maxBytes) {}

    /// A line that cannot be written is lost, and so is every line while the file is anything but a
    /// regular file; only the first loss is logged.
    void Append(const std::string& type, const std::string& name, const ServiceValues& values = {});

private:
    void MakeRoom(size_t bytes);

    std::filesystem::path m_file;
    uintmax_t m_maxBytes;
    bool m_failed = false;
};

} // namespace host
