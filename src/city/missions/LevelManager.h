#pragma once

#include "platform/scene/Component.h"

#include <vector>

class TimelinePlayer;

/// Sits at the root of a mission level and names its places.
class LevelManager : public Component {
public:
    std::vector<Ref<Transform>> shipPos;    ///< The checkpoints still to pass, in driving order.
    std::vector<Ref<Transform>> spawnAICar; ///< Where the robber chase's police start.
    Ref<Transform> endPos;
    Ref<Transform> startPos;
    Ref<TimelinePlayer> timeline; ///< The fly-over of a mega ramp or a zigzag course.

    /// The next checkpoint, or the finish after the last.
    Transform& NextStop() const { return shipPos.empty() ? *endPos : *shipPos.front(); }

    void CutSceneDone();
};
