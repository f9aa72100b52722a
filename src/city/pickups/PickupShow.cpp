#include "city/pickups/PickupShow.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kGlowRange = 110; // Metres.
/// Metres from the camera. The countdown shrinks as the car nears, or it would hide the road.
constexpr float kCountdownGoneAt = 11;
constexpr float kCountdownWholeAt = 24;
constexpr float kSecondsPerTurn = 3;
constexpr float kBob = 0.18f; // Metres each way.
/// How much a turn slows while the front shows, so that a letter or a sign can be read; below 1.
constexpr float kLinger = 0.85f;

} // namespace

void PickupShow::LateUpdate() {
    const bool cooling = countdown && countdown->IsActiveSelf();
    if (beacon->IsActiveSelf() == cooling)
        beacon->SetActive(!cooling);

    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toCamera = camera->transform().Position() - transform().Position();
    const float distance = glm::length(toCamera);
    glow->rateScale = distance < kGlowRange ? 1 : 0;
    if (distance > range)
        return;

    const float facing = std::atan2(toCamera.x, toCamera.z);
    const float phase =
        glm::two_pi<float>() * static_cast<float>(std::fmod(Time::Now() / kSecondsPerTurn, 1.0));
    model->SetRotation(glm::angleAxis(facing + phase - kLinger * std::sin(phase), kUp));
    model->SetLocalPosition(kUp * (height + kBob * std::sin(2 * phase)));
    if (cooling) {
        countdown->transform().SetRotation(glm::angleAxis(facing, kUp));
        const float size = InverseLerp(kCountdownGoneAt, kCountdownWholeAt, distance);
        countdown->transform().SetLocalScale(Vec3(std::max(size, 0.01f)));
    }
}
