/*
 * Decides whether a car is cut off by the edge of a picture. The meshes of the car's named parts
 * are gathered into one box in the car's own space, and its eight corners are projected through
 * the camera. One corner outside is enough, so a car can count as cut where only an empty corner
 * of its box sticks out.
 */
#include "bench/measures/Framing.h"

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/vehicle/VehicleController.h"

#include <array>

namespace bench {
namespace {

/// In the car's own space.
void AddParts(const GameObject& object, const Mat4& toCar, Bounds& box) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer && renderer->mesh && IsBodyPart(object.name))
        box.Add(
            renderer->mesh->LocalBounds().Transformed(toCar * object.transform().WorldMatrix()));
    // An inactive child drops out together with everything beneath it.
    for (const auto& child : object.Children())
        if (child->IsActiveSelf())
            AddParts(*child, toCar, box);
}

} // namespace

bool IsBodyPart(std::string_view name) {
    constexpr std::array<std::string_view, 6> kParts{"body",   "front_bumper", "rear_bumper",
                                                     "bonnet", "glass",        "tire"};
    return std::ranges::find(kParts, name) != kParts.end();
}

bool IsCarCut(const Camera& camera, const VehicleController& car) {
    const Mat4& toWorld = car.transform().WorldMatrix();
    Bounds box;
    AddParts(car.gameObject(), glm::inverse(toWorld), box);
    // A screen of no size would otherwise make the aspect ratio divide by zero.
    const Vec2 screen = glm::max(Service<Screen>().Size(), 1.0f);
    const Mat4 picture = camera.ViewProjection(screen.x / screen.y) * toWorld;
    // The three low bits choose max or min for each axis: corner 5 is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec4 clip = picture * Vec4(point, 1);
        // A w of zero or less lies behind the camera; past that test the others can compare
        // against w without dividing. The far plane is not tested.
        if (clip.w <= 0 || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w ||
            clip.z < -clip.w)
            return true;
    }
    return false;
}

} // namespace bench
