#pragma once

#include "platform/scene/Engine.h"

#include <map>

namespace host {

/// Delivers the local services' answers at the start of a frame. It runs on the engine's real
/// time, so it goes on under a paused game and a seeded run replays exactly.
class ServiceClock : public System {
public:
    /// Never calls within the current frame.
    void After(double seconds, std::function<void()> action);

    void Step(Phase phase) override;

private:
    std::multimap<double, std::function<void()>> m_due;
};

} // namespace host
