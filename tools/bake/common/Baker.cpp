/*
 * Gives the bake programs a common way to start, report errors, handle files and spread work over
 * threads.
 */
#include "bake/common/Baker.h"

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace bake {

int Run(int argc, char** argv, const std::function<void(const Folders&)>& bake) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    if (argc != 3) {
        fmt::print(stderr, "usage: {} CONTENT_DIR ASSETS_DIR\n", name);
        return 2;
    }
    try {
        bake({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", name, error.what());
        return 1;
    }
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    // One check covers all the steps. If the folder could not be made, the stream fails to open
    // and stays failed, and closing first flushes the buffer, so that a late write error shows up
    // too.
    if (!stream)
        throw ContentError(file.string() + ": cannot be written");
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             const std::string& extension) {
    if (!std::filesystem::is_directory(folder))
        throw ContentError(folder.string() + ": no such folder");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    // A directory is listed in no particular order, so sorting keeps the result the same from run
    // to run.
    std::ranges::sort(files);
    return files;
}

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so `job` runs at the same time for different indices and
        // has to allow for that. A job that throws ends its own worker, while the others carry on
        // with the remaining indices.
        for (size_t index = next++; index < count; index = next++)
            job(index);
    };
    std::vector<std::future<void>> workers;
    // The number of cores may be reported as 0 when it is unknown.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.push_back(std::async(std::launch::async, work));
    for (auto& worker : workers)
        worker.get();
}

} // namespace bake
