#pragma once

#include <filesystem>

namespace host {

/// The folder of the saves, claimed by this copy of the game for as long as the object lives.
class DataFolder {
public:
    /// The longest path, with its links followed, that leaves SQLite room for the stores' files.
    static constexpr size_t kMaxPathBytes = 512 - 32;

    /// Where the XDG rules put it.
    static std::filesystem::path DefaultPath();

    /// Creates it when it is missing. Throws when its path is too long for the stores, when it
    /// cannot be written or when another copy has it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

private:
    int m_lockFile = -1; ///< The system lets go of the lock however the process ends.
};

} // namespace host
