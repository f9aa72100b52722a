#include "host/services/EventLog.h"

#include "platform/core/Log.h"
#include "platform/scene/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace host {

void EventLog::Append(const std::string& type, const std::string& name,
                      const ServiceValues& values) {
    using Json = nlohmann::ordered_json;
    Json entry{{"time", Calendar::Now().ToText()},
               {"type", type},
               {"name", name},
               {"values", Json::object()}};
    for (const auto& named : values)
        std::visit([&](const auto& value) { entry["values"][named.first] = value; }, named.second);
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    MakeRoom(line.size());
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    if (!(out << line << std::flush) && !std::exchange(m_failed, true))
        Log::Error("{}: cannot be written, so events are being dropped", m_file.string());
}

void EventLog::MakeRoom(size_t bytes) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(m_file, error);
    if (!error && size + bytes > m_maxBytes)
        std::filesystem::rename(m_file, m_file.string() + ".1", error);
}

} // namespace host
