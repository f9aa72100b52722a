#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

/// The testers' hidden switch, toggled by tapping the version label. While it is on, analytics
/// events are not sent and the ads layer logs in full.
class DebugMode : public Component {
public:
    using OnDelegateChanged = Event<bool>::Handler;

    /// This many taps switch it on, and the next one switches it off.
    static constexpr int kTapsToSwitchOn = 10;

    static inline Ref<DebugMode> instance;
    static inline PerRun<Event<bool>> OnChanged;

    static bool IsOn();
    static void SetIsOn(bool on);

    /// The taps counted in this run.
    static int Count() { return instance ? instance->count : 0; }
    static void SetCount(int value);

    void Awake() override;
    void Start() override;

private:
    int count = 0;
    static inline PerRun<int> isOn{-1}; ///< The stored value, or -1 until it has been read.
};
