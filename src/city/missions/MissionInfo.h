#pragma once

#include "data/Enums.h"

/// What sets one kind of mission apart in the screens and the reports.
struct MissionInfo {
    std::string label; ///< The value of the "mission" parameter.
    std::string startEvent;
    std::string winEvent;
    std::string failEvent;
    std::string challenge; ///< As the offer names it.
    int winReward = 0;     ///< Coins for its first level.

    /// All empty for a value that is not one of the five kinds.
    static const MissionInfo& Of(MissionType kind);

    bool IsPlayable() const { return !label.empty(); }
};
