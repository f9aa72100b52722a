/*
 * Small helpers for blending, directions and rotations, most of them with an answer for input that
 * has none of its own, such as an empty range or a zero vector.
 */
#include "platform/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float value, float target, float maxStep) {
    return value + glm::clamp(target - value, -maxStep, maxStep);
}

float Damping(float rate, float seconds) {
    // Two half steps leave the same gap as one whole step, since the remainders multiply.
    return 1 - std::exp(-rate * seconds);
}

Vec3 NormalizeOr(Vec3 v, Vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

Quat FromEuler(Vec3 pitchYawRoll) {
    const Vec3 radians = glm::radians(pitchYawRoll);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    Vec3 radians;
    // Must take the angles apart in the order in which `FromEuler` puts them together.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = NormalizeOr(forward, kForward);
    // Takes over when `forward` is parallel to `up`, where the cross product below vanishes.
    const Vec3 anySide = NormalizeOr(glm::cross(z, kForward), Vec3(1, 0, 0));
    const Vec3 x = NormalizeOr(glm::cross(up, z), anySide);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
