/*
 * Moves records between memory and their save files. `Write` first clears away whatever is no
 * save, then keeps a copy of an unreadable one, and only then overwrites it. `Read` fills the
 * given record and tells whether it got one. Both turn exceptions into log lines, and `Write` also
 * reports to `SaveHealth` and to the caller's callback.
 */
#include "Base/save/FileData.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/RewriteFile.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/nrbf/Nrbf.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

/// No more of a file is read. A real save takes a few kilobytes.
constexpr uintmax_t kMaxBytes = 8 << 20;

fs::path PathOf(const std::string& fileName) {
    return Engine::Current().Config().dataDir / (fileName + ".gd");
}

// Reads at most `kMaxBytes`. The result tells whether the data had a root object; damaged data
// throws instead.
bool ReadGraph(const fs::path& file, const RecordView& record) {
    std::string bytes(std::min(fs::file_size(file), kMaxBytes), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot be read");
    return Nrbf::Read(bytes, record);
}

/// A folder, a FIFO or a device in the file's place can be neither read nor replaced by a copy,
/// so it is moved aside for the next save to start afresh. So is a file larger than any save,
/// which each save would otherwise copy whole, since a rewrite never shortens the file.
void SetAsideIfNoSave(const fs::path& file) {
    const bool isFile = fs::is_regular_file(file);
    if (isFile && fs::file_size(file) <= kMaxBytes)
        return;
    const fs::path aside = FreeDamagedName(file);
    fs::rename(file, aside);
    Log::Warning("[FileData] {}: {}; it is kept as {}", file.string(),
                 isFile ? "is larger than any save" : "is not a file", aside.string());
}

// Decodes into `scratch` so that old values cannot overwrite the data about to be saved. Only a
// format error leads to a copy; a failure to read the file passes through and ends the save before
// the old file is touched.
void KeepIfUnreadable(const fs::path& file, const RecordView& scratch) {
    try {
        ReadGraph(file, scratch);
    } catch (const Nrbf::Error&) {
        KeepDamagedCopy(file);
    }
}

void Report(const fs::path& file, const std::exception& failure) {
    Log::Error("[FileData] {}: {}", file.string(), failure.what());
}

// Failures of the file system carry a system error code; others, such as a format error, count as
// code 0.
SaveHealth::Trouble TroubleOf(const std::exception& failure) {
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    return SaveHealth::TroubleOf(system ? system->code().value() : 0);
}

} // namespace

void FileData::Write(const std::string& fileName, const RecordView& data, const RecordView& scratch,
                     const ErrorCallback& error, bool debugLog) {
    const fs::path file = PathOf(fileName);
    try {
        if (fs::exists(file))
            SetAsideIfNoSave(file);
        // Asked again because the step before may have moved the file away.
        const bool existed = fs::exists(file);
        if (existed)
            KeepIfUnreadable(file, scratch);
        // The data is encoded in full before the rewrite starts, so a failure in encoding leaves
        // the old file alone.
        RewriteFileStart(file, Nrbf::Write(data));
        SaveHealth::Report(file.string(), SaveHealth::Trouble::None);
        if (debugLog)
            Log::Info("[FileData] Save Done: {}{}\n{}", fileName,
                      existed ? " " + Calendar::Now().ToText() : "", file.string());
    } catch (const std::exception& failure) {
        Report(file, failure);
        SaveHealth::Report(file.string(), TroubleOf(failure));
        if (error)
            error(failure);
    }
}

// A missing file is a normal result and is logged only on request, while a failure is always
// logged. After false, `data` should not be used; `Load` drops it.
bool FileData::Read(const std::string& fileName, const RecordView& data, bool debugLog) {
    const fs::path file = PathOf(fileName);
    try {
        if (!fs::exists(file)) {
            if (debugLog)
                Log::Warning("[LoadData] Error {} NOT found", fileName);
            return false;
        }
        if (!fs::is_regular_file(file))
            throw std::runtime_error("is not a file");
        const bool hasRoot = ReadGraph(file, data);
        if (debugLog)
            Log::Info("[LoadData] Done: {}", fileName);
        return hasRoot;
    } catch (const std::exception& failure) {
        Report(file, failure);
        return false;
    }
}

void FileData::Delete(const std::string& fileName) {
    const fs::path file = PathOf(fileName);
    try {
        // Removing a file that does not exist is no error, so deleting twice is harmless.
        fs::remove(file);
    } catch (const fs::filesystem_error& failure) {
        Report(file, failure);
    }
}
