#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tweens whose target is the component that they are given. To scale, turn or punch a UI object,
/// use the tweens of its Transform.

Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);
Tween TweenValue(Slider& slider, float value, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds);
Tween TweenAnchoredX(RectTransform& rect, float x, float seconds);
Tween TweenAnchoredY(RectTransform& rect, float y, float seconds);
