#pragma once

#include "platform/storage/Record.h"

#include <exception>

/// Keeps one record, with all that it holds, in the MS-NRBF file NAME.gd in the data folder.
/// Failures are logged and never thrown.
class FileData {
public:
    using ErrorCallback = std::function<void(const std::exception&)>;

    /// A failed save leaves the old file whole. An unreadable old file is copied aside first.
    template <Record T>
    static void Save(const std::string& fileName, T& data, const ErrorCallback& error = {},
                     bool debugLog = false) {
        T scratch;
        Write(fileName, RecordView::Of(data), RecordView::Of(scratch), error, debugLog);
    }

    /// Null when there is no file, or it cannot be read as a `T`.
    template <Record T>
    static std::shared_ptr<T> Load(const std::string& fileName, bool debugLog = false) {
        auto data = std::make_shared<T>();
        return Read(fileName, RecordView::Of(*data), debugLog) ? data : nullptr;
    }

    static void Delete(const std::string& fileName);

private:
    /// The old file is tried out on `scratch`.
    static void Write(const std::string& fileName, const RecordView& data,
                      const RecordView& scratch, const ErrorCallback& error, bool debugLog);
    static bool Read(const std::string& fileName, const RecordView& data, bool debugLog);
};
