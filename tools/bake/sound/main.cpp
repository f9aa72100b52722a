// Synthesises the music and the effects: content/sound -> assets/Sounds/NAME.wav.

#include "bake/common/Baker.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

/// Halves the sample rate of a loop, and with it the size of its file. The filter wraps round the
/// ends, so the seam stays smooth.
Wav AtHalfRate(const Wav& loop) {
    // A half-band low-pass: the centre tap is 0.5, and only the odd ones are not zero.
    constexpr std::array kOddTaps{0.3135f, -0.0922f, 0.0425f, -0.0200f, 0.0084f, -0.0022f};
    const size_t frames = loop.samples.size() / loop.channels;
    Wav half{.channels = loop.channels, .sampleRate = loop.sampleRate / 2};
    for (size_t frame = 0; frame < frames; frame += 2) {
        for (int channel = 0; channel < loop.channels; ++channel) {
            const auto at = [&](size_t index) -> float {
                return loop.samples[index % frames * loop.channels + channel];
            };
            float sum = 0.5f * at(frame);
            for (size_t tap = 0; tap < kOddTaps.size(); ++tap)
                sum += kOddTaps[tap] * (at(frame + 2 * tap + 1) + at(frame + frames - 2 * tap - 1));
            half.samples.push_back(static_cast<int16_t>(std::clamp(sum, -32767.0f, 32767.0f)));
        }
    }
    return half;
}

void BakeSounds(const Folders& folders) {
    const auto from = folders.content / "sound";
    const auto to = folders.assets / "Sounds";
    std::filesystem::create_directories(to);

    const Content instruments = Content::Read(from / "instruments.json");
    const auto scores = ListFiles(from / "music", ".json");
    InParallel(scores.size(), [&](size_t i) {
        const Signal music = PlayMusic(Content::Read(scores[i]), instruments);
        AtHalfRate(ToWav(music, 2)).Write(to / scores[i].filename().replace_extension(".wav"));
    });

    // Effects are mono, since only those can be placed in the world.
    for (const auto& [name, effect] : Content::Read(from / "effects.json").Members()) {
        // The long ones are rumbles and jingles, with no treble to lose.
        const Wav wav = ToWav(PlayEffect(effect), 1);
        (wav.Seconds() > 1.5f ? AtHalfRate(wav) : wav).Write(to / (name + ".wav"));
    }
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    return bake::Run(argc, argv, bake::BakeSounds);
}
