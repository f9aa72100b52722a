/*
 * Builds a tween that writes a blended colour into the renderer's property block at each step.
 */
#include "screens/common/MaterialPropertyBlockExtend.h"

#include "platform/graphics/MeshRenderer.h"

Tween MaterialPropertyBlockExtend::DOColorBlock(MeshRenderer& target, const std::string& colorName,
                                                Color fromColor, Color toColor, float duration) {
    // The lambda outlives this call, so it holds copies of the name and colours.
    return Tween::Run(target, duration, [=, &target](float t) {
        target.propertyBlock.SetColor(colorName, glm::mix(fromColor, toColor, t));
    });
}
