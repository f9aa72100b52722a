/*
 * Turns one note of an instrument into stereo sound. PlayNote works out the pitch and start of
 * each layer, has PlayVoice render it, and mixes the result, with two detuned copies at the sides
 * if the layer asks for them. Within a voice each sample runs from oscillator through filter and
 * drive to the envelope. The phase and the filter's memory carry over from sample to sample, but
 * belong to one voice and end with it.
 */
#include "bake/sound/Layer.h"

#include "platform/core/RandomStream.h"

#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// Pitch and cutoff move slowly enough to be worked out once in this many frames.
constexpr size_t kControlFrames = 16;

/// A state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    // Must run before the first Process, as m_g starts at 0. The upper clamp stays below half the
    // sample rate, 22050 Hz, where the tangent runs off to infinity.
    void Tune(float hz, float resonance) {
        m_g = std::tan(kTau / 2 * glm::clamp(hz, 10.0f, 18000.0f) / kSampleRate);
        m_damping = 1 / resonance;
    }

    float Process(float input, Layer::Filter kind) {
        // Solves the feedback loop for this very sample instead of using the last output, which is
        // what keeps it stable. The two integrators advance whatever `kind` is.
        const float high =
            (input - (m_damping + m_g) * m_band - m_low) / (1 + m_g * (m_g + m_damping));
        const float band = m_g * high + m_band;
        const float low = m_g * band + m_low;
        m_band = band + m_g * high;
        m_low = low + m_g * band;
        switch (kind) {
        case Layer::Filter::LowPass: return low;
        // The band peaks at `resonance`, so the root tames it: at 4 the peak is 4 * 0.5 = 2, and
        // noise keeps about the same power however narrow the band.
        case Layer::Filter::BandPass: return band * std::sqrt(m_damping);
        case Layer::Filter::HighPass: return high;
        default: return input;
        }
    }

private:
    float m_g = 0;
    float m_damping = 1;
    float m_band = 0;
    float m_low = 0;
};

/// A ramp whose jump is smoothed over two samples, which keeps aliasing down.
float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // Both sides of the jump are bent towards 0: at phase 0 the ramp's -1 gets 1 added, and just
    // before 1 its 1 loses 1. A `step` of 0 takes neither branch, so nothing divides by it.
    if (phase < step)
        return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

float ExhaustPulse(float phase, float noise) {
    // Unequal pulses put in the half orders that make an engine burble instead of buzz.
    constexpr std::array kStrengths{1.0f, 0.55f, 0.85f, 0.95f, 0.5f, 0.9f, 0.62f, 0.75f};
    // One cycle of the phase holds eight firings: phase 0.3 gives 2.4, the third pulse at age 0.4.
    // The modulo below matters when the phase has rounded up to 1.
    const float firing = phase * kStrengths.size();
    const float age = glm::fract(firing);
    const float ring = std::sin(kTau * age) + 0.7f * std::sin(kTau * 3 * age) +
                       0.4f * std::sin(kTau * 7 * age) + 0.8f * noise;
    return kStrengths[static_cast<size_t>(firing) % kStrengths.size()] * ring *
           std::exp(-2.5f * age);
}

float Oscillate(Layer::Wave wave, float phase, float step, RandomStream& noise) {
    switch (wave) {
    case Layer::Wave::Sine: return std::sin(kTau * phase);
    case Layer::Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
    case Layer::Wave::Saw: return Saw(phase, step);
    // Two saws half a cycle apart: their slopes cancel, leaving -1 and then 1 with both edges
    // smoothed.
    case Layer::Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
    case Layer::Wave::Noise: return noise.Range(-1.0f, 1.0f);
    case Layer::Wave::Engine: return ExhaustPulse(phase, noise.Range(-1.0f, 1.0f));
    }
    return 0;
}

