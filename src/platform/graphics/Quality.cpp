/*
 * Keeps the current quality level and its settings, which are read from the table when first asked
 * for and dropped when the level is set.
 */
#include "platform/graphics/Quality.h"

#include "platform/scene/PerRun.h"
#include "platform/scene/Resources.h"

#include <optional>

namespace {

PerRun<int> level{Quality::kDefault};
PerRun<std::optional<QualitySettings>> settings;

QualitySettings ReadSettings() {
    const Content table = Resources::Table("tuning/quality");
    const std::vector<Content> levels = table.Items();
    if (levels.size() != Quality::kVeryHigh)
        table.Fail("expected four levels");
    // Levels count from 1 and the table from 0: level 2 is entry 1. The check above keeps the
    // index inside.
    const Content& entry = levels[*level - Quality::kLow];
    return {
        .distanceScale = entry["distanceScale"].Float(),
        .particleScale = entry["particleScale"].Float(),
        .shadowMapSize = entry["shadowMapSize"].Int(),
        .shadowSpanScale = entry["shadowSpanScale"].Or(1.0f),
        .softShadows = entry["softShadows"].Or(false),
        .fineReflections = entry["fineReflections"].Or(false),
        .smoothEdges = entry["smoothEdges"].Or(false),
        .effectResolution = entry["effectResolution"].Or(1.0f),
        .samples = entry["samples"].Or(0),
    };
}

} // namespace

int Quality::Level() {
    return *level;
}

void Quality::SetLevel(int wanted) {
    level = wanted >= kLow && wanted <= kVeryHigh ? wanted : kDefault;
    // Makes the next `Settings` read the new level's entry. A reference from an earlier call must
    // not be used past this point.
    settings->reset();
}

const QualitySettings& Quality::Settings() {
    if (!*settings)
        *settings = ReadSettings();
    return **settings;
}
