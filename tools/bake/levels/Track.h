#pragma once

#include "bake/common/Model.h"
#include "platform/core/Content.h"

namespace bake {

/// The model of one mega ramp or zigzag course: its deck, and the nodes that say where the kit's
/// pieces, the death zones and the fly-over go. Throws ContentError.
Model BuildTrack(const Content& level, const Content& style, const Content& themes);

} // namespace bake
