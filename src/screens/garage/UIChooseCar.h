#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ChildCarChoose;

/// Offers a new player three cars, of which they keep one.
class UIChooseCar : public Component {
public:
    std::vector<Ref<ChildCarChoose>> childCarChooses;

    void OnEnable() override;
};
