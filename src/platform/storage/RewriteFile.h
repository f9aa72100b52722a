#pragma once

#include <filesystem>
#include <string_view>

/// Writes `bytes` over the start of `file`, which is created when missing and never shortened. The
/// work is done on a synced copy that then takes the file's place, so a crash or a full disk leaves
/// either the old content or the new. Throws std::system_error.
void RewriteFileStart(const std::filesystem::path& file, std::string_view bytes);

/// Copies `file` to the first free name of FILE.damaged-1, FILE.damaged-2 and so on.
/// Throws std::system_error.
void KeepDamagedCopy(const std::filesystem::path& file);
