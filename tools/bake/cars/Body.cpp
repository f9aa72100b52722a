/*
 * Builds a car body below the windows by sampling a `BodySurface` at a sorted list of stations
 * along z and joining neighbouring sections face by face. Each face gets its skin coordinates and
 * goes to the panel that owns it: a bumper, the bonnet or the body. The skin comes first, then the
 * closed ends, arch linings, an optional tub, the chassis and, in fine detail, an engine bay.
 * `Stations` is shared by the skin, the tub and the engine bay, and `ArchAngles` by the stations
 * and the arch ribs, so separately built parts meet at the same places along the car.
 */
#include "bake/cars/Body.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

using enum BodySurface::Point;
using Row = std::vector<Vertex>;

// Measured outwards from the arch edge; `AddArch` adds half the flare to it.
constexpr float kLipWidth = 0.055f;

/// Slides the points of a section that lie below `height` up the side to it.
Row CutBelow(Row row, float height) {
    // Relies on heights that don't fall from the underside to the shoulder, as `Section` lays them
    // out. The search stops at the shoulder, so the top of the car is never pulled down.
    size_t first = 0;
    while (first < BodySurface::Shoulder && row[first].position.y < height)
        ++first;
    // No point lies below the cut. `AddSkin` passes a height of 0 outside the arches to leave a
    // row as it is.
    if (first == 0)
        return row;
    // With neighbours at heights 0.3 and 0.5 and a cut at 0.45, the share is 0.75.
    const float share = InverseLerp(row[first - 1].position.y, row[first].position.y, height);
    // The points below collapse onto the cut instead of being erased. The row keeps its length, so
    // indices still match the row it is joined to, and the strips below the cut shrink to nothing,
    // which opens the wheel arch.
    std::fill_n(row.begin(), first, Mix(row[first - 1], row[first], share));
    return row;
}

// Holds references to the surface, its shape, the finishes and the car, so these must outlive it.
// `BuildBody` uses it as a temporary within one call.
class BodyBuilder {
public:
    BodyBuilder(const BodySurface& surface, const Finishes& finishes, Detail detail, Coachwork& car)
        : m_surface(surface), m_shape(surface.Shape()), m_finishes(finishes),
          m_fine(detail == Detail::Fine), m_car(car) {
        // Seven points serve coarse detail; the five added below complete the twelve of a section.
        m_points = {Under, Bumper, BelowCrease, AboveCrease, Shoulder, Wing, Centre};
        if (m_fine)
            m_points.insert(m_points.end(), {Sill, AboveBumper, Roll, Valley, Inner});
        // The extra points were appended out of order. `AddSkin` and `AddEnd` join each entry to
        // the next and stop at the first one past a limit, so the list must rise from the
        // underside to the centre line.
        std::ranges::sort(m_points);
    }

    void Build() {
        AddSkin();
        AddEnd(0);
        AddEnd(m_shape.length);
        // `AddSkin` cuts its openings on the same condition, so a hole and its lining come
        // together.
        if (m_shape.archGap > 0)
            for (float axle : {m_shape.axles.x, m_shape.axles.y})
                AddArch(axle);
        if (m_shape.tub)
            AddTub(*m_shape.tub);
        AddChassis();
        if (m_fine)
            AddEngineBay();
    }

private:
    // Runs from the front of an arch over its top to the rear. Coarse detail gives five angles: 0,
    // 45, 90, 135 and 180 degrees, in radians.
    std::vector<float> ArchAngles() const {
        const int steps = m_fine ? 8 : 4;
        std::vector<float> angles;
        for (int step = 0; step <= steps; ++step)
            angles.push_back(glm::pi<float>() * step / steps);
        return angles;
    }

