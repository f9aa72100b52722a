#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

class BoxCollider;
class Image;
class Text;
class WorldText;

/// A debugging aid: while the screen is touched, turns its object green if a ray cast forward from
/// it hits a collider of the same name.
class ColliderDetector : public Component {
public:
    LayerMask layerMask = PhysicsLayer::kAll;
    Ref<BoxCollider> box;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Paint(Color image, Color text, Color worldText);

    Ref<Image> imageUI;
    Color imageUIColor;
    Ref<Text> textUI;
    Color textUIColor;
    Ref<WorldText> textMesh;
    Color textMeshColor;
};
