/*
 * Hands a component's requests on to the engine's services: a change of its enabled flag goes to
 * the world to settle, and its routines and delayed calls go to the scheduler with the component
 * as owner.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace {

// Takes `action` by value, so that the suspended routine keeps its own copy; a reference could
// dangle once `CallLater` has returned.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds{seconds};
    action();
}

} // namespace

Transform& Component::transform() const {
    return m_object->transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Service<World>().Settle({this});
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", m_object->name);
        return {};
    }
    m_hasRoutines = true;
    return Service<Scheduler>().Start(this, std::move(routine), RoutineLifetime::WhileActive);
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false))
        Service<Scheduler>().StopAll(*this);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> action) {
    return Service<Scheduler>().Start(this, CallAfter(seconds, std::move(action)),
                                      RoutineLifetime::UntilDestroyed);
}
