#pragma once

#include "host/DataFolder.h"
#include "host/services/LocalServices.h"
#include "platform/scene/Engine.h"

namespace host {

/// An engine on this machine, with its data folder claimed, its stores open and its services in
/// place. The game, the playtest tool and the tests all start from one. Throws when it cannot.
class GameRun {
public:
    /// Folders left empty in `config` become the usual data folder and the program's own assets.
    explicit GameRun(EngineConfig config, LocalServiceOptions services = {});

    Engine& engine() { return m_engine; }

    /// Throws the reason when the run has failed.
    void ThrowIfFailed() const;

private:
    EngineConfig m_config;
    DataFolder m_dataFolder;
    Engine m_engine;
};

} // namespace host
