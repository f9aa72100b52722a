/*
 * Passes touches to the shared DrivingControls and to the chase camera, and draws the engine's
 * revs. The layout picks the steering mode and suspends the controls while the HUD cannot be used.
 * Each widget that holds a control releases it when disabled.
 */
#include "screens/hud/DrivingWidgets.h"

#include "city/Player.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

#include <algorithm>

void HoldControl::SetFingers(int count) {
    // Two fingers on a pedal count 2, so lifting one leaves it held. The floor at 0 absorbs a
    // release that arrives after OnDisable has already reset the count.
    m_fingers = std::max(count, 0);
    Service<DrivingControls>().onScreen.*control = m_fingers > 0;
}

void SteeringWheel::OnDrag(const PointerEvent& event) {
    const RectTransform& rect = rectTransform();
    const Vec2 now = rect.ScreenToLocal(event.position) - rect.LocalRect().Center();
    const Vec2 before =
        rect.ScreenToLocal(event.position - event.delta) - rect.LocalRect().Center();
    // Near the hub the smallest movement would spin it, so the lever is never shorter than this.
    const float lever = std::max(glm::length(now), rect.Size().x / 4);
    // The cross product over the squared lever approximates the angle swept, clockwise positive.
    // On a wheel 400 wide, moving from (100, 0) to (100, -10) sweeps 1000 over about 10100, or
    // some 5.7 degrees.
    const float swept = now.x * before.y - now.y * before.x;
    Turn(m_angle + glm::degrees(swept / (lever * lever)));
}

void SteeringWheel::Update() {
    constexpr float kReturnSpeed = 600; // Degrees per second.
    // Full lock of 100 degrees unwinds in a sixth of a second. Real time keeps this going whatever
    // the time scale.
    if (!m_held && m_angle != 0)
        Turn(MoveTowards(m_angle, 0, kReturnSpeed * Time::RealDelta()));
}

void SteeringWheel::Turn(float clockwiseDegrees) {
    // The clamp keeps the reported value between -1 and 1. The picture takes the negated angle
    // because a positive turn about z is anticlockwise.
    m_angle = std::clamp(clockwiseDegrees, -fullLock, fullLock);
    picture->SetLocalRotation(FromEuler({0, 0, -m_angle}));
    Service<DrivingControls>().onScreen.wheel = m_angle / fullLock;
}

void LookAround::OnDrag(const PointerEvent& event) {
    const RectTransform& rect = rectTransform();
    // Both points are converted before subtracting, so the camera gets the movement in the
    // rectangle's own units.
    if (const auto camera = Service<VehicleRegistry>().activePlayerCamera)
        camera->Drag(rect.ScreenToLocal(event.position) -
                     rect.ScreenToLocal(event.position - event.delta));
}

void SteeringLayout::OnEnable() {
    DrivingControls& controls = Service<DrivingControls>();
    const int stored = PlayerPreb::CarControl();
    // A stored number outside the enum's range, such as -1, falls back to buttons.
    const bool known = stored >= 0 && stored <= static_cast<int>(SteeringMode::Wheel);
    controls.mode = known ? static_cast<SteeringMode>(stored) : SteeringMode::Buttons;
    buttons->SetActive(controls.mode == SteeringMode::Buttons);
    wheel->SetActive(controls.mode == SteeringMode::Wheel);
}

void SteeringLayout::Update() {
    Service<DrivingControls>().suspended = !hud->interactable;
}

void SteeringLayout::OnDisable() {
    // Update no longer runs once this is disabled, so the controls must be suspended here.
    Service<DrivingControls>().suspended = true;
}

void RevCounter::LateUpdate() {
    const auto car = Player::Vehicle();
    // Without a car the arc sinks smoothly to 0.
    arc->fillAmount = glm::mix(arc->fillAmount, car ? car->Revs() : 0, Damping(14, Time::Delta()));
}