    std::vector<float> Stations() const {
        std::vector<float> stations;
        // Spacing by sine crowds the stations where a corner turns fastest. A corner of 0.2 gives
        // 0.2, 0.1, 0.028 and 0 from the end in fine detail. The sine of 1 puts stations on the
        // very ends, where `AddEnd` closes the body.
        for (float sine : m_fine ? std::vector{0.0f, 0.5f, 0.86f, 1.0f} : std::vector{0.2f, 1.0f}) {
            stations.push_back(m_shape.tail.corner * (1 - sine));
            stations.push_back(m_shape.length - m_shape.nose.corner * (1 - sine));
        }
        const float radius = m_shape.ArchRadius();
        // Puts a station wherever an arch rib meets the skin, so the cut edge follows the ribs.
        // The clamp keeps an arch that reaches past the nose or tail on the body.
        for (float axle : {m_shape.axles.x, m_shape.axles.y})
            for (float angle : ArchAngles())
                stations.push_back(
                    glm::clamp(axle + radius * std::cos(angle), 0.0f, m_shape.length));
        // The inner points only, as the arches already supply both ends of this stretch.
        const int steps = m_fine ? 5 : 2;
        for (int step = 1; step < steps; ++step)
            stations.push_back(glm::mix(m_shape.axles.x + radius, m_shape.axles.y - radius,
                                        static_cast<float>(step) / steps));
        if (m_fine)
            stations.push_back(m_shape.cabin.base.y);
        // `AddSkin` judges a strip by its middle, so a station on each edge of the tub keeps a
        // strip from straddling it.
        if (m_shape.tub)
            stations.insert(stations.end(), {m_shape.tub->x, m_shape.tub->y});
        SortStations(stations);
        return stations;
    }

    std::vector<Vec3> BentSection(float z) const {
        std::vector<Vec3> section = m_surface.Section(z);
        for (Vec3& point : section)
            point = m_surface.Bend(point);
        return section;
    }

    float FromAxle(float z) const {
        return std::min(std::abs(z - m_shape.axles.x), std::abs(z - m_shape.axles.y));
    }

    // The height of the arch circle above the ground. With a wheel radius of 0.3 and an arch
    // radius of 0.4, a point 0.24 from the axle gives 0.3 + 0.32 = 0.62. Beyond the arch the
    // result is the wheel radius, not 0, so callers test for the arch first.
    float ArchHeight(float z) const {
        const float radius = m_shape.ArchRadius();
        return m_shape.wheelRadius +
               std::sqrt(std::max(radius * radius - FromAxle(z) * FromAxle(z), 0.0f));
    }

    // The slack of 0.002 lets in stations that lie on either limit despite rounding;
    // `AddEngineBay` needs both.
    bool OnBonnet(float z) const {
        return z > m_shape.cabin.base.y - 0.002f &&
               z < m_shape.length - m_shape.nose.corner + 0.002f;
    }

    /// The panel that owns the face which starts at a point of the section.
    Panel& PanelAt(float z, int point) {
        if (point < BodySurface::Bumper && z > m_shape.axles.y + m_shape.ArchRadius())
            return m_car.frontBumper;
        if (point < BodySurface::Bumper && z < m_shape.axles.x - m_shape.ArchRadius())
            return m_car.rearBumper;
        return point >= Wing && OnBonnet(z) ? m_car.bonnet : m_car.body;
    }

    // Maps the face before copying it, so the skin and the visible panel carry the same
    // coordinates. The lip finish goes on the lowest strip in fine detail only; in coarse detail
    // that strip reaches up to the bumper point and stays painted.
    void AddToPanel(Panel& panel, Mesh face, int point, bool onSide) {
        onSide ? m_surface.MapFromSide(face) : m_surface.MapFromAbove(face);
        panel.skin.Append(face);
        panel.AddPair(face, m_finishes[m_fine && point == Under ? m_shape.lip : "paint"]);
    }

    void AddSkin() {
        const std::vector<float> stations = Stations();
        std::vector<std::vector<Vec3>> sections;
        for (float z : stations)
            sections.push_back(BentSection(z));
        SurfaceGrid grid(sections);

        for (size_t i = 0; i + 1 < stations.size(); ++i) {
            // The middle of the strip decides for the whole of it, which works because stations
            // lie on the borders of the arches and the tub.
            const float z = (stations[i] + stations[i + 1]) / 2;
            const bool inArch = m_shape.archGap > 0 && FromAxle(z) < m_shape.ArchRadius();
            const bool inTub = m_shape.tub && z > m_shape.tub->x && z < m_shape.tub->y;
            const Row rear = CutBelow(grid[i], inArch ? ArchHeight(stations[i]) : 0);
            const Row front = CutBelow(grid[i + 1], inArch ? ArchHeight(stations[i + 1]) : 0);
            // The cabin hides the deck in coarse detail. Its foot curves inwards at the sides by
            // the bow, so a strip is dropped only if it lies wholly inside both bows.
            const bool covered = !m_fine &&
                                 stations[i] > m_shape.cabin.base.x + m_shape.cabin.bow.x &&
                                 stations[i + 1] < m_shape.cabin.base.y - m_shape.cabin.bow.y;
            for (size_t p = 0; p + 1 < m_points.size(); ++p) {
                const int point = m_points[p];
                // Leaves out the rest of the top, from the wing to the centre line. The strip from
                // shoulder to wing stays, and the rim of the tub follows its inner edge.
                if ((inTub || covered) && point >= Wing)
                    break;
                Mesh face;
                AddFace(face, rear, front, point, m_points[p + 1]);
                AddToPanel(PanelAt(z, point), face, point, point < BodySurface::Shoulder);
            }
        }
    }

