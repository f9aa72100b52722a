#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/scene/Template.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRig.h"

/// The measurements of a small hatchback, with bare objects below `root` for its wheels.
inline VehicleShape TestCarShape(GameObject& root) {
    VehicleShape shape{.body = {{-0.9f, 0.2f, -2}, {0.9f, 1.45f, 2}}};
    for (const float z : {1.25f, -1.25f}) {
        for (const float x : {0.78f, -0.78f}) {
            shape.wheels.push_back(&root.CreateChild("Wheel"));
            shape.wheels.back()->transform().SetLocalPosition({x, shape.wheelRadius, z});
        }
    }
    return shape;
}

/// A car that nobody can see, with the first car's figures.
inline Template TestCar() {
    return Template([]() -> GameObject& {
        GameObject& root = GameObject::Create("Car");
        VehicleController& car = RigVehicle(root, TestCarShape(root));
        car.maxSpeed = 125;
        return root;
    });
}
