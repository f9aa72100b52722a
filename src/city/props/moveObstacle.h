#pragma once

#include "platform/scene/Component.h"

/// Spins its object about its own vertical axis.
class moveObstacle : public Component {
public:
    float speed = 5; ///< Degrees per second.

    void Update() override;
};
