#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

#include <vector>

class ScoreTitleChild;

/// A place in the column of score titles.
class ScoreChildPos : public Component {
public:
    bool isUse = false;
};

/// Starts, feeds and ends the titles that count air time, nitro time and smashed obstacles.
class UIScoreTitle : public Component {
public:
    std::vector<Ref<ScoreChildPos>> scoreChildPos; ///< Top first.
    Ref<ScoreTitleChild> scoreAirTime, scoreNitroTime, scoreDriftDis, scoreObstacleCount;
    bool isNitroTime = false;
    bool isAirTime = false;
    bool isDriftDis = false;

    void StartScoreCount(ScoreTitleType type);
    /// The obstacle title ends by itself.
    void EndScoreCount(ScoreTitleType type);

    void Update() override;
};
