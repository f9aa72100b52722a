#pragma once

#include <filesystem>
#include <string_view>

/// Writes `bytes` over the start of `file`, which is created when missing and never shortened. The
/// new content is put in place whole (PlaceFile), so a kill, a power cut or a full disk leaves
/// either the old content or the new. Throws std::system_error.
void RewriteFileStart(const std::filesystem::path& file, std::string_view bytes);

/// The first of FILE.damaged-1, FILE.damaged-2 and so on that does not exist yet.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);

/// Moves what stands at `file` and is no file of ours, such as a folder or a FIFO, to that name,
/// and says so in the log. Throws std::system_error.
void SetAsideNoFile(const std::filesystem::path& file);

/// Copies `file` to that name, whole (PlaceFile). Throws std::system_error.
void KeepDamagedCopy(const std::filesystem::path& file);
