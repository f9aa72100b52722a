#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <optional>
#include <vector>

enum class RoutineLifetime { WhileActive, UntilDestroyed };

/// A started routine, with the routines it is awaiting in turn.
struct RoutineRun {
    enum class Wait { Frame, EndOfFrame, GameTime, RealTime, OtherRoutine };

    std::optional<Routine> root;
    std::coroutine_handle<> innermost; ///< Where it goes on.
    Ref<Object> owner;
    RoutineLifetime lifetime = RoutineLifetime::WhileActive;

    Wait wait = Wait::Frame;
    long waitingSince = 0; ///< Frame number.
    double until = 0;      ///< Seconds on the clock that `wait` names.
    RoutineHandle other;

    bool stopped = false; ///< Its frames are freed by the next pass, never from inside itself.

    bool IsOver() const { return stopped || !owner; }
    bool IsDue() const;
};

/// Resumes the waiting routines, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Ref<Object> owner, Routine routine, RoutineLifetime lifetime);
    /// Stops those that last only while `owner` is active.
    void StopAll(const Object& owner);
    /// How many routines and delayed calls of `owner` have yet to end: a leak shows here.
    size_t CountOf(const Object& owner) const;
    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    void ResumeIf(bool (*isDue)(const RoutineRun&));
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> m_runs;
};
