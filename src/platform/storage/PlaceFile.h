#pragma once

#include <filesystem>
#include <string_view>

/// Puts a file in place whole. It is made under its draft name beside its place, with its final
/// mode, synced, renamed over what stood there, and the folder is synced after the rename. A kill
/// or a power cut at any step leaves either what was there or the new file whole, and at most a
/// draft, which is never read and which the next placement of the same file clears. Each function
/// throws std::system_error, with ENOSPC when the disk ran out of room, and removes its draft when
/// it fails.
namespace PlaceFile {

/// FILE.new: the name under which `file` is made.
std::filesystem::path DraftOf(const std::filesystem::path& file);

/// Clears the draft name of `file` and gives it. A file that a kill left there is removed; anything
/// else there, such as a folder, a FIFO or a link, is none of ours and is set aside.
std::filesystem::path ClearDraft(const std::filesystem::path& file);

/// `bytes` as the whole of `file`. It keeps the mode of the file it replaces; a new one gets that
/// of any new file (0666 less the umask).
void Bytes(const std::filesystem::path& file, std::string_view bytes);

/// A copy of `source`, with its mode, as `file`.
void Copy(const std::filesystem::path& source, const std::filesystem::path& file);

/// For a draft that another writer made, such as SQLite: syncs `draft`, which is `file`'s, and
/// renames it into place.
void Draft(const std::filesystem::path& draft, const std::filesystem::path& file);

} // namespace PlaceFile
