#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is glTF's: metres, right-handed, +Y up. Things, cameras included, face their own +Z,
/// so their right is -X and a positive yaw turns left. Angles are in degrees unless named
/// otherwise.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and opacity from 0 to 1, in sRGB as a colour picker gives them.
using Color = glm::vec4;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{-1, 0, 0};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};

/// The colour written as 0xRRGGBB.
inline Color Rgb(unsigned hex, float alpha = 1) {
    return {Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.0f, alpha};
}

inline Color WithAlpha(Color color, float alpha) {
    return {Vec3(color), alpha};
}

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
float InverseLerp(float from, float to, float value);

float MoveTowards(float value, float target, float maxStep);

/// The blend factor that closes a gap at `rate` per second, whatever the frame rate.
float Damping(float rate, float seconds);

/// A unit vector along `v`, or `fallback` when `v` has no direction.
Vec3 NormalizeOr(Vec3 v, Vec3 fallback);

/// Rolls about Z, then pitches about X (positive is nose down), then yaws about Y.
Quat FromEuler(Vec3 pitchYawRoll);
Vec3 ToEuler(Quat rotation);

/// The rotation that faces `forward` with its top as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
