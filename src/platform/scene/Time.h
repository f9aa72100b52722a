#pragma once

#include "platform/core/RandomStream.h"
#include "platform/scene/DateTime.h"

/// The engine's clocks, in seconds. Game time follows the time scale; real time does not.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

/// Game time of this frame, or `kFixedStep` inside a physics step.
float Delta();
float RealDelta();
/// Since the engine was created.
double Now();
double RealNow();
long FrameCount();
/// How far this frame lies past the last physics step, from 0 to 1.
float FixedBlend();

float Scale();
void SetScale(float scale);

} // namespace Time

namespace Calendar {
DateTime Now();
} // namespace Calendar

/// Chance for the game's rules, seeded by the engine. Effects keep a `RandomStream` of their own,
/// so that the graphics quality never changes what happens.
namespace Random {

RandomStream& Stream();

/// From `min` up to, but not including, `max`.
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}

} // namespace Random
