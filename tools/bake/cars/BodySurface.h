#pragma once

#include "bake/cars/CarShape.h"
#include "bake/common/Mesh.h"

namespace bake {

/// The left half of a body below its windows, as a cross-section that changes along the car.
class BodySurface {
public:
    /// The points of a section, from the underside up the side and in to the centre line.
    enum Point {
        Under,
        Sill,
        Bumper,
        AboveBumper,
        BelowCrease,
        AboveCrease,
        Roll,
        Shoulder,
        Wing,
        Valley,
        Inner,
        Centre,
        PointCount
    };

    explicit BodySurface(const CarShape& shape) : m_shape(shape) {}

    const CarShape& Shape() const { return m_shape; }

    /// Before the ends are bowed and raked; `Bend` does that.
    std::vector<Vec3> Section(float z) const;
    Vec3 Bend(Vec3 point) const;

    float Bottom(float z) const;
    float HalfWidth(float z) const;
    /// How far out the top reaches before it rolls into the side.
    float ShoulderX(float z) const;
    float TopAt(float x, float z) const;
    float SideAt(float y, float z) const;

    /// A skin picture holds a side view in its upper band and, below it, a view from above with
    /// the tail and the nose unfolded to its left and right.
    void MapFromSide(Mesh& mesh) const;
    void MapFromAbove(Mesh& mesh) const;

private:
    /// 0 as far as the wheel arches, rising to 1 at the nose and the tail.
    float Overhang(float z) const;
    /// 0 away from the ends, rising to 1 where the corner has turned to face along the car.
    float CornerTurn(float z) const;
    /// 1 over an axle, fading to 0 at `reach` from it.
    float NearAxle(float z, float axle, float reach) const;
    /// How far a wing rises above the belt to clear its wheel.
    float Hump(float z) const;
    float Belt(float z) const;
    const EndShape& EndAt(float z) const;

    const CarShape& m_shape;
};

} // namespace bake
