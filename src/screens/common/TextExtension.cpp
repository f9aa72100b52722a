/*
 * Runs a count as a chain of three tweens: the number itself, a swell of the text's scale, and a
 * settling back to 1, after which the caller's action runs. The number tween belongs to the text
 * and the two scale tweens are found through its transform, so a new count has to finish both. The
 * shorter overloads only fill in the duration, format and clock.
 */
#include "screens/common/TextExtension.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace TextExtension {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kPunchScale = 1.1f;
constexpr float kSwellSeconds = 0.125f;
constexpr float kSettleSeconds = 0.25f;

// The settling starts from the swell's completion, so the two never pull at the scale together,
// and `onDone` waits for both.
void Punch(Ref<Text> target, bool realTime, Action onDone) {
    TweenScale(target->transform(), kPunchScale, kSwellSeconds)
        .SetEase(Ease::InCubic)
        .SetRealTime(realTime)
        .OnComplete(target, [=] {
            TweenScale(target->transform(), 1.0f, kSettleSeconds)
                .SetEase(Ease::OutCubic)
                .SetRealTime(realTime)
                .OnComplete(target, onDone);
        });
}

// "F2" gives 2 by its digit, "0.00" gives 2 by the characters after the point, and "#0" gives 0.
// The "F" form takes a single digit only.
int DecimalsOf(const std::string& format) {
    if (format.size() == 2 && format[0] == 'F' && std::isdigit(format[1]))
        return format[1] - '0';
    const size_t point = format.find('.');
    return point == format.npos ? 0 : static_cast<int>(format.size() - point - 1);
}

} // namespace

void DONumber(Ref<Text> target, double startValue, double endValue, Action actionOnDone) {
    DONumber(target, startValue, endValue, kCountSeconds, "#0", std::move(actionOnDone),
             Clock::Game);
}

void DONumber(Ref<Text> target, double startValue, double endValue, const std::string& format,
              Action actionOnDone) {
    DONumber(target, startValue, endValue, kCountSeconds, format, std::move(actionOnDone));
}

void DONumber(Ref<Text> target, double startValue, double endValue, float duration,
              const std::string& format, Action actionOnDone, Clock clock) {
    if (!target)
        return;
    // Finishing the count starts the swell, and finishing the swell starts the settling.
    Tween::KillAll(target, true);
    // Each kill completes one stage, which may start the next, hence one call per stage. The scale
    // is back at 1 and the old action has run before the new count begins.
    Tween::KillAll(target->transform(), true);
    Tween::KillAll(target->transform(), true);

    const bool realTime = clock == Clock::Real;
    Tween::Run(
        target, duration,
        [=](float t) { target->SetText(FormatNumber(std::lerp(startValue, endValue, t), format)); })
        .SetRealTime(realTime)
        .OnComplete(target, [=] { Punch(target, realTime, actionOnDone); });
}

std::string FormatNumber(double value, const std::string& format) {
    const int decimals = DecimalsOf(format);
    const double unit = std::pow(10, decimals);
    // Rounded here because formatting alone would take the tie 0.25 to the even 0.2 under "F1",
    // while `std::round` takes 2.5 to 3 and so gives 0.3.
    const double rounded = std::round(value * unit) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals); // Never "-0".
}

} // namespace TextExtension
