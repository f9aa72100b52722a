/*
 * Renders whole scores and single effects to Signals. For music, each track's notes are gathered
 * from all sections, played, ducked and levelled, then added to a dry mix and to two sends. Reverb
 * and echo run once over those sends, and the finished mix is folded to the score's exact length.
 * PlayEffect takes a shorter path through the same helpers. Loudness is set after folding, and the
 * limiter comes after that, since each step changes the level the next one works on.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Layer.h"
#include "bake/sound/Notation.h"

#include <cmath>
#include <map>

namespace bake {
namespace {

/// Notes end this much of a step early, so that repeated ones are heard apart.
constexpr double kGapSteps = 0.15;

// A step is a quarter of a beat, so 15 / tempo seconds: 0.125 at a tempo of 120. The tempo is
// checked after the division, but before anything uses the result.
struct Timing {
    explicit Timing(const Content& score)
        : step(15.0 / score["tempo"].Float()), swing(score["swing"].Or(0.0f)) {
        if (score["tempo"].Float() <= 0)
            score["tempo"].Fail("must be above 0");
    }

    double step;  ///< Seconds.
    double swing; ///< How late every second step comes, in steps.
};

Signal PlayNotes(const Instrument& instrument, const std::vector<Note>& notes, Timing timing) {
    // Each pitch and length is rendered once and then mixed in wherever it recurs. Strength is
    // left to the mixing, so that soft and hard notes can share a tone.
    std::map<std::pair<int, int>, Signal> played;
    Signal sound;
    for (const Note& note : notes) {
        if (note.strength <= 0)
            continue;
        Signal& tone = played[{note.pitch, note.length}];
        if (tone.empty())
            tone = PlayNote(instrument, note.pitch, (note.length - kGapSteps) * timing.step);
        // Odd steps come late by the swing: step 3 with a swing of 0.3 starts at 3.3 steps, or
        // 0.4125 s at 0.125 s a step.
        const double start = (note.step + note.step % 2 * timing.swing) * timing.step;
        Mix(sound, tone, Vec2(note.strength), FrameCount(start));
    }
    return sound;
}

int StepsOf(const Content& section) {
    return static_cast<int>(section["chords"].Items().size()) * kStepsPerBar;
}

// A section without this track is silent for it, but still moves `start` on, which keeps the
// tracks together. Sections are whole bars, so odd steps stay odd for the swing.
std::vector<Note> NotesOfTrack(const Content& score, const std::string& track) {
    const int lowest = score["tracks"][track]["lowest"].Or(60);
    std::vector<Note> notes;
    int start = 0;
    for (const Content& section : score["sections"].Items()) {
        if (section.Has(track)) {
            const std::vector<Content> names = section["chords"].Items();
            const std::vector<Chord> chords(names.begin(), names.end());
            for (Note note : ReadLine(section[track], chords, lowest)) {
                note.step += start;
                notes.push_back(note);
            }
        }
        start += StepsOf(section);
    }
    return notes;
}

/// Dips the sound on every beat, which leaves room for the kick drum.
void Duck(Signal& sound, float depth, double beatSeconds) {
    for (size_t i = 0; depth > 0 && i < sound.size(); ++i) {
        const auto beat = static_cast<float>(glm::fract(i / (beatSeconds * kSampleRate)));
        // The dip fades out by the middle of the beat. It comes back over the last 3 percent, so
        // that the gain does not jump when the next beat arrives.
        const float dip = 1 - glm::smoothstep(0.05f, 0.5f, beat) + InverseLerp(0.97f, 1, beat);
        sound[i] *= 1 - depth * dip;
    }
}

} // namespace

Signal PlayMusic(const Content& score, const Content& instruments) {
    const Timing timing(score);
    Signal mix;
    Signal reverbSend;
    Signal echoSend;
    for (const auto& [name, track] : score["tracks"].Members()) {
        const Instrument instrument = ReadInstrument(instruments[track["instrument"].String()]);
        Signal sound = PlayNotes(instrument, NotesOfTrack(score, name), timing);
        // Comes before SetLoudness, so that the track's level is that of the ducked sound.
        Duck(sound, track["duck"].Or(0.0f), timing.step * 4);
        SetLoudness(sound, track["level"].Float());
        const Vec2 pan = Pan(track["pan"].Or(0.0f));
        Mix(mix, sound, pan);
        Mix(reverbSend, sound, pan * track["reverb"].Or(0.0f));
        Mix(echoSend, sound, pan * track["echo"].Or(0.0f));
    }
    Mix(mix, Reverb(reverbSend), Vec2(1));
    // The echo's delay follows the tempo: three steps are 0.375 s at a tempo of 120.
    Mix(mix, Echo(echoSend, timing.step * 3), Vec2(1));

    // The loop's length comes from the score and not from the mix, because releases, reverb and
    // echo can ring on after the last step.
    int steps = 0;
    for (const Content& section : score["sections"].Items())
        steps += StepsOf(section);
    if (steps == 0)
        score["sections"].Fail("needs at least one bar");
    RemoveRumble(mix);
    FoldIntoLoop(mix, FrameCount(steps * timing.step));
    SetLoudness(mix, score["level"].Float());
    SoftLimit(mix);
    return mix;
}

Signal PlayEffect(const Content& effect) {
    const Instrument instrument = ReadInstrument(effect["layers"]);
    if (effect["seconds"].Or(1.0f) < 0.001f)
        effect["seconds"].Fail("is too short");
    // Only a melody needs a tempo. Without one, the instrument holds middle C for `seconds`.
    Signal sound = effect.Has("melody")
                       ? PlayNotes(instrument, ReadMelody(effect["melody"]), Timing(effect))
                       : PlayNote(instrument, 60, effect["seconds"].Float());
    if (effect.Has("reverb"))
        Mix(sound, Reverb(sound), Vec2(effect["reverb"].Float()));
    RemoveRumble(sound);

    const bool loops = effect["loop"].Or(false);
    if (loops)
        FoldIntoLoop(sound, FrameCount(effect["seconds"].Float()));
    SetLoudness(sound, effect["level"].Float());
    SoftLimit(sound);
    // A loop must keep the exact length it was folded to, so only a sound that plays once is
    // trimmed.
    if (!loops)
        TrimTail(sound);
    return sound;
}

} // namespace bake
