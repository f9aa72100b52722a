#pragma once

#include "platform/scene/DateTime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// The points of a frame at which systems run, in order.
enum class Phase {
    Poll,        ///< Outside services deliver their answers.
    Input,       ///< Touches reach the UI. First-run steps follow.
    Physics,     ///< After the components' `FixedUpdate`; none or several times a frame.
    Interpolate, ///< Moving things are placed for drawing. `Update` and the routines follow.
    Animate,     ///< Tweens and timelines. `LateUpdate` follows.
    Cameras,
    Effects, ///< Particles and sound.
    Layout,  ///< The UI. The host draws once the frame is over.
};

/// A service that takes part in every frame.
class System {
public:
    virtual ~System() = default;
    virtual void Step(Phase phase) = 0;
};

struct EngineConfig {
    std::string identifier = "com.halvren.okandra";
    std::string version = "1.0.0";
    std::filesystem::path dataDir;   ///< Where the saves live.
    std::filesystem::path assetsDir; ///< Where the baked assets live.
    uint64_t seed = 1;
    /// When set, the calendar starts here and follows the engine's real time, not the device's.
    std::optional<DateTime> startTime;
};

/// Gives each service type its place in every engine's table, so that a lookup is an index. The
/// places belong to the program, not to a run: a type keeps its place for good.
size_t NewServiceSlot();

template <class T>
size_t ServiceSlot() {
    static const size_t slot = NewServiceSlot();
    return slot;
}

/// One run of the game: the frame loop and the services under it. One exists at a time.
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    /// Destroys every object, then the services, the last made first.
    ~Engine();

    static Engine& Current();
    static bool Exists();

    const EngineConfig& Config() const { return m_config; }

    /// Runs one frame that took `seconds` of real time.
    void Frame(double seconds);

    bool IsPaused() const { return m_paused; }
    /// Tells the components that the app went to the background or came back.
    void SetPaused(bool paused);
    /// Moves real time on without a frame, as a stay in the background does.
    void SkipRealTime(double seconds);
    /// Pauses, tells the components that the app quits, and destroys every object.
    void Quit();

    /// Asks the host to end the run after this frame.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Ends the run as a failure; the host prints `message` and exits non-zero.
    void Fail(const std::string& message);
    const std::string& Failure() const { return m_failure; }

    /// Logs the exception in flight and counts it. A ContentError also fails the run.
    void ReportCaught(const char* where);
    int CaughtCount() const { return m_caughtCount; }

    /// Installs the implementation of `T`. One that is a `System` joins the frame. The engine makes
    /// its own services as it starts; the host and the game add theirs before the first frame, and
    /// all go down in reverse order.
    template <class T, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, Implementation>)
            system = &provided;
        T* address = &provided;
        Add(ServiceSlot<T>(), typeid(T), std::shared_ptr<T>(std::move(service)), address, system);
        return provided;
    }

    /// The service `T`, or null when none has been provided.
    template <class T>
    T* Find() const {
        const size_t slot = ServiceSlot<T>();
        return slot < m_slots.size() ? static_cast<T*>(m_slots[slot]) : nullptr;
    }

    /// The service `T`; throws when none has been provided.
    template <class T>
    T& Get() const {
        if (T* service = Find<T>())
            return *service;
        ThrowMissing(typeid(T));
    }

private:
    struct Owned {
        size_t slot;
        std::shared_ptr<void> service;
    };

    /// The engine's own services, in the order they are made.
    void ProvideOwnServices();
    void Add(size_t slot, const std::type_info& type, std::shared_ptr<void> service, void* address,
             System* system);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    /// Destroys every object, then the services, the last made first.
    void TearDown();
    void Run(Phase phase);

    EngineConfig m_config;
    std::vector<void*> m_slots;    ///< Each service by `ServiceSlot`, null where there is none.
    std::vector<Owned> m_services; ///< In the order they were provided.
    std::vector<System*> m_systems;
    std::string m_failure;
    int m_caughtCount = 0;
    bool m_started = false; ///< Once the first frame has begun, the services are all there.
    bool m_paused = false;
    bool m_quitRequested = false;
};

template <class T>
T& Service() {
    return Engine::Current().Get<T>();
}

/// Calls game code from the engine: what it throws is reported, and the frame goes on.
template <class Call>
void Guarded(const char* where, Call&& call) {
    try {
        call();
    } catch (...) {
        Engine::Current().ReportCaught(where);
    }
}
