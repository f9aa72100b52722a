#include "platform/scene/Engine.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Input.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TypeName.h"
#include "platform/scene/World.h"

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    if (current)
        throw std::logic_error("an engine is already running");
    current = this;
    ResetRunStatics();

    // Made first so that they go last: other services use them as they shut down.
    Get<Clock>().random = RandomStream(m_config.seed);
    Get<World>();
    Get<SceneManager>();
    Get<Scheduler>();
    Get<Dispatcher>();
}

Engine::~Engine() {
    Get<World>().Clear(false);
    ResetRunStatics();
    m_systems.clear();
    while (!m_services.empty()) {
        const auto last = std::move(m_services.back());
        m_services.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Frame(double seconds) {
    Clock& clock = Get<Clock>();
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();

    clock.BeginFrame(seconds);
    Get<SceneManager>().ServeNextRequest();
    world.RunStarts(); // A new scene has set itself up before it can be touched.
    Run(Phase::Poll);
    Run(Phase::Input);
    world.RunStarts();

    while (clock.TakeFixedStep()) {
        world.RunFixedUpdates();
        Run(Phase::Physics);
    }
    Run(Phase::Interpolate);

    world.RunUpdates();
    scheduler.ResumeDue();
    Get<Dispatcher>().Drain();
    Run(Phase::Animate);

    world.RunStarts(); // Nothing is drawn before its first run.
    world.RunLateUpdates();
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout})
        Run(phase);

    scheduler.ResumeAtEndOfFrame();
    world.FreeDoomed();
    Get<Input>().EndFrame();
}

void Engine::Run(Phase phase) {
    // By index: a system may bring another into being.
    for (size_t i = 0; i < m_systems.size(); ++i)
        Guarded("a system", [&] { m_systems[i]->Step(phase); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused)
        return;
    if (paused)
        Get<Input>().ReleaseAll();
    Get<World>().Broadcast("OnApplicationPause",
                           [&](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SkipRealTime(double seconds) {
    Get<Clock>().realTime += seconds;
}

void Engine::Quit() {
    SetPaused(true);
    Get<World>().Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    Get<World>().Clear(false);
}

void Engine::Fail(const std::string& message) {
    if (m_failure.empty())
        m_failure = message;
    RequestQuit();
}

void Engine::ReportCaught(const char* where) {
    ++m_caughtCount;
    try {
        throw;
    } catch (const ContentError& error) {
        Fail(error.what());
    } catch (const std::exception& error) {
        // Whatever breaks in the wake of a failure would only bury its one clear line.
        if (m_failure.empty())
            Log::Error("Caught in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("Caught in {}: an unknown exception", where);
    }
}

void Engine::Add(std::type_index type, std::shared_ptr<void> service, System* system) {
    if (Lookup(type))
        throw std::logic_error(std::string("a service was provided twice: ") + type.name());
    m_services.emplace_back(type, std::move(service));
    if (system)
        m_systems.push_back(system);
}

void* Engine::Lookup(std::type_index type) const {
    // The game links statically, so a type's name has one address and no text need be compared.
    for (const auto& [serviceType, service] : m_services)
        if (serviceType.name() == type.name())
            return service.get();
    return nullptr;
}

void Engine::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " has been provided");
}
