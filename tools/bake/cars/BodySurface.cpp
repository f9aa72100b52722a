/*
 * Works out the body's outline at any z, from 0 at the tail to the full length at the nose.
 * `Section` combines the width, belt, crown and wheel humps into twelve points, and `Bend` then
 * shifts points along the car to shape the ends. Nose and tail figures switch at mid-length, where
 * `Overhang` and `CornerTurn` are meant to have faded out. The two mapping methods turn finished
 * positions into places on the skin picture.
 */
#include "bake/cars/BodySurface.h"

namespace bake {
namespace {

/// Heights as shares of the way from the underside to the belt.
constexpr float kSillLevel = 0.13f;
constexpr float kBumperLevel = 0.42f;
constexpr float kAboveBumperLevel = 0.48f;
constexpr float kCreaseLevel = 0.76f;

// This step and the tuck below are distances along the car, which `Bend` scales by `Overhang`.
constexpr float kBumperStep = 0.03f;
constexpr float kChinTuck = 0.05f;
constexpr float kWingClearance = 0.085f;

/// The layout of a skin picture, as shares of its size.
constexpr float kSideBand = 0.375f;
// Midway between the side band's edge at 0.375 and 1. Only the half from here to 0.9775 is used,
// as `MapFromAbove` ignores the sign of x.
constexpr float kTopBandCentre = 0.6875f;
constexpr float kTopBandHalf = 0.29f;
constexpr float kUnfoldedEnd = 0.11f;

} // namespace

// The order of the returned points must match `Point`, because callers index by it. The two crease
// points coincide.
std::vector<Vec3> BodySurface::Section(float z) const {
    const float width = HalfWidth(z);
    const float bottom = Bottom(z);
    const float edgeX = ShoulderX(z);
    const float edgeY = TopAt(edgeX, z);
    const float radius = width - edgeX;
    const auto level = [&](float share) { return glm::mix(bottom, Belt(z), share); };
    // A tall hump could lift the crease past the shoulder. The limit keeps it under the roll, so
    // heights rise in order, as `SideAt` and the arch cut expect.
    const float creaseY = std::min(level(kCreaseLevel) + Hump(z), edgeY - radius * 0.9f);
    const auto top = [&](float share) { return Vec3(edgeX * share, TopAt(edgeX * share, z), z); };
    return {{width - 0.05f, bottom, z},
            {width - 0.012f, level(kSillLevel), z},
            {width - 0.016f, level(kBumperLevel), z},
            {width - 0.018f, level(kAboveBumperLevel), z},
            {width, creaseY, z},
            {width, creaseY, z},
            {width - radius * 0.36f, edgeY - radius * 0.3f, z},
            top(1),
            top(0.8f),
            top(0.58f),
            top(0.3f),
            top(0)};
}

// Moves a point towards the middle of the car. A bow of 0.2 sets back a point halfway out by 0.2 *
// 0.25 = 0.05, before rake, bumper step and chin tuck. Apply it once: a bent point would be set
// back again.
Vec3 BodySurface::Bend(Vec3 point) const {
    const bool front = point.z > m_shape.length / 2;
    const EndShape& end = EndAt(point.z);
    const float level = InverseLerp(Bottom(point.z), Belt(point.z), point.y);
    const float across = point.x / m_shape.halfWidth;
    const float setBack = end.bow * across * across +
                          end.rake * std::pow(InverseLerp(kBumperLevel, 1, level), 1.5f) +
                          kBumperStep * InverseLerp(kBumperLevel, kAboveBumperLevel, level) +
                          kChinTuck * InverseLerp(kSillLevel, 0, level);
    point.z += (front ? -setBack : setBack) * Overhang(point.z);
    return point;
}

float BodySurface::Bottom(float z) const {
    return m_shape.floor + EndAt(z).lift * Overhang(z);
}

// Full width over the axles, less the haunch between them, and drawn in where the corners turn.
float BodySurface::HalfWidth(float z) const {
    const float nearWheel =
        std::max(NearAxle(z, m_shape.axles.x, 1.2f), NearAxle(z, m_shape.axles.y, 1.1f));
    return m_shape.halfWidth * m_shape.plan(z) - m_shape.haunch * (1 - nearWheel) -
           EndAt(z).corner * 0.8f * CornerTurn(z);
}

float BodySurface::ShoulderX(float z) const {
    return HalfWidth(z) - m_shape.shoulder * (1 - 0.4f * CornerTurn(z));
}

// The crown falls off with the square of the distance from the centre, while the hump rises over
// the outer part. Beyond the shoulder the height stays that of the shoulder.
float BodySurface::TopAt(float x, float z) const {
    const float across = std::min(std::abs(x) / ShoulderX(z), 1.0f);
    return Belt(z) + m_shape.crown(z) * (1 - across * across) +
           Hump(z) * glm::smoothstep(0.45f, 0.85f, across);
}

float BodySurface::SideAt(float y, float z) const {
    const std::vector<Vec3> section = Section(z);
    // Finds the first segment that ends above `y`. The coinciding crease points cause no division
    // by zero, since a height below them already stops at the first. Above the shoulder, the
    // shoulder's x is returned.
    for (int i = Sill; i <= Shoulder; ++i)
        if (y < section[i].y)
            return glm::mix(section[i - 1].x, section[i].x,
                            InverseLerp(section[i - 1].y, section[i].y, y));
    return section[Shoulder].x;
}

void BodySurface::MapFromSide(Mesh& mesh) const {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 point = vertex.position;
        const float belt = m_shape.belt(point.z) + Hump(point.z);
        // The belt lands at 0.0075 and the floor at 0.3675, which leaves a margin inside the band.
        vertex.uv = {point.z / m_shape.length,
                     kSideBand * glm::mix(0.02f, 0.98f, InverseLerp(belt, m_shape.floor, point.y))};
    }
}

