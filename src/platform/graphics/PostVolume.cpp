/*
 * Enabled volumes enter themselves in the list that `Graphics` holds, and leave it when disabled.
 */
#include "platform/graphics/PostVolume.h"

#include "platform/graphics/Graphics.h"
#include "platform/scene/Engine.h"

void PostVolume::OnEnable() {
    Service<Graphics>().volumes.emplace_back(this);
}

void PostVolume::OnDisable() {
    std::erase(Service<Graphics>().volumes, this);
}
