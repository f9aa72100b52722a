#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineRun;

/// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds = 0; ///< Of game time, which the time scale slows and stops.
};
struct WaitRealSeconds {
    float seconds = 0;
};

/// A routine that has been started. An empty or finished handle is harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// Work that spans frames. It does nothing until a component starts it or another routine awaits
/// it.
///
/// g++ 12 miscompiles a capturing lambda inside a `co_await` expression and `if (co_await x)`. So
/// write named functions, take arguments by value, build them in named locals, and keep each
/// `co_await` a statement of its own.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    struct RunChild : std::suspend_always {
        Frame child;
        std::coroutine_handle<> await_suspend(Frame caller);
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitRealSeconds wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        RunChild await_transform(const Routine& child) { return {{}, child.m_frame}; }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};
