/*
 * Turns a camera type into the name of an animator state and plays it. Several kinds of part share
 * one view, so callers can name the part and leave the choice of camera to the rig.
 */
#include "screens/garage/GaraVirtualCamera.h"

#include "platform/timeline/Animator.h"

const char* GaraVirtualCamera::StateName(CameraType type) {
    switch (type) {
    case CameraType::Car: return "Car";
    case CameraType::Wheel: return "Wheel";
    case CameraType::DishBrake: return "DishBrake";
    case CameraType::FreeLook: return "FreeLook";
    case CameraType::Skin: return "Skin";
    }
    return nullptr;
}

// A type without a state name leaves the current view playing.
void GaraVirtualCamera::SwitchState(CameraType type) {
    if (const char* state = StateName(type))
        animator->Play(state);
}

void GaraVirtualCamera::LookAtPart(ItemType kind) {
    switch (kind) {
    case ItemType::DishBrake: SwitchState(CameraType::DishBrake); break;
    case ItemType::Tire:
    case ItemType::Rim: SwitchState(CameraType::Wheel); break;
    case ItemType::Smoke:
    case ItemType::Color:
    case ItemType::Skin: SwitchState(CameraType::Skin); break;
    default: break;
    }
}
