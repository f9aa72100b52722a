/*
 * Fills in missing folders, then builds the data folder and the engine from the completed
 * configuration, and installs the local services last, once there is an engine to take them. A
 * missing assets folder throws before either is built.
 */
#include "host/GameRun.h"

#include "platform/core/Content.h"

#include <malloc.h>

namespace fs = std::filesystem;

namespace host {
namespace {

EngineConfig WithFolders(EngineConfig config) {
    if (config.dataDir.empty())
        config.dataDir = DataFolder::DefaultPath();
    // A program at /opt/game/run looks in /opt/game/assets, whatever the working directory is.
    if (config.assetsDir.empty())
        config.assetsDir = fs::read_symlink("/proc/self/exe").replace_filename("assets");
    if (!fs::is_directory(config.assetsDir))
        throw ContentError(config.assetsDir.string() + ": the assets folder is missing");
    return config;
}

/// Left to itself the allocator soon keeps the room of decoded pictures and files for good.
void ReturnLargeBlocksWhenFreed() {
    constexpr int kMegabyte = 1 << 20;
    // Blocks from this size up get their own mapping, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);
}

} // namespace

GameRun::GameRun(EngineConfig config, LocalServiceOptions services)
    : m_config(WithFolders(std::move(config))), m_dataFolder(m_config.dataDir), m_engine(m_config) {
    ReturnLargeBlocksWhenFreed();
    InstallLocalServices(m_engine, std::move(services));
}

void GameRun::ThrowIfFailed() const {
    if (!m_engine.Failure().empty())
        throw std::runtime_error(m_engine.Failure());
}

} // namespace host
