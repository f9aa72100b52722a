#pragma once

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <type_traits>

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A value animated over time. It belongs to its target and ends with it. Unless told otherwise it
/// runs once, on game time, with `Ease::OutQuad`. The handle may be dropped or outlive the tween.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `step` each frame with the eased progress, and last with its final value.
    static Tween Run(Ref<Object> target, float seconds, std::function<void(float)> step);

    /// Animates a float, vector or colour from what `get` gives once the delay is over.
    template <class Get, class Set>
    static Tween To(Ref<Object> target, Get get, Set set, std::invoke_result_t<Get> end,
                    float seconds) {
        auto from = std::make_shared<decltype(end)>();
        return Run(std::move(target), seconds, [=](float t) { set(*from * (1 - t) + end * t); })
            .OnBegin([=] { *from = get(); });
    }

    /// Animates nothing: a wait that is killed along with the other tweens of `target`.
    static Tween Delay(Ref<Object> target, float seconds) {
        return Run(std::move(target), seconds, [](float) {});
    }

    /// Ends every tween of `target`. With `complete` each jumps to its end and its callbacks run.
    static void KillAll(const Ref<Object>& target, bool complete = false);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true);

    /// Runs when the delay is over, unless `owner` is gone.
    Tween OnStart(Ref<Object> owner, std::function<void()> callback);
    /// Runs after the last step, unless `owner` is gone.
    Tween OnComplete(Ref<Object> owner, std::function<void()> callback);

    /// For those who write a kind of tween: reads the starting values before the first step.
    Tween OnBegin(std::function<void()> callback);
    /// For those who write a kind of tween: undoes a passing effect when it is killed half way.
    Tween OnInterrupt(std::function<void()> callback);

    bool IsPlaying() const;
    void Kill(bool complete = false);

private:
    Tween Edit(const std::function<void(TweenState&)>& edit);

    std::weak_ptr<TweenState> m_state;
};
