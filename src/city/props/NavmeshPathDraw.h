#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class LineRenderer;

/// Draws the way from its object to a destination on the ground, and keeps it current.
class NavmeshPathDraw : public Component {
public:
    Ref<Transform> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f; ///< Seconds between redraws.
    LayerMask groundLayers = PhysicsLayer::Mask(PhysicsLayer::kScenery);
    Asset<NavMesh> navMesh{"city/city"};
    NavMeshPath path;
    Ref<LineRenderer> lr;
    float time = 0; ///< Seconds since the last redraw.
    bool stopped = false;

    void Draw();
    /// Wipes the line until the next `Draw`.
    void Stop();

    void Awake() override;
    void Update() override;

private:
    Vec3 OnGround(Vec3 point) const;
};
