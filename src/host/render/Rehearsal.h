#pragma once

#include "platform/graphics/Frame.h"

#include <functional>

namespace host {

/// Calls `draw` with `frame` under each mix of effects, and with a sample of every look that only
/// turns up later in a drive. A driver compiles a shader for the very state it is first drawn in,
/// which would otherwise stall the first skid or the first burst of nitro.
void Rehearse(Frame frame, const std::function<void(const Frame&)>& draw);

} // namespace host
