#pragma once

#include "platform/core/Polyline.h"
#include "platform/scene/Component.h"

/// The way through a level as its designer meant it, from the start to past the finish. An
/// autopilot that keeps to it proves that the level can be won.
class RacingLine : public Component {
public:
    Polyline path;
};
