#pragma once

#include "platform/scene/Component.h"

/// Opens the city once the managers and the UI root exist.
class Load : public Component {
public:
    void Start() override;
};
