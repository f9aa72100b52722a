#pragma once

#include "bake/sound/Signal.h"
#include "platform/core/Content.h"

namespace bake {

/// One oscillator with its envelope and filter. Times are in seconds, pitch changes in semitones.
struct Layer {
    /// `Engine` is one four-stroke cycle of eight uneven exhaust pulses.
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Engine };
    enum class Filter { None, LowPass, BandPass, HighPass };

    explicit Layer(const Content& patch);

    Wave wave;
    float gain;
    float delay;
    float hz;     ///< A fixed frequency, or 0 to follow the note.
    float ratio;  ///< Multiplies the frequency.
    float detune; ///< Above 0, three voices this far apart spread over left, centre and right.

    float attack;
    float decay; ///< Time constant of the fall to `sustain`.
    float sustain;
    float release;

    Vec2 drop;              ///< Starts x above the note and falls to it with time constant y.
    std::vector<Vec2> bend; ///< Pitch offset y at time x, joined by straight lines.
    Vec2 vibrato;           ///< Rate in hertz, depth.
    Vec2 tremolo;           ///< Rate in hertz, depth from 0 to 1.
    Vec3 fm;                ///< Modulator ratio, index, and the index's time constant.

    Filter filter;
    float cutoff;    ///< Hertz.
    float resonance; ///< The filter's Q.
    Vec2 sweep;      ///< The cutoff starts x octaves higher and settles with time constant y.
    float drive;     ///< Above 0, how hard the sound is saturated.
};

/// Layers that sound together.
using Instrument = std::vector<Layer>;

Instrument ReadInstrument(const Content& layers);

/// The sound of one note (60 is middle C) held for `seconds`, with its release.
Signal PlayNote(const Instrument& instrument, int note, double seconds);

} // namespace bake
