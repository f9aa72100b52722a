/*
 * Queues actions under a lock and runs them in batches, up to 16 in one `Drain`; what is still
 * queued after that waits for the next.
 */
#include "platform/scene/Dispatcher.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scheduler.h"

void Dispatcher::Post(Ref<Object> owner, std::function<void()> action) {
    const std::lock_guard lock(m_mutex);
    m_queue.emplace_back(std::move(owner), std::move(action));
}

void Dispatcher::Post(Ref<Object> owner, Routine routine) {
    // The shared pointer keeps the lambda copyable, as `std::function` requires.
    Post(owner, [owner, held = std::make_shared<Routine>(std::move(routine))] {
        Service<Scheduler>().Start(owner, std::move(*held), RoutineLifetime::UntilDestroyed);
    });
}

void Dispatcher::Drain() {
    constexpr int kMostRounds = 16;
    for (int round = 0; round < kMostRounds; ++round) {
        std::unique_lock lock(m_mutex);
        const auto batch = std::exchange(m_queue, {});
        // Unlocked before the actions run, since one that posts would otherwise lock the mutex
        // twice.
        lock.unlock();
        if (batch.empty())
            return;
        for (const auto& [owner, action] : batch)
            if (owner)
                Guarded("a dispatched action", action);
    }
}
