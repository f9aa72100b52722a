/*
 * Caches the stored switch on first read and raises `OnChanged` on each set, plus once at `Start`,
 * so that listeners added during `Awake` learn the initial state.
 */
#include "analytics/DebugMode.h"

#include "Base/Singleton.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Prefs.h"

namespace {
constexpr auto kPrefKey = "DebugModeIsOn";
}

bool DebugMode::IsOn() {
    if (*isOn == -1)
        isOn = Prefs::GetInt(kPrefKey);
    return *isOn == 1;
}

void DebugMode::SetIsOn(bool on) {
    Prefs::SetInt(kPrefKey, on);
    Prefs::Save();
    isOn = on;
    Log::Info("Debug mode is {}", on ? "ON" : "OFF");
    OnChanged->Raise(on);
}

void DebugMode::SetCount(int value) {
    if (!instance)
        return;
    // At 10 the mode goes on and the count stays; at 11 it goes off and the count returns to 0.
    instance->count = value > kTapsToSwitchOn ? 0 : value;
    if (value >= kTapsToSwitchOn)
        SetIsOn(value == kTapsToSwitchOn);
}

void DebugMode::Awake() {
    KeepFirstInstance(instance, *this);
}

void DebugMode::Start() {
    OnChanged->Raise(IsOn());
}