    /// Closes the nose or the tail with columns that hang from the points of the top.
    void AddEnd(float z) {
        // Taken unbent, because the columns are first scaled across and then bent point by point.
        const std::vector<Vec3> section = m_surface.Section(z);
        const Vec3 corner = section[Shoulder];
        std::vector<std::vector<Vec3>> columns;
        for (int top : m_points) {
            if (top < BodySurface::Shoulder)
                continue;
            std::vector<Vec3>& column = columns.emplace_back();
            // Takes each side point whatever the detail, so that the section indices in `m_points`
            // can address a column directly.
            for (int side = Under; side <= Shoulder; ++side) {
                Vec3 point = section[side];
                // The shoulder column keeps its width, while the centre column shrinks to x = 0.
                // Height is added from the bumper up, in full at the shoulder, so each column ends
                // on the matching point of the skin's top edge.
                point.x *= section[top].x / corner.x;
                point.y += (section[top].y - corner.y) *
                           InverseLerp(section[AboveBumper].y, corner.y, point.y);
                column.push_back(m_surface.Bend(point));
            }
        }
        // Columns run from the shoulder to the centre, which continues the skin around the nose.
        // At the tail that order would turn the faces inwards. The exact comparison holds because
        // `Build` passes a literal 0.
        if (z == 0)
            std::ranges::reverse(columns);
        SurfaceGrid grid(columns);
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            // Ends at the shoulder, which is in the list at either detail, so `p + 1` stays in
            // range.
            for (size_t p = 0; m_points[p] < Shoulder; ++p) {
                Mesh face;
                AddFace(face, grid[i], grid[i + 1], m_points[p], m_points[p + 1]);
                AddToPanel(PanelAt(z, m_points[p]), face, m_points[p], false);
            }
        }
    }

    float WellX() const { return m_shape.halfWidth - m_shape.wheelWidth - 0.16f; }

    void AddArch(float axle) {
        const float radius = m_shape.ArchRadius();
        std::vector<std::vector<Vec3>> lip;
        std::vector<std::vector<Vec3>> well;
        // `edge` and `outwards` hold z first and height second, hence the swapped arguments to
        // `SideAt`. The outer point of the lip sits 0.004 inside the skin to hide its border.
        const auto addRib = [&](Vec2 edge, Vec2 outwards) {
            const Vec2 outer = edge + outwards * (kLipWidth + m_shape.flare / 2);
            const Vec2 ridge = edge + outwards * 0.025f;
            const float x = m_surface.SideAt(edge.y, edge.x) + (m_fine ? m_shape.flare : 0);
            lip.push_back({{m_surface.SideAt(outer.y, outer.x) - 0.004f, outer.y, outer.x},
                           {x, ridge.y, ridge.x},
                           {x, edge.y, edge.x}});
            // Keeps the inner wall 0.04 below the top of the body, so that the well doesn't show
            // through it.
            const float innerY = std::min(edge.y, m_surface.TopAt(WellX(), edge.x) - 0.04f);
            well.push_back({{x, edge.y, edge.x}, {WellX(), innerY, edge.x}});
        };
        // A rib at each foot carries the arch straight down from the height of the wheel's centre.
        // Ribs must be added in order, front to rear, because the loft joins neighbours.
        const float foot = m_shape.floor + 0.025f;
        addRib({axle + radius, foot}, {1, 0});
        for (float angle : ArchAngles()) {
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            addRib(Vec2(axle, m_shape.wheelRadius) + outwards * radius, outwards);
        }
        addRib({axle - radius, foot}, {-1, 0});

        if (m_fine) {
            Mesh mesh = Loft(lip, kWhite, {.closed = false, .creaseAngle = 60});
            m_surface.MapFromSide(mesh);
            m_car.body.AddPair(mesh, m_finishes[m_shape.lip]);
        }
        Mesh inside = Loft(well, kWhite, {.closed = false, .creaseAngle = 90});
        // A fan from the first rib fills the inner wall. Seven ribs in coarse detail give five
        // triangles.
        for (size_t i = 1; i + 1 < well.size(); ++i)
            inside.Triangle(well[0][1], well[i][1], well[i + 1][1]);
        m_car.body.AddPair(inside, m_finishes["void"]);
    }

    // `tub` holds the rear z, the front z and the height of the floor, in that order.
    void AddTub(Vec3 tub) {
        // One unbroken walk: out from the centre line at the rear, forward along the wing, and
        // back in at the front. Loft and floor both depend on that order. The wing's own points
        // come from the station loop, so the other two loops leave them out.
        std::vector<Vec3> rim;
        for (int point = Centre; point > Wing; --point)
            rim.push_back(BentSection(tub.x)[point]);
        for (float z : Stations())
            if (z > tub.x - 0.002f && z < tub.y + 0.002f)
                rim.push_back(BentSection(z)[Wing]);
        for (int point = Valley; point <= Centre; ++point)
            rim.push_back(BentSection(tub.y)[point]);
        std::vector<Vec3> foot = rim;
        std::vector<Vec2> outline;
        for (Vec3& point : foot) {
            // The walls lean in, to stay behind a nose that curves away below them.
            point = {point.x * 0.96f, tub.z, glm::mix(point.z, (tub.x + tub.y) / 2, 0.04f)};
            outline.emplace_back(point.x, point.z);
        }
        Mesh mesh = Loft({foot, rim}, kWhite, {.closed = false});
        m_car.body.AddPair(mesh.Append(Polygon(outline).Move({0, tub.z, 0})), m_finishes["liner"]);
    }

    void AddChassis() {
        const float rear = m_shape.tail.bow + 0.16f;
        const float front = m_shape.length - m_shape.nose.bow - 0.16f;
        // The narrowest of these limits keeps the box out of the wheel wells and inside both
        // tapering ends.
        const float x = std::min({WellX(), m_surface.ShoulderX(front), m_surface.ShoulderX(rear)});
        const float top = m_surface.Section(front)[Bumper].y;
        Mesh chassis = BoxBetween({-x, m_shape.floor + 0.04f, rear}, {x, top + 0.05f, front});
        const float pan = m_surface.HalfWidth((m_shape.axles.x + m_shape.axles.y) / 2) - 0.07f;
        const float reach = m_shape.ArchRadius();
        // The wider floor pan fits between the arches, with 0.01 to spare at each, so it doesn't
        // fill the wheel openings.
        if (m_shape.archGap > 0)
            chassis.Append(BoxBetween({-pan, m_shape.floor, m_shape.axles.x + reach + 0.01f},
                                      {pan, top, m_shape.axles.y - reach - 0.01f}));
        m_car.body.Add(chassis, m_finishes["void"]);
    }

    void AddEngineBay() {
        std::vector<float> stations = Stations();
        std::erase_if(stations, [&](float z) { return !OnBonnet(z); });
        // A tub needs a front and a rear; a bonnet with fewer stations gets no engine bay.
        if (stations.size() < 2)
            return;
        // These are exact stations, so the rim that `AddTub` collects shares its z positions with
        // the skin above.
        const float rear = stations.front();
        const float front = stations.back();
        const float floor = m_surface.TopAt(0, front) - 0.2f;
        AddTub({rear, front, floor});

        const float engineFront = glm::mix(rear, front, 0.7f);
        const float x = m_surface.ShoulderX(front) * 0.4f;
        // Measured at the block's front outer corner, 0.035 under the bonnet. The red boxes rise
        // to this height, and the steel block stays 0.03 lower.
        const float lid = m_surface.TopAt(x, engineFront) - 0.035f;
        m_car.body.Add(BoxBetween({-x, floor, rear + 0.05f}, {x, lid - 0.03f, engineFront}),
                       m_finishes["steel"]);
        m_car.body.AddPair(
            BoxBetween({x * 0.3f, floor, rear + 0.08f}, {x * 0.8f, lid, engineFront - 0.03f}),
            m_finishes["red"]);
    }

    const BodySurface& m_surface;
    const CarShape& m_shape;
    const Finishes& m_finishes;
    const bool m_fine;
    Coachwork& m_car;
    std::vector<int> m_points; ///< Those of a section that this level of detail uses.
};

} // namespace

void BuildBody(const BodySurface& surface, const Finishes& finishes, Detail detail,
               Coachwork& car) {
    BodyBuilder(surface, finishes, detail, car).Build();
}

} // namespace bake
