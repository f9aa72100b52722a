#include "host/services/EventLog.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace host {
namespace {

[[noreturn]] void ThrowUnwritable(int error) {
    throw std::runtime_error(std::string("cannot be written: ") + std::strerror(error));
}

/// Adds `line` at the end of `file`, which is created when missing. Throws a std::runtime_error
/// that says why not.
void AppendLine(const std::filesystem::path& file, const std::string& line) {
    // Without O_NONBLOCK, opening a pipe would hold the game until something reads from it.
    const Descriptor out(open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    const int openError = errno;
    struct stat status {};
    const bool known = out ? fstat(out.get(), &status) == 0 : stat(file.c_str(), &status) == 0;
    if (known && !S_ISREG(status.st_mode))
        throw std::runtime_error("is not a regular file");
    if (!out || !known)
        ThrowUnwritable(out ? errno : openError);
    for (size_t written = 0; written < line.size();) {
        const ssize_t count = write(out.get(), line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            ThrowUnwritable(errno);
        written += static_cast<size_t>(count);
    }
}

} // namespace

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

    try {
        MakeRoom(line.size());
        AppendLine(m_file, line);
    } catch (const std::exception& error) {
        if (!std::exchange(m_failed, true))
            Log::Error("{}: {}, so events are being dropped", m_file.string(), error.what());
    }
}

void EventLog::MakeRoom(size_t bytes) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(m_file, error);
    if (error || size + bytes <= m_maxBytes)
        return;
    // A file that cannot be moved aside stays full rather than pass its cap.
    std::filesystem::rename(m_file, m_file.string() + ".1", error);
    if (error)
        throw std::runtime_error("cannot be moved aside: " + error.message());
}

} // namespace host
