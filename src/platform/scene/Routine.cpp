/*
 * Passes control along a chain of routines that await one another, and notes in their shared
 * `RoutineRun` what the chain waits for. Starting or finishing a child jumps straight to the next
 * frame of the chain, while the other waits suspend back to the `Scheduler`, which later resumes
 * `innermost`.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"

namespace {

using Wait = RoutineRun::Wait;

std::suspend_always BeginWait(RoutineRun& run, Wait wait, double until = 0) {
    run.wait = wait;
    run.waitingSince = Time::FrameCount();
    run.until = until;
    return {};
}

/// Passes control to another frame of the same run, unless the run was stopped from inside.
std::coroutine_handle<> Enter(RoutineRun& run, std::coroutine_handle<> frame) {
    // Control then goes back to `Scheduler::Resume`: in a stopped run neither a new child nor a
    // waiting caller goes on.
    if (run.IsOver())
        return std::noop_coroutine();
    run.innermost = frame;
    return frame;
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto run = m_run.lock())
        run->stopped = true;
}

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // The root has no caller, so it stays suspended at its end, where the scheduler can still read
    // `done` and `error`.
    return promise.caller ? Enter(*promise.run, promise.caller) : std::noop_coroutine();
}

std::coroutine_handle<> Routine::RunChild::await_suspend(Frame caller) {
    child.promise().run = caller.promise().run;
    child.promise().caller = caller;
    return Enter(*child.promise().run, child);
}

void Routine::RunChild::await_resume() const {
    // An error thus climbs one caller at a time, and each may catch it, until it reaches the
    // root's promise.
    if (child.promise().error)
        std::rethrow_exception(child.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return BeginWait(*run, Wait::Frame);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return BeginWait(*run, Wait::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    return BeginWait(*run, Wait::GameTime, Time::Now() + wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    return BeginWait(*run, Wait::RealTime, Time::RealNow() + wait.seconds);
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    run->other = other;
    return BeginWait(*run, Wait::OtherRoutine);
}
