#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace bake {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;              ///< (0, 0) is the top left of a picture.
    Color color = kWhite; ///< sRGB; the model writer makes it linear.
};

/// The part of a picture that a face shows.
struct UvRect {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};
};

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Scales, then turns (pitch, yaw and roll in degrees), then moves.
Mat4 At(Vec3 position, Vec3 pitchYawRoll = {}, Vec3 scale = Vec3(1));
Mat4 At(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

/// Indexed triangles under construction. A face's corners run anticlockwise seen from its front.
/// The changing operations return the mesh, so that they chain.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool Empty() const { return indices.empty(); }
    Bounds GetBounds() const;

    /// Adds the corners as they are. A triangle with no area is left out.
    Mesh& Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    Mesh& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color = kWhite);
    /// A flat face from its bottom left, bottom right, top right and top left corners.
    Mesh& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = kWhite, UvRect uv = {});

    Mesh& Append(const Mesh& other);
    Mesh& Append(const Mesh& other, const Mat4& transform);
    /// Adds `other` and its mirror image across the plane x = 0.
    Mesh& AppendPair(const Mesh& other, const Mat4& transform = Mat4(1));

    /// Faces keep looking outwards even when the transform mirrors.
    Mesh& Transform(const Mat4& transform);
    Mesh& Move(Vec3 offset);
    /// Turns every face to look the other way.
    Mesh& Flip();
    Mesh& Paint(Color color);
    /// Points every corner at one spot of the picture, such as a plain patch of an atlas.
    Mesh& SetUv(Vec2 uv);
    /// Projects a tiling picture on each face along its main axis.
    Mesh& ProjectUv(float metresPerTile);

    Mesh& ShadeFlat();
    /// Blends the normals of faces that meet at less than `creaseAngle`.
    Mesh& ShadeSmooth(float creaseAngle = 40);
    /// Merges the vertices that are the same in every respect, and drops the unused ones.
    Mesh& Weld();

private:
    void Unshare();
    void ReverseWinding();
};

} // namespace bake
