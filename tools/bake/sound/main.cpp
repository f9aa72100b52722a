// Synthesises the music and the effects: content/sound -> assets/Sounds/NAME.wav.

#include "bake/common/Baker.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

void BakeSounds(const Folders& folders) {
    const auto from = folders.content / "sound";
    const auto to = folders.assets / "Sounds";
    std::filesystem::create_directories(to);

    const Content instruments = Content::Read(from / "instruments.json");
    const auto scores = ListFiles(from / "music", ".json");
    InParallel(scores.size(), [&](size_t i) {
        const Signal music = PlayMusic(Content::Read(scores[i]), instruments);
        ToWav(music, 2).Write(to / scores[i].filename().replace_extension(".wav"));
    });

    // Effects are mono, since only those can be placed in the world.
    for (const auto& [name, effect] : Content::Read(from / "effects.json").Members())
        ToWav(PlayEffect(effect), 1).Write(to / (name + ".wav"));
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    return bake::Run(argc, argv, bake::BakeSounds);
}
