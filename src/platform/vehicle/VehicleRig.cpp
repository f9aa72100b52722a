/*
 * Builds the physics of a vehicle from the measurements of its model: a hull and a rigid body on
 * the root, and a wheel collider at each hub. `RigVehicle` rigs the chassis first, then adds the
 * controller and hands it the wheels. Both halves measure the hubs through `HubBounds`, so the
 * centre of mass and the split between front and rear wheels rest on the same midpoint.
 */
#include "platform/vehicle/VehicleRig.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

// Heights above the ground, in metres. They are the same for every vehicle, so that bumpers meet
// squarely and no car climbs another.
constexpr float kFloorHeight = 0.28f;
constexpr float kBumperHeight = 0.52f;
constexpr float kWaistHeight = 0.95f;
constexpr float kCenterOfMassHeight = 0.6f;
constexpr float kCornerCut = 0.3f;

Vec3 HubOf(const GameObject& vehicle, const GameObject& wheel) {
    return vehicle.transform().InverseTransformPoint(wheel.transform().Position());
}

Bounds HubBounds(const GameObject& vehicle, const VehicleShape& shape) {
    Bounds hubs;
    for (const GameObject* wheel : shape.wheels)
        hubs.Add(HubOf(vehicle, *wheel));
    // Without wheel models the body stands in, so that the floor and the midpoint still have an
    // extent.
    return hubs.IsEmpty() ? shape.body : hubs;
}

/// Like a boat's: the floor spans only the axles, and the corners are cut.
std::vector<Vec3> HullPoints(const Bounds& body, const Bounds& hubs) {
    // Only the width is used, not where the sides lie, so the body has to be centred on x = 0.
    const float half = body.Size().x / 2;
    const float roof = std::max(body.max.y, kWaistHeight + 0.1f);
    // A roof above 2 m runs almost to the ends, like a box; below that, a 4.2 m body has its roof
    // drawn in by 0.92 m at each end.
    const float roofInset = roof > 2 ? 0.1f : body.Size().z * 0.22f;
    std::vector<Vec3> points;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {hubs.min.z, hubs.max.z})
            points.push_back({side * (half - 0.1f), kFloorHeight, z});
        for (const float y : {kBumperHeight, kWaistHeight}) {
            points.push_back({side * half, y, body.min.z + kCornerCut});
            points.push_back({side * half, y, body.max.z - kCornerCut});
            points.push_back({side * (half - kCornerCut), y, body.min.z});
            points.push_back({side * (half - kCornerCut), y, body.max.z});
        }
        points.push_back({side * half * 0.75f, roof, body.min.z + roofInset});
        points.push_back({side * half * 0.75f, roof, body.max.z - roofInset});
    }
    return points;
}

} // namespace

void RigChassis(GameObject& root, const VehicleShape& shape) {
    const Bounds hubs = HubBounds(root, shape);
    root.layer = PhysicsLayer::kVehicle;
    root.AddComponent<HullCollider>().points = HullPoints(shape.body, hubs);

    auto& body = root.AddComponent<RigidBody>();
    body.SetMass(shape.mass);
    body.SetCenterOfMass({0, kCenterOfMassHeight, hubs.Center().z});
    body.SetFriction(kHullFriction);
    body.SetDamping(0, 0.1f);
}

std::vector<Ref<WheelCollider>> RigWheels(GameObject& holder, const VehicleShape& shape) {
    const float middle = HubBounds(holder, shape).Center().z;
    std::vector<Ref<WheelCollider>> wheels;
    for (GameObject* model : shape.wheels) {
        const Vec3 hub = HubOf(holder, *model);
        GameObject& mount = holder.CreateChild(model->name + " collider");
        mount.transform().SetLocalPosition(hub);
        auto& wheel = mount.AddComponent<WheelCollider>();
        wheel.radius = shape.wheelRadius;
        // With hubs at z = 1.3 and -1.2 the middle is 0.05, so the front pair steers. On a single
        // axle no hub lies ahead of the middle, and none steers.
        wheel.steers = hub.z > middle;
        wheel.model = model;
        wheels.push_back(wheel);
    }
    return wheels;
}

VehicleController& RigVehicle(GameObject& root, const VehicleShape& shape) {
    RigChassis(root, shape);
    auto& controller = root.AddComponent<VehicleController>();
    // The height counts from the ground, where the origin lies, and not from the body's underside.
    controller.size = {shape.body.Size().x, shape.body.max.y, shape.body.Size().z};
    controller.wheels = RigWheels(root.CreateChild("Wheel colliders"), shape);
    return controller;
}
