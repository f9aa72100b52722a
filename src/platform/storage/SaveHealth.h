#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Whether the game's progress reaches the disk. Every store reports each of its writes here, so
/// that the game can tell the player while they fail.
namespace SaveHealth {

enum class Trouble {
    None,
    Full,       ///< No room: the disk is full, or the game has used all that it may.
    Unwritable, ///< Any other failure, such as a file that may not be written.
};

/// After each write of `store` (a file name): `None` when it was written.
void Report(const std::string& store, Trouble trouble);
/// For a store that is written only now and then: `retry` runs once, at the next write of any
/// store that works, so that it catches up as soon as there is room again. An empty `retry` takes
/// back the one before.
void RetryLater(const std::string& store, std::function<void()> retry);
/// From the errno of a failed write.
Trouble TroubleOf(int systemError);
/// The same for a write of `file`, which counts as `Full` whatever its errno when the disk that
/// holds it has no room left, since a write cut short there comes back as an I/O error.
Trouble TroubleOf(int systemError, const std::filesystem::path& file);
/// Whether the disk that holds `file` is all but out of bytes, or out of inodes.
bool OutOfRoom(const std::filesystem::path& file);

/// The trouble of the stores whose last write failed, `Full` before `Unwritable`.
Trouble Current();
/// Writes that have failed in this run, so that a notice need not repeat itself on each one.
int FailedWrites();

} // namespace SaveHealth
