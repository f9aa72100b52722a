/*
 * Counts the fingers on a control and moves `m_sunk` towards pressed or rest, from which its scale
 * and brightness follow.
 */
#include "platform/ui/Control.h"

#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;
constexpr float kPressedBrightness = 0.86f;
constexpr float kDisabledBrightness = 0.72f;

} // namespace

bool Control::CanReact() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // Starts at the control itself, so its own lock and group count too.
    for (const RectTransform* rect = &rectTransform(); rect; rect = rect->Parent()) {
        const Ref<CanvasGroup>& group = rect->roles().group;
        if (rect->locked || (group && !group->interactable))
            return false;
    }
    return true;
}

float Control::LookBrightness() const {
    return !interactable && dimWhenDisabled ? kDisabledBrightness
                                            : glm::mix(1.0f, kPressedBrightness, m_sunk);
}

void Control::Update() {
    // A control that stops reacting rises again even with a finger still on it. Real time keeps
    // this moving when game time is scaled: a frame of 0.01 s sinks it by 0.2.
    const bool down = IsPressed() && CanReact();
    m_sunk =
        MoveTowards(m_sunk, down, Time::RealDelta() / (down ? kPressSeconds : kReleaseSeconds));
}

void Control::OnPointerDown(const PointerEvent&) {
    ++m_fingers;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without a press must not go below zero, or the next press would not count.
    m_fingers = glm::max(m_fingers - 1, 0);
}

void Control::AnnounceClick() {
    if (!silent)
        Service<UISystem>().onControlClicked.Raise();
}