// In semitones. Each stretch of `bend` adds its own rise, so points must be in order of time: with
// (0, 0), (1, 12) and (2, 7), time 1.5 gives 12 - 2.5 = 9.5.
float PitchOffset(const Layer& layer, float time) {
    float bend = layer.bend.empty() ? 0 : layer.bend.front().y;
    for (size_t i = 1; i < layer.bend.size(); ++i) {
        const Vec2 from = layer.bend[i - 1];
        const Vec2 to = layer.bend[i];
        bend += (to.y - from.y) * InverseLerp(from.x, to.x, time);
    }
    return bend + layer.drop.x * std::exp(-time / layer.drop.y) +
           layer.vibrato.y * std::sin(kTau * layer.vibrato.x * time);
}

float Amplitude(const Layer& layer, float time, float held) {
    const float fall = std::exp(-std::max(time - layer.attack, 0.0f) / layer.decay);
    // Attack and release multiply, so a note let go during its attack fades from where it is,
    // without a jump. Both times must be above 0.
    const float gate = Clamp01(time / layer.attack) * Clamp01(1 - (time - held) / layer.release);
    const float wobble = (1 - std::cos(kTau * layer.tremolo.x * time)) / 2;
    return gate * glm::mix(layer.sustain, 1.0f, fall) * (1 - layer.tremolo.y * wobble);
}

Signal PlayVoice(const Layer& layer, float hz, double held, double phase) {
    Signal sound(FrameCount(held + layer.release));
    RandomStream noise(std::bit_cast<uint32_t>(layer.cutoff + layer.delay));
    SweptFilter filter;
    double step = 0;
    for (size_t i = 0; i < sound.size(); ++i, phase += step) {
        const float time = static_cast<float>(i) / kSampleRate;
        if (i % kControlFrames == 0) {
            step = hz * std::exp2(PitchOffset(layer, time) / 12) / kSampleRate;
            filter.Tune(layer.cutoff * std::exp2(layer.sweep.x * std::exp(-time / layer.sweep.y)),
                        layer.resonance);
        }
        // The phase is never wrapped, since a modulator with a fractional ratio would jump at each
        // wrap. A double keeps it exact enough, and only the fraction is narrowed to float.
        double bent = phase;
        if (layer.fm.y > 0)
            bent += layer.fm.y * std::exp(-time / layer.fm.z) / kTau *
                    std::sin(kTau * phase * layer.fm.x);
        float sample = Oscillate(layer.wave, static_cast<float>(glm::fract(bent)),
                                 static_cast<float>(step), noise);
        sample = filter.Process(sample, layer.filter);
        // Before the envelope, so that a fading note keeps its tone instead of growing cleaner.
        if (layer.drive > 0)
            sample = std::tanh(sample * layer.drive);
        sound[i] = Vec2(sample * Amplitude(layer, time, static_cast<float>(held)));
    }
    return sound;
}

} // namespace

Signal PlayNote(const Instrument& instrument, int note, double seconds) {
    const float noteHz = 440 * std::exp2(static_cast<float>(note - 69) / 12);
    Signal sound;
    for (const Layer& layer : instrument) {
        // A layer with its own `hz` ignores the note, as a drum might; `ratio` applies either way.
        const float hz = (layer.hz > 0 ? layer.hz : noteHz) * layer.ratio;
        const size_t start = FrameCount(layer.delay);
        Mix(sound, PlayVoice(layer, hz, seconds, 0), Vec2(layer.gain), start);
        if (layer.detune <= 0)
            continue;
        for (float side : {-1.0f, 1.0f}) {
            const float detuned = hz * std::exp2(side * layer.detune / 12);
            // The copies start at phases 0.23 and 0.57, so that the three voices do not all peak
            // together at the onset.
            Mix(sound, PlayVoice(layer, detuned, seconds, 0.4 + side * 0.17),
                Pan(side * 0.8f) * layer.gain * 0.6f, start);
        }
    }
    return sound;
}

} // namespace bake
