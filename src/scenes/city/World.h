#pragma once

#include "platform/scene/Ref.h"

#include <vector>

class GameObject;
class MiniMap;
class Transform;

namespace scenes {

/// The island in the scene, and the spots on it that the rest of the scene is built round. Spots
/// lie on the ground unless said otherwise.
struct Island {
    struct Treasure {
        Ref<Transform> spot;
        bool needsJump = false; ///< In the air, where a car's wheels pass after taking a ramp.
    };

    Ref<GameObject> root;
    std::vector<Ref<Transform>> garageExits; ///< By entrance id; each faces the street.
    std::vector<Treasure> treasures;         ///< For coin piles and gems.
    std::vector<Ref<Transform>> missionSpots;
    std::vector<Ref<Transform>> nitroSpots;
    std::vector<Ref<Transform>> repairSpots;
    std::vector<Ref<Transform>> letterSpots;
    std::vector<Ref<Transform>> viewpoints; ///< Camera poses, named "View_" + a district.
};

/// Starts reading its large files in the background.
void PrefetchIsland();

/// Creates the island with its colliders, props, garages and zones.
Island CreateIsland();

/// Gives the map the island's picture, and marks the garages on it.
void ShowOnMiniMap(const Island& island, MiniMap& map);

} // namespace scenes
