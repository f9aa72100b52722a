/*
 * Keeps a line renderer filled with the corners of a navmesh path from its object to the
 * destination. Update() calls Draw() at intervals until Stop() sets `stopped`, and a later Draw()
 * with a destination clears it again.
 */
#include "city/props/NavmeshPathDraw.h"

#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

void NavmeshPathDraw::Awake() {
    lr = gameObject().Get<LineRenderer>();
    lr->useWorldSpace = true;
    if (!lr->material)
        lr->material = Resources::Load<Material>("material/path_mat");
    Draw();
}

void NavmeshPathDraw::Update() {
    if (!recalculatePath || stopped)
        return;
    time += Time::Delta();
    if (time >= recalculationTime) {
        time = 0;
        Draw();
    }
}

void NavmeshPathDraw::Draw() {
    // Returns before `stopped` is cleared, so drawing without a destination leaves a stopped line
    // stopped.
    if (!destination)
        return;
    stopped = false;
    path = navMesh.Load()->CalculatePath(OnGround(transform().Position()),
                                         OnGround(destination->Position()));
    lr->points = path.corners;
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    lr->points.clear();
}

Vec3 NavmeshPathDraw::OnGround(Vec3 point) const {
    if (const auto hit = Physics::Raycast(point, -kUp, Physics::kNoLimit, groundLayers))
        point.y = hit->gameObject->transform().Position().y;
    return point;
}
