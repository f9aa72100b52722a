#pragma once

#include "platform/core/Content.h"

#include <filesystem>
#include <functional>
#include <string_view>

/// What every bake program needs: its two folders, file writing and a way to use all the cores.
namespace bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path assets;
};

/// The whole `main` of a program that is run as `bake_NAME CONTENT_DIR ASSETS_DIR`. An error is
/// printed as one line and gives a non-zero exit code.
int Run(int argc, char** argv, const std::function<void(const Folders&)>& bake);

/// Creates the folder when it is missing. Throws ContentError.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files of a folder that have the extension (".json"), sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             const std::string& extension);

/// Calls `job` with 0 to `count` - 1 on several threads, and rethrows the error of any that fails.
void InParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace bake
