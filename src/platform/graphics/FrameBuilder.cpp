#include "platform/graphics/FrameBuilder.h"

#include <algorithm>
#include <tuple>

namespace {

/// How far ahead of the camera the shadows are centred, as a share of their span.
constexpr float kShadowLead = 0.2f;
/// Beyond this share of the span a shadow would fall outside the map, wherever its tiles lie.
constexpr float kShadowReach = 0.57f;
/// A moving thing casts while it is at least this large for its distance.
constexpr float kSmallestMovingCaster = 0.035f;
/// How far below a moving thing its shadow is looked for, in metres.
constexpr float kLongestDrop = 12;
/// Between these heights the draw distances double, since nothing hides what is left out.
constexpr float kRooftops = 20;
constexpr float kHighLookout = 120;

auto BatchKey(const DrawItem& item) {
    return std::tuple(item.mesh.get(), item.subMesh, item.material);
}

} // namespace

FrameBuilder::FrameBuilder(Frame& frame, Quat cameraRotation)
    : m_frame(frame), m_frustum(frame.viewProjection), m_cameraRotation(cameraRotation) {
    frame.opaque.clear();
    frame.transparent.clear();
    frame.casters.clear();
    const float lookout = InverseLerp(kRooftops, kHighLookout, frame.eye.y);
    m_distanceScale = frame.quality.distanceScale * (1 + lookout);
    frame.shadowSpan = frame.environment.shadowSpan * frame.quality.shadowSpanScale;
    const Vec3 ahead = cameraRotation * kForward * (frame.shadowSpan * kShadowLead);
    frame.shadowCenter = frame.ShadowPoint(frame.eye + ahead);
}

float FrameBuilder::DetailDistance(const Bounds& box) const {
    return box.DistanceTo(m_frame.eye) / m_distanceScale;
}

void FrameBuilder::Add(const std::shared_ptr<Mesh>& mesh, uint32_t subMesh,
                       const Material& material, const Mat4& world, const Bounds& worldBounds) {
    const float toCenter = glm::distance(worldBounds.Center(), m_frame.eye);
    if (material.IsTransparent()) {
        m_frame.transparent.push_back({mesh, subMesh, &material, world, toCenter});
        return;
    }
    // The ground is as near as the car that stands on it, but should be drawn after it.
    const float distance = (worldBounds.DistanceTo(m_frame.eye) + toCenter) * 0.5f;
    m_frame.opaque.push_back({mesh, subMesh, &material, world, distance});
}

void FrameBuilder::AddIfSeen(const std::shared_ptr<Mesh>& mesh, const Material& material,
                             const Mat4& world) {
    const Bounds bounds = mesh->LocalBounds().Transformed(world);
    if (!mesh->SubMeshes().empty() && Sees(bounds))
        Add(mesh, 0, material, world, bounds);
}

void FrameBuilder::AddLayer(const std::shared_ptr<Mesh>& mesh, const Material& material,
                            Vec3 origin) {
    if (!mesh->SubMeshes().empty() && Sees(mesh->LocalBounds()))
        Add(mesh, 0, material, Mat4(1), {origin, origin});
}

void FrameBuilder::AddCaster(const std::shared_ptr<Mesh>& mesh, const Mat4& world,
                             const Bounds& worldBounds, bool moves) {
    if (m_frame.quality.shadowMapSize == 0)
        return;
    const Vec2 low = m_frame.ShadowPoint({0, worldBounds.min.y, 0});
    const Vec2 high = m_frame.ShadowPoint({0, worldBounds.max.y, 0});
    const Vec2 min = Vec2(worldBounds.min.x, worldBounds.min.z) + glm::min(low, high);
    const Vec2 max = Vec2(worldBounds.max.x, worldBounds.max.z) + glm::max(low, high);
    const Vec2 gap = glm::max(min - m_frame.shadowCenter, m_frame.shadowCenter - max);
    if (std::max(gap.x, gap.y) > m_frame.shadowSpan * kShadowReach)
        return;
    if (!moves || IsMovingShadowWorthDrawing(worldBounds))
        m_frame.casters.push_back({&mesh, &world, min, max, moves});
}

bool FrameBuilder::IsMovingShadowWorthDrawing(const Bounds& worldBounds) const {
    if (glm::length(worldBounds.Size()) < DetailDistance(worldBounds) * kSmallestMovingCaster)
        return false;
    const Vec3 drop = m_frame.environment.toSun * (kLongestDrop / m_frame.environment.toSun.y);
    Bounds swept = worldBounds;
    swept.Add({worldBounds.min - drop, worldBounds.max - drop});
    return Sees(swept);
}

void FrameBuilder::Sort() {
    auto& opaque = m_frame.opaque;
    std::ranges::sort(
        opaque, {}, [](const DrawItem& item) { return std::pair(BatchKey(item), item.distance); });
    // Copies of a mesh go out in one draw, at the place of the nearest.
    for (size_t i = 1; i < opaque.size(); ++i)
        if (BatchKey(opaque[i]) == BatchKey(opaque[i - 1]))
            opaque[i].distance = opaque[i - 1].distance;
    // The sea lies under everything and is costly, so it only fills what is left.
    std::ranges::stable_sort(opaque, {}, [](const DrawItem& item) {
        return std::pair(item.material->shading == Shading::Water, item.distance);
    });

    std::ranges::stable_sort(m_frame.transparent, {}, [](const DrawItem& item) {
        return std::pair(item.material->shading != Shading::Marking, -item.distance);
    });
}
