#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

#include <memory>

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;

/// The parts of one wheel that the garage can change.
class CustomWheel : public Component {
public:
    Ref<MeshRenderer> dishBrake;
    Ref<MeshRenderer> brake;
    Ref<MeshRenderer> tire;
    Ref<MeshRenderer> rim;
    Ref<MeshFilter> rimMesh;

    /// Only a rim takes the mesh. A kind that is no part of a wheel changes nothing.
    void CustomWheels(ItemType itemType, std::shared_ptr<Material> material,
                      std::shared_ptr<Mesh> mesh);
};
