#pragma once

#include "bake/cars/BodySurface.h"
#include "bake/cars/Coachwork.h"

namespace bake {

/// The pillars, windows and roof that stand on a body, and the seats inside them.
class Cabin {
public:
    explicit Cabin(const BodySurface& body);

    void Build(const Finishes& finishes, Detail detail, Coachwork& car) const;

    /// The middle of the roof or of a screen, with its half width there in x.
    Vec3 RoofAt(float z) const;
    /// The foot of the windscreen pillar.
    Vec3 MirrorMount() const;

private:
    /// The points of a section, from the body up the side and in to the centre line.
    enum Point { Foot, GlassFoot, GlassTop, Rail, RoofEdge, RoofMiddle, Centre };

    std::vector<float> Stations(Detail detail) const;
    std::vector<Vec3> Section(float z) const;
    /// The finish of the face that starts at a point of the section; empty for glass.
    std::string FinishAt(float z, int point) const;
    float RearSlope(float share) const;
    float WrappedZ(float z, float x) const;
    void AddInterior(const std::vector<float>& stations, const Finishes& finishes,
                     Panel& panel) const;

    const BodySurface& m_body;
    const CabinShape& m_shape;
    Curve m_roof;
    Curve m_footZ; ///< Leans the rear edge of the side glass.
};

} // namespace bake
