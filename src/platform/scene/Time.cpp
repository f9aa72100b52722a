/*
 * Advances the clocks once a frame and lets the game read them through free functions. BeginFrame
 * banks scaled time in `unsimulated`, and TakeFixedStep spends it one physics step at a time.
 * Calendar time comes from the configured start or the system clock.
 */
#include "platform/scene/Time.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <ctime>

void Clock::BeginFrame(double seconds) {
    // After a stall the game loses time instead of leaping, or drowning in physics steps.
    constexpr double kLongestFrame = 0.1;
    const double step = std::min(seconds, kLongestFrame);
    ++frame;
    realTime += seconds;
    gameTime += step * scale;
    // A stall of 0.5 s at scale 1 adds 0.5 to `realTime` but only 0.1 here, enough for five steps
    // of 0.02.
    unsimulated += step * scale;
    realDelta = static_cast<float>(step);
    delta = realDelta * scale;
}

// Call it until it returns false: that last call also clears `inFixedStep`, which switches Delta
// back to the frame's own length.
bool Clock::TakeFixedStep() {
    inFixedStep = unsimulated >= Time::kFixedStep;
    if (inFixedStep)
        unsimulated -= Time::kFixedStep;
    return inFixedStep;
}

namespace Time {

float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float RealDelta() {
    return Service<Clock>().realDelta;
}

double Now() {
    return Service<Clock>().gameTime;
}

double RealNow() {
    return Service<Clock>().realTime;
}

long FrameCount() {
    return Service<Clock>().frame;
}

float FixedBlend() {
    return std::min(static_cast<float>(Service<Clock>().unsimulated) / kFixedStep, 1.0f);
}

float Scale() {
    return Service<Clock>().scale;
}

void SetScale(float scale) {
    Service<Clock>().scale = std::max(scale, 0.0f);
}

} // namespace Time

DateTime Calendar::Now() {
    if (const auto& start = Engine::Current().Config().startTime)
        return start->AddSeconds(Time::RealNow());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
}

RandomStream& Random::Stream() {
    return Service<Clock>().random;
}
