/*
 * Turns linear progress into eased progress by passing it to the GLM function for the chosen
 * curve. Progress at or beyond either end is answered first, so values outside 0 to 1 never reach
 * GLM, whose easing functions assert that range.
 */
#include "platform/tween/Ease.h"

#include <glm/gtx/easing.hpp>

float Evaluate(Ease ease, float t) {
    // The ends are exact, so that a finished tween leaves the very value it was given.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    // In curves start slowly, Out curves end slowly and InOut curves do both: at `t` = 0.5, InQuad
    // gives 0.25, OutQuad 0.75 and InOutQuad 0.5. There is no default case, so a compiler that
    // checks enum switches can report a curve that was added without a line here.
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart: return glm::quarticEaseIn(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::InOutQuart: return glm::quarticEaseInOut(t);
    case Ease::InQuint: return glm::quinticEaseIn(t);
    case Ease::OutQuint: return glm::quinticEaseOut(t);
    case Ease::InOutQuint: return glm::quinticEaseInOut(t);
    case Ease::InExpo: return glm::exponentialEaseIn(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
    case Ease::InCirc: return glm::circularEaseIn(t);
    case Ease::OutCirc: return glm::circularEaseOut(t);
    case Ease::InOutCirc: return glm::circularEaseInOut(t);
    case Ease::InElastic: return glm::elasticEaseIn(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::InOutElastic: return glm::elasticEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::InBounce: return glm::bounceEaseIn(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::InOutBounce: return glm::bounceEaseInOut(t);
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return t;
}