void BodySurface::MapFromAbove(Mesh& mesh) const {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 point = vertex.position;
        const float along = Clamp01(point.z / m_shape.length);
        const float down = InverseLerp(Belt(point.z), Bottom(point.z), point.y);
        // End faces barely change in z, so their depth below the belt spreads them outwards
        // instead. Halfway down the nose, u is 0.89 + 0.052 = 0.942. On top of the car the depth
        // is 0.
        const float unfolded = (along > 0.5f ? down : -down) * kUnfoldedEnd * 0.95f;
        const float across = std::min(std::abs(point.x) / m_shape.halfWidth, 1.0f);
        vertex.uv = {glm::mix(kUnfoldedEnd, 1 - kUnfoldedEnd, along) + unfolded,
                     kTopBandCentre + kTopBandHalf * across};
    }
}

float BodySurface::Overhang(float z) const {
    const float reach = m_shape.archGap > 0 ? m_shape.ArchRadius() + 0.02f : 0;
    return z > m_shape.length / 2 ? InverseLerp(m_shape.axles.y + reach, m_shape.length, z)
                                  : InverseLerp(m_shape.axles.x - reach, 0, z);
}

float BodySurface::CornerTurn(float z) const {
    const float fromEnd = std::min(z, m_shape.length - z);
    const float sine = InverseLerp(EndAt(z).corner, 0, fromEnd);
    // Follows a quarter circle. The factor 0.98 keeps the root above zero, so the value ends at
    // about 0.86.
    return 1 - std::sqrt(1 - sine * sine * 0.98f);
}

float BodySurface::NearAxle(float z, float axle, float reach) const {
    return 0.5f + 0.5f * std::cos(glm::pi<float>() * std::min(std::abs(z - axle) / reach, 1.0f));
}

float BodySurface::Hump(float z) const {
    if (m_shape.archGap <= 0)
        return 0;
    // With a wheel radius of 0.3 and an arch radius of 0.36, the wing needs a height of 0.745. A
    // belt of 0.7 at the axle then gets a hump of 0.045.
    const float needed = m_shape.wheelRadius + m_shape.ArchRadius() + kWingClearance;
    float hump = 0;
    for (float axle : {m_shape.axles.x, m_shape.axles.y})
        hump += std::max(needed - m_shape.belt(axle), 0.0f) * NearAxle(z, axle, 1.05f);
    return hump;
}

float BodySurface::Belt(float z) const {
    return m_shape.belt(z) - EndAt(z).edge * CornerTurn(z);
}

const EndShape& BodySurface::EndAt(float z) const {
    return z > m_shape.length / 2 ? m_shape.nose : m_shape.tail;
}

} // namespace bake
