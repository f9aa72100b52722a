#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

class Animator;
class ShowroomView;

/// The garage's camera rig: one animation state for each `CameraType`.
class GaraVirtualCamera : public Component {
public:
    Ref<Animator> animator;
    Ref<ShowroomView> freeLook;

    /// Null for a value that has no state.
    static const char* StateName(CameraType type);

    void SwitchState(CameraType type);
    /// Turns to where parts of that kind are seen best; stays put for any other kind.
    void LookAtPart(ItemType kind);
};
