#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"

/// Plain solids for physics and driving tests.

inline GameObject& AddBlock(Vec3 center, Vec3 size, Vec3 pitchYawRoll = {}) {
    GameObject& block = GameObject::Create("Block");
    block.transform().SetPose(center, FromEuler(pitchYawRoll));
    block.AddComponent<BoxCollider>().size = size;
    return block;
}

/// Its top is at height 0.
inline GameObject& AddGround() {
    return AddBlock({0, -1, 0}, {6000, 2, 6000});
}

/// A surface of no thickness, made of `count` quads in a row along `along`.
inline GameObject& AddSheet(Vec3 corner, Vec3 along, Vec3 across, uint32_t count = 1) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i <= count; ++i) {
        const Vec3 point = corner + along * (static_cast<float>(i) / static_cast<float>(count));
        vertices.insert(vertices.end(), {{point}, {point + across}});
        if (const uint32_t first = 2 * i; i < count)
            indices.insert(indices.end(),
                           {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    GameObject& sheet = GameObject::Create("Sheet");
    sheet.AddComponent<MeshCollider>().mesh = std::make_shared<Mesh>(vertices, indices);
    return sheet;
}

/// Writes down what its object touches.
class TouchRecorder : public Component {
public:
    struct Hit {
        std::string other;
        Vec3 impulse;
    };

    std::vector<Hit> hits;
    std::string crossings; ///< "+name" for each entry and "-name" for each exit.

    void OnCollisionEnter(const Collision& collision) override {
        hits.push_back({collision.gameObject.name, collision.impulse});
    }
    void OnTriggerEnter(Collider& other) override { crossings += "+" + other.gameObject().name; }
    void OnTriggerExit(Collider& other) override { crossings += "-" + other.gameObject().name; }
};
