/*
 * Holds the fixed table of mission kinds: report names, the title shown in the offer and the base
 * reward. Of maps a kind to its entry and gives an empty one for anything else, so callers get a
 * valid reference and ask IsPlayable instead of testing for null.
 */
#include "city/missions/MissionInfo.h"

#include "analytics/FirebaseEvent.h"

const MissionInfo& MissionInfo::Of(MissionType kind) {
    using namespace FirebaseEvent;
    // Each entry is built once, on the first call, and lives until the program ends, so callers
    // may keep the reference. The values go by position: label, start, win and fail events,
    // challenge, reward. Swapping two strings would still compile.
    static const MissionInfo robber{VALUE_MISSION_ROPEBANK,
                                    LEVEL_ROPEBANK_START,
                                    LEVEL_ROPEBANK_WIN,
                                    LEVEL_ROPEBANK_FAIL,
                                    "<color=yellow>ROBBER CHALLENGE</color>",
                                    3500};
    // The player knows the Shipper kind as the taxi challenge.
    static const MissionInfo taxi{VALUE_MISSION_SHIP,
                                  LEVEL_SHIP_START,
                                  LEVEL_SHIP_WIN,
                                  LEVEL_SHIP_FAIL,
                                  "<color=yellow>TAXI CHALLENGE</color>",
                                  3000};
    // The Rada kind is the time trial.
    static const MissionInfo timeTrial{VALUE_MISSION_RADA,
                                       LEVEL_RADA_START,
                                       LEVEL_RADA_WIN,
                                       LEVEL_RADA_FAIL,
                                       "<color=yellow>TIME TRIAL CHALLENGE</color>",
                                       4000};
    static const MissionInfo megaRamp{VALUE_MISSION_MEGARAMP,
                                      LEVEL_MEGARAMP_START,
                                      LEVEL_MEGARAMP_WIN,
                                      LEVEL_MEGARAMP_FAIL,
                                      "<color=yellow>MEGA RAMP CHALLENGE</color>",
                                      4500};
    static const MissionInfo zigzag{VALUE_MISSION_ZIGZAG,
                                    LEVEL_ZIGZAG_START,
                                    LEVEL_ZIGZAG_WIN,
                                    LEVEL_ZIGZAG_FAIL,
                                    "<color=yellow>ZIGZAG CHALLENGE</color>",
                                    2000};
    // Relies on the member defaults: empty strings and a reward of 0. The empty label is what
    // makes IsPlayable false.
    static const MissionInfo none;

    switch (kind) {
    case MissionType::RopeBank: return robber;
    case MissionType::Shipper: return taxi;
    case MissionType::Rada: return timeTrial;
    case MissionType::MegaRamp: return megaRamp;
    case MissionType::ZigZag: return zigzag;
    // Also catches None and numbers cast to MissionType that match no kind. A new kind without a
    // case here would count as not playable.
    default: return none;
    }
}
