/*
 * Holds the one running engine, its table of services and the order of work within a frame. `Add`
 * enters a service in the slot table for lookup, in the owning list for teardown and, if it is a
 * system, in the list that `Run` steps through in a phase. `Frame` serves a scene request first,
 * then steps input, physics, updates, routines and late updates, and frees doomed objects near its
 * end. Exceptions that `Guarded` catches come to `ReportCaught`, where a ContentError asks for the
 * end of the run through `Fail`.
 */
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

#include <atomic>

namespace {
Engine* current = nullptr;
}

size_t NewServiceSlot() {
    // Atomic: a worker thread may be the first to look a type up.
    static std::atomic<size_t> slots = 0;
    return slots++;
}

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    if (current)
        throw std::logic_error("an engine is already running");
    // Set before the services are made, so that one can reach the engine through `Current` as it
    // starts.
    current = this;
    ResetRunStatics();
    try {
        ProvideOwnServices();
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was already made is taken
        // down here.
        TearDown();
        throw;
    }
}

Engine::~Engine() {
    TearDown();
}

void Engine::TearDown() {
    if (World* world = Find<World>())
        world->Clear(false);
    ResetRunStatics();
    // These are bare pointers into the services, so they go first.
    m_systems.clear();
    // One at a time, so that a service that goes down can still use those made before it.
    while (!m_services.empty()) {
        const Owned last = std::move(m_services.back());
        m_services.pop_back();
        // Cleared while `last` still holds the service, so that `Find` gives null for it during
        // its own destructor.
        m_slots[last.slot] = nullptr;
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
    m_started = true;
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
    // Does nothing when the engine is paused already, so the components do not hear of the same
    // pause twice.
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
        // Rethrows the exception in flight to sort it by type, so this may only be called from
        // within a `catch` block; elsewhere the bare `throw` would end the program.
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

void Engine::Add(size_t slot, const std::type_info& type, std::shared_ptr<void> service,
                 void* address, System* system) {
    if (m_started)
        throw std::logic_error(TypeName(type) + " was provided after the first frame");
    if (slot >= m_slots.size())
        m_slots.resize(slot + 1);
    if (m_slots[slot])
        throw std::logic_error(TypeName(type) + " was provided twice");
    // `address` began as a `T*`, so the cast back in `Find` is valid even where `T` is not the
    // first base of the implementation.
    m_slots[slot] = address;
    m_services.push_back({slot, std::move(service)});
    if (system)
        m_systems.push_back(system);
}

void Engine::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " has been provided");
}
