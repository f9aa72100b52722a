#include "host/services/SideFile.h"

#include "platform/core/Descriptor.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& problem) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

[[noreturn]] void RefuseTooLarge(const std::filesystem::path& file, uintmax_t maxBytes) {
    constexpr uintmax_t kMegabyte = 1 << 20;
    Refuse(file, maxBytes % kMegabyte == 0
                     ? fmt::format("is larger than {} MB", maxBytes / kMegabyte)
                     : fmt::format("is larger than {} bytes", maxBytes));
}

[[noreturn]] void RefuseUnreadable(const std::filesystem::path& file) {
    Refuse(file, fmt::format("cannot be read: {}", std::strerror(errno)));
}

} // namespace

std::optional<std::string> ReadSideFile(const std::filesystem::path& file, uintmax_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened && errno == ENOENT)
        return std::nullopt;
    if (!opened)
        RefuseUnreadable(file);
    // Asked of the open file, so that nothing can take its place in between.
    struct stat status {};
    if (fstat(opened.get(), &status) != 0)
        RefuseUnreadable(file);
    if (!S_ISREG(status.st_mode))
        Refuse(file, "is not a regular file");
    if (static_cast<uintmax_t>(status.st_size) > maxBytes)
        RefuseTooLarge(file, maxBytes);

    // The cap holds again while reading, for a file that grows after it was measured.
    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t count = read(opened.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            RefuseUnreadable(file);
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
        if (bytes.size() > maxBytes)
            RefuseTooLarge(file, maxBytes);
    }
}

} // namespace host
