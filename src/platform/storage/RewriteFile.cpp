#include "platform/storage/RewriteFile.h"

#include "platform/core/Log.h"
#include "platform/storage/PlaceFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void RewriteFileStart(const fs::path& file, std::string_view bytes) {
    std::string content(bytes);
    // What lies past the new bytes stays, as a rewrite in place would leave it.
    if (fs::is_regular_file(file)) {
        errno = 0;
        std::ifstream old(file, std::ios::binary);
        if (!old || !old.seekg(static_cast<std::streamoff>(bytes.size())))
            throw std::system_error(errno ? errno : EIO, std::generic_category(),
                                    "cannot read " + file.string());
        content.append(std::istreambuf_iterator<char>(old), {});
    }
    PlaceFile::Bytes(file, content);
}

fs::path FreeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number)
        // A dangling link that an earlier damage left there counts as taken.
        if (fs::path name = file.string() + ".damaged-" + std::to_string(number);
            !fs::exists(fs::symlink_status(name)))
            return name;
}

void SetAsideNoFile(const fs::path& file) {
    const fs::path aside = FreeDamagedName(file);
    fs::rename(file, aside);
    Log::Warning("{} is not a file; it is kept as {}", file.string(), aside.string());
}

void KeepDamagedCopy(const fs::path& file) {
    PlaceFile::Copy(file, FreeDamagedName(file));
}
