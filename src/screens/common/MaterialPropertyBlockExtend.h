#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <string>

class MeshRenderer;

namespace MaterialPropertyBlockExtend {

/// Animates one colour of a renderer through its property block, so that the materials it shares
/// stay as they are. The tween belongs to the renderer.
Tween DOColorBlock(MeshRenderer& target, const std::string& colorName, Color fromColor,
                   Color toColor, float duration);

} // namespace MaterialPropertyBlockExtend
