/*
 * Registers a camera with `CameraDirector` while it is enabled; joining at the back is what lets
 * the latest win ties.
 */
#include "platform/timeline/VirtualCamera.h"

#include "platform/timeline/CameraBrain.h"

void VirtualCamera::OnEnable() {
    Service<CameraDirector>().candidates.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<CameraDirector>().candidates, this);
}
