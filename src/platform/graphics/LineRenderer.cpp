#include "platform/graphics/LineRenderer.h"

#include "platform/graphics/FrameBuilder.h"
#include "platform/graphics/QuadBuilder.h"
#include "platform/scene/Transform.h"

namespace {

/// The most that a sharp corner may stick out, in half widths.
constexpr float kLongestMitre = 2;

Vec3 SideOf(Vec3 from, Vec3 to) {
    return NormalizeOr(glm::cross(to - from, kUp), Vec3(0));
}

/// From point `i` to the ribbon's border, in half widths, so that two stretches meet without a gap.
Vec3 Mitre(const std::vector<Vec3>& points, size_t i) {
    const Vec3 before = i > 0 ? SideOf(points[i - 1], points[i]) : Vec3(0);
    const Vec3 after = i + 1 < points.size() ? SideOf(points[i], points[i + 1]) : Vec3(0);
    const Vec3 side = NormalizeOr(before + after, after);
    const float lean = std::max(glm::dot(side, before), glm::dot(side, after));
    return side / std::max(lean, 1 / kLongestMitre);
}

} // namespace

void LineRenderer::Submit(FrameBuilder& frame) {
    if (!material || points.size() < 2 || width <= 0)
        return;
    // The texture is pinned to the last point, so it stays put while a route is used up.
    QuadBuilder quads;
    const PackedColor packed = Pack(color);
    float endU = 0;
    for (size_t i = points.size() - 1; i > 0; --i) {
        const Vec3 start = points[i - 1] + kUp * lift;
        const Vec3 end = points[i] + kUp * lift;
        const Vec3 startSide = Mitre(points, i - 1) * (width / 2);
        const Vec3 endSide = Mitre(points, i) * (width / 2);
        const Vec3 along = NormalizeOr(end - start, kForward) / width;
        const float startU = endU - glm::distance(start, end) / width;
        const auto corner = [&](Vec3 center, Vec3 side, float u, float v) {
            return MeshVertex{center + side, kUp, {u + glm::dot(side, along), v}, packed};
        };
        quads.Add({corner(start, -startSide, startU, 0), corner(start, startSide, startU, 1),
                   corner(end, endSide, endU, 1), corner(end, -endSide, endU, 0)});
        endU = startU;
    }
    quads.MoveInto(*m_mesh);
    frame.AddIfSeen(m_mesh, *material, useWorldSpace ? Mat4(1) : transform().WorldMatrix());
}
