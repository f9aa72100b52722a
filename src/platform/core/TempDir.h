/*
 * Creates a folder with a unique name and deletes it in the destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A fresh folder that is removed with all it holds.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "okandra-XXXXXX";
        // Fills in the X's in place, so afterwards `pattern` holds the real name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create " + pattern);
        m_path = pattern;
    }
    TempDir(const TempDir&) = delete;
    ~TempDir() {
        // Takes the error in place of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
