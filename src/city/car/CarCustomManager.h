#pragma once

#include "data/Enums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CustomWheel;
class MeshRenderer;

/// Dresses a car in its garage parts: the saved ones when it appears, and any that the player
/// tries on.
class CarCustomManager : public Component {
public:
    int id = 0; ///< In the car catalogue.
    std::vector<Ref<CustomWheel>> wheels;
    Ref<MeshRenderer> bodyMesh; ///< Its first material is the paint, which the loose panels share.
    Color smokecolor = kWhite;

    /// A part that is not in the catalogue changes nothing.
    void CustomCar(ItemType itemType, int partId);

    void OnEnable() override;
};
