/*
 * Works on whole stereo signals in memory: mixes them, adds room and echo, sets their level and
 * turns them into 16-bit samples. Functions that take a signal by plain reference change it in
 * place, while Reverb and Echo return only what they add, for the caller to mix in. SoftLimit
 * belongs after SetLoudness, whose gain can lift peaks past full scale, and before ToWav, which
 * has no clamp of its own. Nothing is kept between calls.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kReverbSeconds = 1.8; ///< To fall by 60 dB.

class DelayLine {
public:
    // Needs at least one frame. Oldest gives the sample from that many pushes ago, or silence
    // until the line has filled, so read it before the Push that overwrites it.
    explicit DelayLine(size_t frames) : m_samples(frames) {}

    float Oldest() const { return m_samples[m_at]; }
    void Push(float sample) {
        m_samples[m_at] = sample;
        if (++m_at == m_samples.size())
            m_at = 0;
    }

private:
    std::vector<float> m_samples;
    size_t m_at = 0;
};

/// Keeps decaying feedback out of the denormal range, where arithmetic is very slow.
constexpr float kNoiseFloor = 1e-12f;

void AddComb(const Signal& dry, Signal& wet, int channel, double seconds) {
    // A delay of 0.0293 s loses 60 * 0.0293 / 1.8 = 0.98 dB a pass, a feedback of about 0.894, so
    // lines of different lengths die away together.
    const float feedback = FromDecibels(static_cast<float>(-60 * seconds / kReverbSeconds));
    DelayLine line(FrameCount(seconds));
    float dulled = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
        dulled += (line.Oldest() - dulled) * 0.6f;
        wet[i][channel] += dulled * 0.15f;
        line.Push((i < dry.size() ? dry[i][channel] : 0) + dulled * feedback + kNoiseFloor);
    }
}

// An all-pass: it smears echoes in time but keeps the balance of frequencies, which takes the same
// 0.6 in both steps.
void Diffuse(Signal& signal, int channel, double seconds) {
    DelayLine line(FrameCount(seconds));
    for (Vec2& frame : signal) {
        const float fed = frame[channel] + 0.6f * line.Oldest();
        frame[channel] = line.Oldest() - 0.6f * fed;
        line.Push(fed);
    }
}

} // namespace

size_t FrameCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Vec2 Pan(float position) {
    // Left gives gains of (1.41, 0) and the middle (1, 1): the squares add up to 2 throughout.
    const float angle = (position + 1) * std::numbers::pi_v<float> / 4;
    return Vec2(std::cos(angle), std::sin(angle)) * std::numbers::sqrt2_v<float>;
}

void Mix(Signal& mix, const Signal& sound, Vec2 gain, size_t start) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i] * gain;
}

void RemoveRumble(Signal& signal) {
    constexpr float kFollow = 2 * std::numbers::pi_v<float> * 18 / kSampleRate;
    signal.resize(signal.size() + FrameCount(0.1)); // Room for the filter to settle.
    Vec2 rumble(0);
    for (Vec2& frame : signal) {
        rumble += (frame - rumble + kNoiseFloor) * kFollow;
        frame -= rumble;
    }
}

void SetLoudness(Signal& signal, float decibels) {
    const size_t window = std::min(FrameCount(0.1), signal.size());
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += glm::dot(signal[i], signal[i]);
        if (i >= window)
            energy -= glm::dot(signal[i - window], signal[i - window]);
        loudest = std::max(loudest, energy);
    }
    // Silence and an empty signal leave here, before the divisions by `window` and the level.
    if (loudest <= 0)
        return;
    // The energy sums both channels, hence the 2. A steady 0.5 on both sides has an RMS of 0.5, so
    // -20 dB (0.1) gives a gain of 0.2.
    const auto gain = static_cast<float>(FromDecibels(decibels) / std::sqrt(loudest / window / 2));
    for (Vec2& frame : signal)
        frame *= gain;
}

void SoftLimit(Signal& signal) {
    constexpr float kKnee = 0.6f;
    constexpr float kRoom = 0.3f;
    for (Vec2& frame : signal) {
        for (float* sample : {&frame.x, &frame.y}) {
            // Peaks approach 0.6 + 0.3 = 0.9: a sample of 1.2 comes out at about 0.889.
            const float excess = std::abs(*sample) - kKnee;
            if (excess > 0)
                *sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), *sample);
        }
    }
}

void FoldIntoLoop(Signal& signal, size_t frames) {
    // The modulo lets a tail longer than the loop wrap round more than once; `frames` must be
    // above 0.
    for (size_t i = frames; i < signal.size(); ++i)
        signal[i % frames] += signal[i];
    signal.resize(frames);
}

void TrimTail(Signal& signal) {
    while (!signal.empty() && glm::length(signal.back()) < FromDecibels(-66))
        signal.pop_back();
}

Signal Reverb(const Signal& dry) {
    Signal wet(dry.size() + FrameCount(kReverbSeconds));
    for (int channel : {0, 1}) {
        // Unrelated lengths, a little longer on the right, keep it from ringing and make it wide.
        const double stretch = 1 + 0.037 * channel;
        // All the combs read `dry` and add to `wet`, so they must finish before Diffuse rewrites
        // `wet`.
        for (double seconds : {0.0293, 0.0331, 0.0379, 0.0419, 0.0467, 0.0523})
            AddComb(dry, wet, channel, seconds * stretch);
        for (double seconds : {0.0113, 0.0071, 0.0029})
            Diffuse(wet, channel, seconds * stretch);
    }
    return wet;
}

Signal Echo(const Signal& dry, double seconds) {
    Signal wet;
    float gain = 1;
    for (int repeat = 1; repeat <= 4; ++repeat, gain *= 0.45f)
        Mix(wet, dry, Pan(repeat % 2 ? -0.7f : 0.7f) * gain, FrameCount(seconds * repeat));
    return wet;
}

Wav ToWav(const Signal& signal, int channels) {
    Wav wav{channels, kSampleRate};
    const auto add = [&](float sample) {
        wav.samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    };
    for (Vec2 frame : signal) {
        if (channels == 1) {
            add((frame.x + frame.y) / 2);
        } else {
            add(frame.x);
            add(frame.y);
        }
    }
    return wav;
}

} // namespace bake
