/*
 * Turns the points where tyres slide into a strip of quads on the ground. `Add` joins each point
 * to the last one of its track, and all tracks share one queue of segments, from which the oldest
 * drop out. `Submit` rebuilds the mesh only after a segment was added.
 */
#include "platform/graphics/SkidMarks.h"

#include "platform/graphics/FrameBuilder.h"
#include "platform/graphics/QuadBuilder.h"
#include "platform/scene/Resources.h"

namespace {

constexpr size_t kMostSegments = 360;
constexpr float kFadingSegments = 90;
constexpr float kShortestSegment = 0.45f;
constexpr float kLongestSegment = 5; ///< Any longer and the car was put somewhere else.
constexpr float kLift = 0.02f;

} // namespace

void SkidMarks::Add(size_t track, Vec3 point, Vec3 groundNormal, float strength) {
    m_tracks.resize(std::max(m_tracks.size(), track + 1));
    std::optional<Edge>& last = m_tracks[track];
    point += groundNormal * kLift;
    const float length = last ? glm::distance(last->center, point) : 0;
    if (!last || length > kLongestSegment) {
        // This edge has no side and a strength of 0, so the mark fades in from its first point.
        last = Edge{point};
        return;
    }
    // `last` stays put, so short steps add up: with points every 0.2 m, the third makes a segment
    // of 0.6 m.
    if (length < kShortestSegment)
        return;

    const Vec3 side = NormalizeOr(glm::cross(point - last->center, groundNormal), kRight);
    const Edge edge{point, side * (width / 2), Clamp01(strength)};
    // The first edge of a mark learns its direction only now, from the second.
    if (last->side == Vec3(0))
        last->side = edge.side;
    m_segments.emplace_back(*last, edge);
    if (m_segments.size() > kMostSegments)
        m_segments.pop_front();
    last = edge;
    m_changed = true;
}

void SkidMarks::End(size_t track) {
    if (track < m_tracks.size())
        m_tracks[track].reset();
}

void SkidMarks::Submit(FrameBuilder& frame) {
    if (m_segments.empty())
        return;
    if (!m_material)
        m_material = Resources::Load<Material>("material/skid_mark");
    if (std::exchange(m_changed, false))
        BuildMesh();
    frame.AddIfSeen(m_mesh, *m_material);
}

void SkidMarks::BuildMesh() {
    QuadBuilder quads;
    size_t lifeLeft = kMostSegments - m_segments.size();
    for (const auto& [from, to] : m_segments) {
        // Counts the segments still to come before this one is dropped. In a full queue the oldest
        // has 0 and is invisible, and the one with 45 is at half strength, so nothing vanishes
        // abruptly.
        const float fade = Clamp01(lifeLeft++ / kFadingSegments);
        const auto corner = [fade](const Edge& edge, float u) {
            return MeshVertex{edge.center + edge.side * (u * 2 - 1),
                              kUp,
                              {u, 0.5f},
                              Pack(WithAlpha(kWhite, edge.strength * fade))};
        };
        quads.Add({corner(from, 0), corner(from, 1), corner(to, 1), corner(to, 0)});
    }
    quads.MoveInto(*m_mesh);
}
