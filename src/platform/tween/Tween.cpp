/*
 * Keeps the running tweens in a player service and advances each once per Animate phase. The
 * player owns the states while a `Tween` handle only watches one, so setters and kills do nothing
 * once the state has been dropped. A state waits out its delay, begins once, steps with eased
 * progress, and then completes or is killed. `ProvideTweenPlayer` must run before a tween is made.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/Engine.h"
#include "platform/scene/PrivateServices.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The owner may differ from the tween's target; if it is gone, the call is skipped and the tween
// goes on.
struct OwnedCallback {
    Ref<Object> owner;
    std::function<void()> call;

    void operator()() const {
        if (owner && call)
            call();
    }
};

} // namespace

struct TweenState {
    Ref<Object> target;
    std::function<void(float)> step;
    std::function<void()> onBegin, onInterrupt;
    OwnedCallback onStart, onComplete;
    double seconds = 0;
    double delay = 0;
    double elapsed = 0; ///< Delay included.
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;
    // Set before the final step and callbacks run, so a callback that kills the same tween finds
    // it over and does not end it twice.
    bool over = false;

    bool IsPlaying() const { return !over && target; }

    void Begin() {
        if (std::exchange(started, true))
            return;
        // Runs before `onBegin`, so values it changes count as starting values. It may also
        // destroy the target, hence the check below.
        onStart();
        if (onBegin && target)
            onBegin();
    }

    void Advance(double delta) {
        // Frames of 1/60 s may add up to a hair less than the time they stand for.
        constexpr double kRounding = 1e-5;
        elapsed += delta;
        // A delta of zero, as when game time stands still, neither begins nor steps the tween.
        if (delta <= 0 || elapsed + kRounding < delay)
            return;
        Begin();
        // The callbacks in `Begin` may have killed the tween or destroyed its target.
        if (!IsPlaying())
            return;
        // The rounding allowance can let a tween begin just before its delay is up, which would
        // make this negative.
        const double played = std::max(elapsed - delay, 0.0);
        // A tween without length completes here, before the divisions by `seconds`.
        if (seconds <= 0 || (loops != Tween::kForever && played + kRounding >= seconds * loops)) {
            Complete();
            return;
        }
        const auto loop = static_cast<long>(played / seconds);
        // For a yoyo of 2 s at 2.5 s played, `loop` is 1 and `t` is 0.25; the odd loop runs
        // backwards, so the curve is read at 0.75.
        const auto t = static_cast<float>(std::fmod(played, seconds) / seconds);
        step(Evaluate(ease, RunsBackwards(loop) ? 1 - t : t));
    }

    void Complete() {
        over = true;
        // A tween completed during its delay has not begun, and its step needs the starting
        // values.
        Begin();
        // A yoyo with an even number of loops ends where it started.
        step(RunsBackwards(loops - 1) ? 0 : 1);
        onComplete();
    }

    void Kill(bool complete) {
        if (!IsPlaying())
            return;
        // An endless tween has no final value, so it is interrupted even when completion is asked
        // for.
        if (complete && loops != Tween::kForever) {
            Complete();
            return;
        }
        over = true;
        // Before the start nothing was changed, so there is nothing to undo.
        if (started && onInterrupt)
            onInterrupt();
    }

    bool RunsBackwards(long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
};

namespace {

class TweenPlayer : public System {
public:
    // Shared pointers keep a state in place when its own callback starts a tween and the vector
    // grows.
    std::vector<std::shared_ptr<TweenState>> tweens;

    void Step(Phase phase) override {
        if (phase != Phase::Animate)
            return;
        // By index: a callback may start tweens, which first move in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i)
            if (tweens[i]->IsPlaying())
                Guarded("a tween", [&] { Advance(*tweens[i]); });
        // Removal waits until the loop is done, since it would shift the indices.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    }

private:
    static void Advance(TweenState& tween) {
        try {
            tween.Advance(tween.realTime ? Time::RealDelta() : Time::Delta());
        } catch (...) {
            tween.over = true; // Or it would throw again every frame.
            throw;
        }
    }
};

} // namespace

Tween Tween::Run(Ref<Object> target, float seconds, std::function<void(float)> step) {
    Tween tween;
    tween.m_state = Service<TweenPlayer>().tweens.emplace_back(std::make_shared<TweenState>(
        TweenState{.target = std::move(target), .step = std::move(step), .seconds = seconds}));
    return tween;
}

void Tween::KillAll(const Ref<Object>& target, bool complete) {
    const auto& tweens = Service<TweenPlayer>().tweens;
    // The count is fixed first: tweens started by the callbacks are left alone, even on the same
    // target.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (tweens[i]->target == target)
            tweens[i]->Kill(complete);
}

Tween Tween::SetEase(Ease ease) {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
    return Edit([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) {
    return Edit([&](TweenState& state) {
        // Any negative count means forever, and 0 becomes 1.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetRealTime(bool realTime) {
    return Edit([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::OnStart(Ref<Object> owner, std::function<void()> callback) {
    return Edit([&](TweenState& state) { state.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> callback) {
    return Edit([&](TweenState& state) { state.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::OnBegin(std::function<void()> callback) {
    return Edit([&](TweenState& state) { state.onBegin = std::move(callback); });
}

Tween Tween::OnInterrupt(std::function<void()> callback) {
    return Edit([&](TweenState& state) { state.onInterrupt = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const auto state = m_state.lock();
    return state && state->IsPlaying();
}

void Tween::Kill(bool complete) {
    Edit([&](TweenState& state) { state.Kill(complete); });
}

Tween Tween::Edit(const std::function<void(TweenState&)>& edit) {
    // A copy, since a completion callback may overwrite the handle it was reached through.
    Tween handle = *this;
    if (const auto state = m_state.lock())
        edit(*state);
    return handle;
}

void ProvideTweenPlayer(Engine& engine) {
    engine.Provide<TweenPlayer>(std::make_unique<TweenPlayer>());
}
