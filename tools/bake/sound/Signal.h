#pragma once

#include "platform/core/Math.h"
#include "platform/core/Wav.h"

#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

/// Stereo sound: left and right, nominally from -1 to 1.
using Signal = std::vector<Vec2>;

size_t FrameCount(double seconds);
float FromDecibels(float decibels);

/// The gains that place a sound between left (-1) and right (1) at even power.
Vec2 Pan(float position);

/// Adds `sound` from frame `start` on, lengthening `mix` when it must.
void Mix(Signal& mix, const Signal& sound, Vec2 gain, size_t start = 0);

/// Takes out the offset and rumble below hearing, which would only use up headroom.
void RemoveRumble(Signal& signal);

/// Scales the signal so that its loudest tenth of a second has this RMS level.
void SetLoudness(Signal& signal, float decibels);

/// Rounds off the peaks so that none reaches full scale.
void SoftLimit(Signal& signal);

/// Lays whatever rings on past `frames` over the start, so that the end runs into it seamlessly.
void FoldIntoLoop(Signal& signal, size_t frames);

/// Drops the inaudible end.
void TrimTail(Signal& signal);

/// The reflections of a room alone, without the direct sound.
Signal Reverb(const Signal& dry);

/// Repeats alone, bouncing between left and right.
Signal Echo(const Signal& dry, double seconds);

Wav ToWav(const Signal& signal, int channels);

} // namespace bake
