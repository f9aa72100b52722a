#include "platform/vehicle/WheelCollider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

// The spring moves further than this, but the tyre would show through the wing.
constexpr float kLowestShown = -0.12f;
constexpr float kHighestShown = 0.08f;

} // namespace

void WheelCollider::Pose(float metres, float steerDegrees) {
    if (!model || detached)
        return;
    Transform& shown = model->transform();
    // The first call alone records the model's own pose. Each later pose is built from that rest,
    // so lifts and turns never pile up.
    if (!std::exchange(m_hasRest, true)) {
        m_restPosition = shown.LocalPosition();
        m_restRotation = shown.LocalRotation();
    }
    // Rolling one radius, 0.33 m by default, turns the wheel by 57.3 degrees. The wrap keeps the
    // sum small, so its precision lasts.
    m_spin = std::fmod(m_spin + glm::degrees(metres / radius), 360.0f);
    m_shownLift = glm::mix(m_shownLift, std::clamp(lift, kLowestShown, kHighestShown),
                           Damping(40, Time::Delta()));
    shown.SetLocalPosition(m_restPosition + kUp * m_shownLift);
    shown.SetLocalRotation(FromEuler({m_spin, steers ? -steerDegrees : 0, 0}) * m_restRotation);
}
