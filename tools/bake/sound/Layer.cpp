/*
 * Reads sound patches into Layers, filling in a default for what a patch leaves out. The defaults
 * are neutral for the effects, so a patch names only what it needs. ReadInstrument makes one Layer
 * from each item of a list.
 */
#include "bake/sound/Layer.h"

#include <map>

namespace bake {
namespace {

// An absent value takes the fallback, which must itself be among the choices. Fail must not
// return, as the next line reads the entry found.
template <class T>
T Choose(const Content& value, const char* fallback, const std::map<std::string, T>& choices) {
    const auto choice = choices.find(value.Or(fallback));
    if (choice == choices.end())
        value.Fail("is not one of the known kinds");
    return choice->second;
}

} // namespace

Layer::Layer(const Content& patch) {
    wave = Choose<Wave>(patch["wave"], "sine",
                        {{"sine", Wave::Sine},
                         {"triangle", Wave::Triangle},
                         {"saw", Wave::Saw},
                         {"square", Wave::Square},
                         {"noise", Wave::Noise},
                         {"engine", Wave::Engine}});
    gain = patch["gain"].Or(1.0f);
    delay = patch["delay"].Or(0.0f);
    hz = patch["hz"].Or(0.0f);
    ratio = patch["ratio"].Or(1.0f);
    detune = patch["detune"].Or(0.0f);

    attack = patch["attack"].Or(0.002f);
    decay = patch["decay"].Or(1.0f);
    // A patch that gives a decay dies away to silence unless it says otherwise, and one without
    // holds its full level.
    sustain = patch["sustain"].Or(patch.Has("decay") ? 0.0f : 1.0f);
    release = patch["release"].Or(0.03f);
    // Only the delay may be 0.
    if (attack <= 0 || decay <= 0 || release <= 0 || delay < 0)
        patch.Fail("its times must be above 0");

    // Starts 0 semitones above the note, so there is no drop. The sweep below is switched off in
    // the same way, and `fm` by its index of 0.
    drop = patch["drop"].Or(Vec2(0, 1));
    if (patch.Has("bend")) {
        for (const Content& point : patch["bend"].Items())
            bend.push_back(point.AsVec2());
    }
    vibrato = patch["vibrato"].Or(Vec2(0));
    tremolo = patch["tremolo"].Or(Vec2(0));
    fm = patch["fm"].Or(Vec3(1, 0, 1));

    filter = Choose<Filter>(patch["filter"], "none",
                            {{"none", Filter::None},
                             {"low", Filter::LowPass},
                             {"band", Filter::BandPass},
                             {"high", Filter::HighPass}});
    cutoff = patch["cutoff"].Or(1000.0f);
    resonance = patch["resonance"].Or(0.7f);
    sweep = patch["sweep"].Or(Vec2(0, 1));
    drive = patch["drive"].Or(0.0f);
}

// Building the vector from the range calls Layer's explicit constructor for each item, in order.
// An empty list gives an instrument without layers.
Instrument ReadInstrument(const Content& layers) {
    const std::vector<Content> items = layers.Items();
    return Instrument(items.begin(), items.end());
}

} // namespace bake
