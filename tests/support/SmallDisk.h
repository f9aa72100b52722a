#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

/// A file system of its own over `folder`, hiding what was there, that really runs out of bytes
/// or inodes, as a size limit does not. Mounting it takes root; `Mounted()` is false where that is
/// refused.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, int kilobytes, int inodes = 64)
        : m_folder(std::move(folder)) {
        const std::string options =
            "size=" + std::to_string(kilobytes) + "k,nr_inodes=" + std::to_string(inodes);
        m_mounted = mount("tmpfs", m_folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    /// Detached, so that a file still open there does not keep it.
    ~SmallDisk() {
        if (m_mounted)
            umount2(m_folder.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return m_mounted; }

    /// Fills it up to `bytes` short of full, in whole pages.
    void Fill(long bytes) {
        struct statvfs disk {};
        statvfs(m_folder.c_str(), &disk);
        const long free = static_cast<long>(disk.f_bavail * disk.f_frsize);
        std::ofstream(m_folder / "fill", std::ios::binary)
            << std::string(std::max(0L, free - bytes) / 4096 * 4096, 'f');
    }

    /// Takes every inode that is left.
    void FillInodes() {
        for (int i = 0;; ++i) {
            const int file = open((m_folder / ("inode-" + std::to_string(i))).c_str(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (file < 0)
                return;
            close(file);
        }
    }

    /// Frees what `Fill` and `FillInodes` took.
    void MakeRoom() {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (const std::string name = entry.path().filename();
                name == "fill" || name.starts_with("inode-"))
                std::filesystem::remove(entry.path());
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};
