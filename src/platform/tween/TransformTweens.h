#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class Transform;

/// Tweens whose target is a transform: `Tween::KillAll(transform)` ends them.

Tween TweenMove(Transform& transform, Vec3 position, float seconds);
Tween TweenMoveY(Transform& transform, float y, float seconds);
Tween TweenLocalMove(Transform& transform, Vec3 position, float seconds);
Tween TweenLocalMoveX(Transform& transform, float x, float seconds);
Tween TweenLocalMoveY(Transform& transform, float y, float seconds);
Tween TweenScale(Transform& transform, Vec3 scale, float seconds);
Tween TweenScale(Transform& transform, float scale, float seconds);
/// Turns by `degrees` about one of its own axes, whole turns included.
Tween TweenSpin(Transform& transform, Vec3 localAxis, float degrees, float seconds);

/// Springs out by `punch` and back. `vibrato` is swings per second; `elasticity`, from 0 to 1, is
/// how far it swings past the start.
Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10,
                      float elasticity = 1);

/// Jolts the local position by up to `strength`, `vibrato` times a second, and puts it back.
Tween TweenShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                         bool fadeOut = true);
