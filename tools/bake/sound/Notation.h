#pragma once

#include "platform/core/Content.h"

#include <vector>

/// How scores are written. Time is counted in steps, sixteen to a bar; spaces and '|' are only for
/// the eye.
///
/// A melody is a list of NOTE:STEPS, such as "F#5:3 r:1 Bb4:4", where r is a rest.
///
/// A pattern has one character to a step, and follows the chords:
///   x  a hit     o  a soft hit     .  silence     -  hold
///   1 3 5 7  that note of the chord     8 9  its root and third an octave up     c  all of it
namespace bake {

inline constexpr int kStepsPerBar = 16;

struct Note {
    int step = 0;
    int length = 1;
    int pitch = 60; ///< Semitones; 60 is middle C.
    float strength = 1;
};

struct Chord {
    /// From a name such as "D", "F#m", "Bbmaj7" or "Em9".
    explicit Chord(const Content& name);

    int root; ///< Semitones above C.
    std::vector<int> intervals;
};

std::vector<Note> ReadMelody(const Content& melody);

/// The notes of a melody or pattern, repeated to fill one bar for each chord. A pattern's notes
/// lie in the octave that starts at `lowest`.
std::vector<Note> ReadLine(const Content& line, const std::vector<Chord>& chords, int lowest);

} // namespace bake
