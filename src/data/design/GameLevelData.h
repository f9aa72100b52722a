#pragma once

#include "platform/core/Content.h"
#include "platform/scene/Template.h"

struct Level {
    int id = 0;
    Template level;
};

/// The layouts of each kind of mission: content/data/levels.json. A kind has as many levels as
/// its list there, and starts over after the last.
struct GameLevelData {
    std::vector<Level> radaLevel;
    std::vector<Level> shipperLevel;
    std::vector<Level> megaRampLevel;
    std::vector<Level> zigzagLevel;
    std::vector<Level> ropeBankLevel;

    static GameLevelData Read(const Content& json);
};
