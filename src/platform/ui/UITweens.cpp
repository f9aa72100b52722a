/*
 * Animates one property of a UI component towards an end value. The fades, colour, fill and
 * anchored positions pass a field to one helper, which reads and writes it by reference; the
 * slider goes through its getter and setter.
 */
#include "platform/ui/UITweens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

/// `field` lies inside `target`, so it lasts for as long as the tween does.
template <class T>
Tween TweenField(Component& target, T& field, T end, float seconds) {
    // The lambdas hold a bare reference, so the field must be part of `target`, as the helper's
    // callers here ensure.
    return Tween::To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

} // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.alpha, alpha, seconds);
}

// Binds the alpha channel alone. TweenColor writes the whole colour, so both at once on one
// graphic would overwrite each other's alpha.
Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
    return TweenField(graphic, graphic.color, color, seconds);
}

Tween TweenFill(Image& image, float amount, float seconds) {
    return TweenField(image, image.fillAmount, amount, seconds);
}

Tween TweenValue(Slider& slider, float value, float seconds) {
    return Tween::To(
        slider, [&slider] { return slider.value(); },
        [&slider](float now) { slider.SetValue(now); }, value, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
    return TweenField(rect, rect.anchoredPosition, position, seconds);
}

// Binds x alone, so TweenAnchoredY can run on the same rectangle at the same time.
Tween TweenAnchoredX(RectTransform& rect, float x, float seconds) {
    return TweenField(rect, rect.anchoredPosition.x, x, seconds);
}

Tween TweenAnchoredY(RectTransform& rect, float y, float seconds) {
    return TweenField(rect, rect.anchoredPosition.y, y, seconds);
}
