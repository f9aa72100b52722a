#pragma once

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/QuadBuilder.h"
#include "platform/scene/GameObject.h"

/// A level square that faces up, with a mesh and a material of its own.
inline MeshRenderer& SpawnQuad(Vec3 center, float halfSize, Color color) {
    QuadBuilder quads;
    quads.AddPicture(Vec3(0), kRight * halfSize, kForward * halfSize, kWhite);
    auto mesh = std::make_shared<Mesh>();
    quads.MoveInto(*mesh);
    auto& renderer = GameObject::Create("Quad").AddComponent<MeshRenderer>(mesh, nullptr);
    renderer.SharedMaterial().color = color;
    renderer.transform().SetPosition(center);
    return renderer;
}
