/*
 * Reads chord names, melodies and step patterns into Notes whose times are whole steps. ReadLine
 * is the way in for a section's line: it tells a melody from a pattern by the colon and makes
 * either fill the chords it is given. Melodies carry their own pitches, whereas patterns get
 * theirs from the chord of the bar in which a note starts. Mistakes are reported through the
 * Content that holds the text.
 */
#include "bake/sound/Notation.h"

#include <map>
#include <sstream>

namespace bake {
namespace {

/// Reads a letter and its sharp or flat, giving semitones above C.
int ReadPitchClass(std::istream& text, const Content& source) {
    // The position in the string is the number of semitones: C is 0, E is 4, F is 5 and B is 11.
    // At the end of the text get() gives no letter, so an empty name fails too.
    const size_t letter = std::string_view("C D EF G A B").find(static_cast<char>(text.get()));
    if (letter == std::string_view::npos)
        source.Fail("a note starts with a letter from A to G");
    const int shift = text.peek() == '#' ? 1 : text.peek() == 'b' ? -1 : 0;
    if (shift != 0)
        text.ignore();
    // Can be -1 for Cb or 12 for B#. A melody needs it so, since Cb4 lies just below C4, and
    // IntoOctave wraps it for patterns.
    return static_cast<int>(letter) + shift;
}

// Gives the one pitch of this class from `lowest` to `lowest` + 11. The second modulo is for
// negative remainders: class 0 with lowest 40 gives -4, then 8, and so 48.
int IntoOctave(int pitchClass, int lowest) {
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

// Hits ignore the chord. Single notes count up from the root, so they can pass the top of the
// octave, and 7 on a plain triad gives the root an octave up.
std::vector<int> PitchesOf(char symbol, const Chord& chord, int lowest, const Content& source) {
    const int root = IntoOctave(chord.root, lowest);
    switch (symbol) {
    case 'x':
    case 'o': return {lowest};
    case '1': return {root};
    case '3': return {root + chord.intervals[1]};
    case '5': return {root + chord.intervals[2]};
    case '7': return {root + (chord.intervals.size() > 3 ? chord.intervals[3] : 12)};
    case '8': return {root + 12};
    case '9': return {root + 12 + chord.intervals[1]};
    case 'c': break;
    default: source.Fail(std::string("unknown step '") + symbol + "'");
    }
    // Keeping every chord in one octave makes the voices move by small steps.
    std::vector<int> pitches;
    // With lowest 60, C gives 60, 64, 67 and G gives 67, 71, 62, so the pitches need not be in
    // rising order.
    for (int interval : chord.intervals)
        pitches.push_back(IntoOctave(chord.root + interval, lowest));
    // A ninth takes the place of the root, which the bass has.
    if (pitches.size() > 4)
        pitches.erase(pitches.begin());
    return pitches;
}

std::vector<Note> ReadPattern(const Content& line, const std::vector<Chord>& chords, int lowest) {
    std::string pattern = line.String();
    std::erase_if(pattern, [](char symbol) { return symbol == ' ' || symbol == '|'; });
    if (pattern.empty() || pattern.size() % kStepsPerBar != 0)
        line.Fail("must be whole bars");

    std::vector<Note> notes;
    const int steps = static_cast<int>(chords.size()) * kStepsPerBar;
    // A short pattern starts again and a long one is cut off where the chords end.
    const auto at = [&](int step) { return pattern[step % pattern.size()]; };
    for (int step = 0; step < steps; ++step) {
        if (at(step) == '.' || at(step) == '-')
            continue;
        int length = 1;
        // A hold can run across a bar line or into the pattern's next round, and keeps the chord
        // it started on. A '-' with no note before it is silence.
        while (step + length < steps && at(step + length) == '-')
            ++length;
        for (int pitch : PitchesOf(at(step), chords[step / kStepsPerBar], lowest, line))
            notes.push_back({step, length, pitch, at(step) == 'o' ? 0.45f : 1.0f});
    }
    return notes;
}

} // namespace

Chord::Chord(const Content& name) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"sus4", {0, 5, 7}},
        {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};
    std::istringstream text(name.String());
    root = ReadPitchClass(text, name);
    std::string kind;
    // Nothing is left to read after a name such as "D", so `kind` stays empty and means a major
    // chord.
    text >> kind;
    if (!kKinds.contains(kind))
        name.Fail("unknown kind of chord");
    intervals = kKinds.at(kind);
}

std::vector<Note> ReadMelody(const Content& melody) {
    std::vector<Note> notes;
    std::istringstream words(melody.String());
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        std::istringstream text(word);
        Note note{.step = step};
        if (word.starts_with('r')) {
            text.ignore();
            // Rests stay in the list with no strength, so that a rest at the end still counts
            // towards the melody's length.
            note.strength = 0;
        } else {
            int octave = 0;
            note.pitch = ReadPitchClass(text, melody);
            text >> octave;
            // F#5 is 6 + 12 * 6 = 78. If the octave is missing, the stream has failed and the test
            // for ':' below reports the word.
            note.pitch += 12 * (octave + 1);
        }
        if (text.get() != ':' || !(text >> note.length) || note.length < 1)
            melody.Fail("'" + word + "' is not NOTE:STEPS");
        notes.push_back(note);
        step += note.length;
    }
    return notes;
}

std::vector<Note> ReadLine(const Content& line, const std::vector<Chord>& chords, int lowest) {
    if (line.String().find(':') == std::string::npos)
        return ReadPattern(line, chords, lowest);

    const std::vector<Note> melody = ReadMelody(line);
    // The colon ensures at least one note here, and each is at least one step long, so the length
    // is never 0. Over two chords, or 32 steps, a melody of 16 plays twice and one of 12 is
    // refused.
    const int length = melody.back().step + melody.back().length;
    const int steps = static_cast<int>(chords.size()) * kStepsPerBar;
    if (steps % length != 0)
        line.Fail("its " + std::to_string(length) + " steps do not fill the section");

    std::vector<Note> notes;
    for (int start = 0; start < steps; start += length) {
        for (Note note : melody) {
            note.step += start;
            notes.push_back(note);
        }
    }
    return notes;
}

} // namespace bake
