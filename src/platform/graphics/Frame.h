#pragma once

#include "platform/graphics/Environment.h"
#include "platform/graphics/Flattening.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Quality.h"

/// One sub-mesh to draw.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    uint32_t subMesh = 0;
    const Material* material = nullptr;
    Mat4 world{1};
    float distance = 0; ///< From the camera.
};

/// A whole mesh that throws a shadow.
struct ShadowCaster {
    const std::shared_ptr<Mesh>* mesh = nullptr;
    const Mat4* world = nullptr;
    Vec2 min; ///< Corners of its shadow on the plane y = 0.
    Vec2 max;
    bool moves = false;
};

/// The strengths of the post-processing effects; the defaults change nothing.
struct PostEffects {
    float distortion = 0;
    float aberration = 0;
    float contrast = 1;
    float saturation = 1;
    Vec3 filter{1};

    bool operator==(const PostEffects&) const = default;
};

/// All that one camera sees at one moment, culled and in drawing order: what a renderer is handed.
/// It points into the scene, so it only holds until the game runs again.
struct Frame {
    Mat4 viewProjection{1};
    Vec3 eye;
    float time = 0; ///< Seconds of game time, for water, clouds and scrolling textures.
    Environment environment;
    QualitySettings quality;
    PostEffects post;
    Flattening flattening; ///< Of the materials that bend.

    /// The shadows cover a square of the plane y = 0; `ShadowPoint` says where on it a point falls.
    Vec2 shadowCenter;
    float shadowSpan = 0;

    std::vector<DrawItem> opaque;      ///< Near to far, with copies of a mesh side by side.
    std::vector<DrawItem> transparent; ///< Road paint first, then far to near.
    std::vector<ShadowCaster> casters;

    Vec2 ShadowPoint(Vec3 point) const {
        const Vec3& sun = environment.toSun;
        return Vec2(point.x, point.z) - Vec2(sun.x, sun.z) * (point.y / sun.y);
    }
};
