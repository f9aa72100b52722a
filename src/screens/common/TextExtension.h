#pragma once

#include "platform/scene/Ref.h"

#include <functional>
#include <string>

class Text;

/// Counts the number in a text from one value to another, and ends with a punch of its scale. A
/// new count first finishes the one before it. A format is "#0", "F1", "0.00" or the like.
namespace TextExtension {

using Action = std::function<void()>;

/// On game time, as a whole number, in half a second.
void DONumber(Ref<Text> target, double startValue, double endValue, Action actionOnDone = {});
/// On real time, in half a second.
void DONumber(Ref<Text> target, double startValue, double endValue, const std::string& format,
              Action actionOnDone = {});

enum class Clock { Game, Real };
void DONumber(Ref<Text> target, double startValue, double endValue, float duration,
              const std::string& format, Action actionOnDone = {}, Clock clock = Clock::Real);

/// `value` with the decimals that `format` asks for; halves round away from zero.
std::string FormatNumber(double value, const std::string& format);

} // namespace TextExtension
