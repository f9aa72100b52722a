/*
 * Runs a started routine up to its first wait, then resumes it when a pass finds that wait over.
 * Stopping only sets a flag, and a later pass destroys the frames, since a routine may be stopping
 * itself from inside.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>

bool RoutineRun::IsDue() const {
    // Sixty frames of 1/60 s may add up to a hair less than a second.
    constexpr double kRounding = 1e-5;
    // Even a `WaitSeconds` of 0 lasts past its own frame: begun in frame 7, it is not due while
    // the count is still 7.
    if (waitingSince == Time::FrameCount())
        return false;
    switch (wait) {
    case Wait::Frame: return true;
    case Wait::EndOfFrame: return false;
    case Wait::GameTime: return Time::Now() + kRounding >= until;
    case Wait::RealTime: return Time::RealNow() + kRounding >= until;
    case Wait::OtherRoutine: return !other.IsRunning();
    }
    return false;
}

RoutineHandle Scheduler::Start(Ref<Object> owner, Routine routine, RoutineLifetime lifetime) {
    const auto run = std::make_shared<RoutineRun>();
    routine.m_frame.promise().run = run.get();
    run->innermost = routine.m_frame;
    // Moving the routine hands over the same coroutine frame, so `innermost` stays valid.
    run->root.emplace(std::move(routine));
    run->owner = std::move(owner);
    run->lifetime = lifetime;
    m_runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void Scheduler::StopAll(const Object& owner) {
    for (const auto& run : m_runs)
        if (run->owner == &owner && run->lifetime == RoutineLifetime::WhileActive)
            run->stopped = true;
}

size_t Scheduler::CountOf(const Object& owner) const {
    return std::ranges::count_if(
        m_runs, [&](const auto& run) { return run->owner == &owner && !run->IsOver(); });
}

void Scheduler::ResumeDue() {
    ResumeIf([](const RoutineRun& run) { return run.IsDue(); });
}

void Scheduler::ResumeAtEndOfFrame() {
    // Unlike `IsDue`, this also accepts a wait begun in the current frame.
    ResumeIf([](const RoutineRun& run) { return run.wait == RoutineRun::Wait::EndOfFrame; });
}

void Scheduler::ResumeIf(bool (*isDue)(const RoutineRun&)) {
    // By index: a routine may start others, which have then had their turn for this pass.
    for (size_t i = 0, count = m_runs.size(); i < count; ++i)
        if (!m_runs[i]->IsOver() && isDue(*m_runs[i]))
            Resume(*m_runs[i]);
    // Erasing waits until the loop is done, so that the indices hold and no routine is freed while
    // it runs.
    std::erase_if(m_runs, [](const auto& run) { return run->IsOver(); });
}

void Scheduler::Resume(RoutineRun& run) {
    run.innermost.resume();
    const Routine::Frame root = run.root->m_frame;
    if (!root.done())
        return;
    // The run now counts as over, so its handle reads as finished and a routine waiting on it can
    // become due.
    run.stopped = true;
    if (root.promise().error)
        Guarded("a routine", [&] { std::rethrow_exception(root.promise().error); });
}
