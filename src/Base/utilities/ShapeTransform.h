#pragma once

#include "platform/scene/Transform.h"

/// A list of points that other objects can be arranged on.
class ShapeTransform : public Component {
public:
    std::vector<int> steps;
    std::vector<Ref<Transform>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }

    /// Gives each of `targets` the local position of the point in the same place in the list.
    ShapeTransform& SetChildPos(const std::vector<Ref<Transform>>& targets) {
        for (size_t i = 0; i < targets.size() && i < posList.size(); ++i)
            if (targets[i] && posList[i])
                targets[i]->SetLocalPosition(posList[i]->LocalPosition());
        return *this;
    }
};
