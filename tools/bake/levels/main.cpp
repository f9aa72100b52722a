/*
 * Bakes the kit shared by the tracks, copies the street list, and then writes one model for each
 * mega ramp and zigzag level.
 */
#include "bake/common/Baker.h"
#include "bake/levels/Kit.h"
#include "bake/levels/Track.h"

#include <fmt/format.h>

namespace {

void BakeLevels(const bake::Folders& folders) {
    const auto source = folders.content / "levels", target = folders.assets / "levels";
    bake::BuildKit().Write(target / "kit.glb");
    // These name junctions, which the game looks up in the road network.
    bake::WriteFile(target / "streets.json", ReadFile(source / "streets.json"));

    const Content themes = Content::Read(source / "themes.json");
    for (const std::string kind : {"megaramp", "zigzag"}) {
        const Content file = Content::Read(source / (kind + ".json"));
        const std::vector<Content> levels = file["levels"].Items();
        // Levels share only content that they read, and each writes a file of its own. The name
        // comes from the position in the list, so the third mega ramp is megaramp_02.glb and
        // reordering the list renames the files.
        bake::InParallel(levels.size(), [&](size_t i) {
            bake::BuildTrack(levels[i], file["style"], themes)
                .Write(target / fmt::format("{}_{:02}.glb", kind, i));
        });
    }
}

} // namespace

int main(int argc, char** argv) {
    return bake::Run(argc, argv, BakeLevels);
}
