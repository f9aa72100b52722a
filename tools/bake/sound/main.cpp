// Synthesises the music and the effects: content/sound -> assets/Sounds/NAME.wav.

#include "bake/sound/Score.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

void BakeSounds(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);

    const Content instruments = Content::Read(from / "instruments.json");
    for (const fs::path& score : fs::directory_iterator(from / "music")) {
        const bake::Signal music = bake::PlayMusic(Content::Read(score), instruments);
        bake::ToWav(music, 2).Write(to / score.filename().replace_extension(".wav"));
    }

    // Effects are mono, since only those can be placed in the world.
    for (const auto& [name, effect] : Content::Read(from / "effects.json").Members())
        bake::ToWav(bake::PlayEffect(effect), 1).Write(to / (name + ".wav"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        Log::Error("Usage: bake_sound CONTENT_DIR ASSETS_DIR");
        return 2;
    }
    try {
        BakeSounds(fs::path(argv[1]) / "sound", fs::path(argv[2]) / "Sounds");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
