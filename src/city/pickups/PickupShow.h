#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Makes a pickup catch the eye: it spins and bobs, and its countdown faces the camera. Far from
/// the camera it stands still and its glow rests.
class PickupShow : public Component {
public:
    Ref<Transform> model;
    Ref<ParticleSystem> glow;
    Ref<GameObject> countdown; ///< Absent when the pickup never cools down.
    Ref<GameObject> beacon;    ///< Shown whenever the countdown is not.
    float height = 0;          ///< Of the model's centre, in metres.
    float range = 0;           ///< Metres within which it moves.

    void LateUpdate() override;
};
