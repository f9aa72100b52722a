#pragma once

#include "city/pickups/CollectItem.h"
#include "platform/scene/Event.h"

class ParticleSystem;

/// The kinds of pickup that cool down.

/// A coin pile or a gem.
class Money : public CollectItem {
public:
    Ref<ParticleSystem> cirlceGlow;

    void CollectedAction() override;
    void Off() override;
    void On() override;
};

class NitroItem : public CollectItem {
public:
    void CollectedAction() override;
};

/// Offers its kind of mission.
class MissionPoint : public CollectItem {
public:
    MissionType missionType = MissionType::None;
    Ref<ParticleSystem> cirlceGlow;
    bool isSuggestMission = false; ///< A daily goal may send the player here.

    void Start() override;
    void CollectedAction() override;
    void Off() override;
    void On() override;
};

/// A repair point. The scene says what it does through `onCollected`.
class FixPoint : public CollectItem {
public:
    Event<> onCollected;

    void CollectedAction() override;
};
