#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <mutex>
#include <vector>

/// Runs queued work on the main thread, once a frame after the routines. Reach it through
/// `Service` on the main thread; `Post` itself may be called from any.
class Dispatcher : public Object {
public:
    void Post(std::function<void()> action) { Post(this, std::move(action)); }
    /// The action is dropped if `owner` is gone by then.
    void Post(Ref<Object> owner, std::function<void()> action);
    /// The routine ends with `owner`.
    void Post(Ref<Object> owner, Routine routine);

    /// Also runs what the actions themselves post, up to a limit that breaks endless chains.
    void Drain();

private:
    std::mutex m_mutex;
    std::vector<std::pair<Ref<Object>, std::function<void()>>> m_queue;
};
