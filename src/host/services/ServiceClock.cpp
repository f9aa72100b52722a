/*
 * Keeps actions sorted by due time and runs those that are due in the Poll phase, earliest first.
 */
#include "host/services/ServiceClock.h"

#include "platform/scene/Time.h"

namespace host {

void ServiceClock::After(double seconds, std::function<void()> action) {
    m_due.emplace(Time::RealNow() + seconds, std::move(action));
}

void ServiceClock::Step(Phase phase) {
    if (phase != Phase::Poll)
        return;
    // Taken out before any runs, so an action that calls After(0) waits for the next poll instead
    // of prolonging this one.
    std::vector<std::function<void()>> answers;
    while (!m_due.empty() && m_due.begin()->first <= Time::RealNow())
        answers.push_back(std::move(m_due.extract(m_due.begin()).mapped()));
    for (const auto& answer : answers)
        Guarded("an outside service's answer", answer);
}

} // namespace host
