#pragma once

#include "platform/core/Content.h"
#include "platform/scene/Template.h"

struct Level {
    int id = 0;
    Template level;
};

/// The layouts of each kind of mission: content/data/levels.json.
struct GameLevelData {
    /// Each kind has at least this many.
    static constexpr int kLevelCount = 10;
    static constexpr int kMegaRampLevelCount = 30;

    std::vector<Level> radaLevel;
    std::vector<Level> shipperLevel;
    std::vector<Level> megaRampLevel;
    std::vector<Level> zigzagLevel;
    std::vector<Level> ropeBankLevel;

    static GameLevelData Read(const Content& json);
};
