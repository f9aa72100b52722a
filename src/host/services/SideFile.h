#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// Enough for thousands of remote values; a side file of the data folder takes a few hundred
/// bytes, so anything larger is not one of ours.
constexpr uintmax_t kMaxSideFileBytes = 1 << 20;

/// The bytes of a file in the data folder that a tester or a tool may put there and that the game
/// only reads, such as services.json; nothing when there is no such file. Only a regular file, or a
/// link to one, of at most `maxBytes` is read. A device, a pipe or a folder in its place throws a
/// std::runtime_error that names the file, at once, without waiting for a writer.
std::optional<std::string> ReadSideFile(const std::filesystem::path& file,
                                        uintmax_t maxBytes = kMaxSideFileBytes);

} // namespace host
