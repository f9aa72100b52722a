/*
 * Raises the cabin over the body by lofting cross-sections from the windscreen's foot to the rear.
 * `Stations` places sections on the borders between finishes, `Section` shapes them from the roof
 * and foot curves, and `FinishAt` names what covers each strip. `Build` sends a strip to the
 * glass, drops it, or adds it to the body and the cabin skin. The roof and mirror positions come
 * from the same sections, so they follow the shape.
 */
#include "bake/cars/Cabin.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

// Shared by `Stations` and `FinishAt`, so that section edges fall on the borders of a pillar.
constexpr float kPillarHalfWidth = 0.045f;
constexpr float kRoofCrown = 0.045f;
constexpr float kHeaderShare = 0.08f; ///< Of the windscreen's slope; the rest is glass.

// Starts and ends on the deck's centre line, so the cabin has no height there. The full height is
// reached 55% of the way along the roof: at 1.55 for a roof from 1 to 2.
Curve RoofLine(const BodySurface& body) {
    const CabinShape& cabin = body.Shape().cabin;
    return Curve({{cabin.base.x, body.TopAt(0, cabin.base.x)},
                  {cabin.top.x, cabin.height - cabin.drop.x},
                  {glm::mix(cabin.top.x, cabin.top.y, 0.55f), cabin.height},
                  {cabin.top.y, cabin.height - cabin.drop.y},
                  {cabin.base.y, body.TopAt(0, cabin.base.y)}});
}

} // namespace

// The foot curve maps a station to the z of its foot. The ends map to themselves, while `sideEnd`
// pairs a station with a foot elsewhere. It reads `m_shape`, which must therefore be declared
// before it in the class.
Cabin::Cabin(const BodySurface& body)
    : m_body(body), m_shape(body.Shape().cabin), m_roof(RoofLine(body)),
      m_footZ({Vec2(m_shape.base.x), m_shape.sideEnd, Vec2(m_shape.base.y)}) {}

void Cabin::Build(const Finishes& finishes, Detail detail, Coachwork& car) const {
    const std::vector<float> stations = Stations(detail);
    std::vector<std::vector<Vec3>> sections;
    for (float z : stations)
        sections.push_back(Section(z));
    SurfaceGrid grid(sections);
    const std::vector<int> points =
        detail == Detail::Fine
            ? std::vector<int>{Foot, GlassFoot, GlassTop, Rail, RoofEdge, RoofMiddle, Centre}
            : std::vector<int>{Foot, GlassTop, RoofEdge, Centre};

    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const float z = (stations[i] + stations[i + 1]) / 2;
        for (size_t p = 0; p + 1 < points.size(); ++p) {
            Mesh face;
            AddFace(face, grid[i], grid[i + 1], points[p], points[p + 1]);
            // Asks about the section strip just under the upper point. In coarse detail one face
            // spans foot to glass top, and this picks the glass rather than the black sill.
            const std::string finish = FinishAt(z, points[p + 1] - 1);
            if (finish.empty()) {
                car.glass.AppendPair(face);
            } else if (finish != "none") {
                m_body.MapFromAbove(face);
                car.body.AddPair(face, finishes[finish]);
                car.cabinSkin.Append(face);
                // Paint shows from both sides; a pillar of trim needs an inside once the glass is
                // gone.
                if (detail == Detail::Fine && finish != "paint" && points[p] < RoofEdge &&
                    points[p] != Foot)
                    car.body.AddPair(face.Flip(), finishes["void"]);
            }
        }
    }
    if (detail == Detail::Fine)
        AddInterior(stations, finishes, car.body);
    if (m_shape.IsOpen()) {
        // An open car has stations along its windscreen only. The tube climbs the side from the
        // last section to the first, then runs in to the centre line, where its pair meets it.
        std::vector<Vec3> frame{sections.back()[Rail], sections[sections.size() / 2][Rail]};
        frame.insert(frame.end(),
                     {sections[0][Rail], sections[0][RoofMiddle], sections[0][Centre]});
        car.body.AddPair(Tube(frame, 0.026f, 5), finishes["chrome"]);
    }
}

// Not a point on the roof: x is the half width at the rail, while height and z are those of the
// centre line.
Vec3 Cabin::RoofAt(float z) const {
    const std::vector<Vec3> section = Section(z);
    return {section[Rail].x, section[Centre].y, section[Centre].z};
}

Vec3 Cabin::MirrorMount() const {
    return Section(m_shape.base.y - 0.28f)[Foot];
}

// Each border that `FinishAt` tests needs a station here, since `Build` judges a strip by its
// middle. An open car gets the windscreen's stations alone.
std::vector<float> Cabin::Stations(Detail detail) const {
    const bool fine = detail == Detail::Fine;
    const auto screen = [&](float share) { return glm::mix(m_shape.top.y, m_shape.base.y, share); };
    const auto roof = [&](float share) { return glm::mix(m_shape.top.x, m_shape.top.y, share); };
    std::vector<float> stations{screen(kHeaderShare), screen(1)};
    if (fine)
        stations.insert(stations.end(), {screen(0), screen(0.35f), screen(0.65f)});
    if (!m_shape.IsOpen()) {
        const Vec2 glass = m_shape.backlight;
        stations.insert(stations.end(), {RearSlope(0), RearSlope(glass.x), RearSlope(glass.y),
                                         m_shape.sideEnd.x, roof(0.8f), roof(0.12f)});
        if (fine)
            stations.insert(stations.end(),
                            {RearSlope((glass.x + glass.y) / 2), roof(0), roof(0.45f)});
        for (float pillar : m_shape.pillars)
            stations.insert(stations.end(), {pillar - kPillarHalfWidth, pillar + kPillarHalfWidth});
    }
    SortStations(stations);
    return stations;
}

std::vector<Vec3> Cabin::Section(float z) const {
    const float deck = m_body.TopAt(0, z);
    const float rise = std::max(m_roof(z) - deck, 0.0f);
    // 0 where the roof line meets the deck and 1 at full height. It draws the rail in from the
    // foot and moves the top from the body's shape to the roof's.
    const float tallness = Clamp01(rise / (m_shape.height - deck));
    const float halfWidth = m_body.Shape().halfWidth;

    const float footZ = WrappedZ(m_footZ(z), halfWidth * 0.85f);
    const float footX =
        std::min(m_body.ShoulderX(footZ) - 0.005f, halfWidth * m_shape.taper * 1.27f);
    const Vec3 foot(footX, m_body.TopAt(footX, footZ) - 0.012f, footZ);
    // With the foot at 0.75 and a tapered width of 0.6, half tallness puts the rail at 0.675.
    const float railX = glm::mix(footX, std::min(halfWidth * m_shape.taper, footX), tallness);

    const auto onTop = [&](float x, float sag) {
        const float pointZ = WrappedZ(z, x);
        // A windscreen lies so flat that it would sink into the bonnet along a ragged line.
        const float onBody =
            m_body.TopAt(x, pointZ) + rise + (z > m_shape.top.y ? 0.018f : -0.006f);
        // Drops by the square of the distance out, reaching the full crown at `railX`. From a
        // tallness of 0.5 upwards this height alone counts.
        const float onRoof = m_roof(z) - kRoofCrown * (x * x) / (railX * railX) - sag;
        return Vec3(x, glm::mix(onBody, onRoof, Clamp01(tallness * 2)), pointZ);
    };
    const Vec3 rail = onTop(railX - 0.005f, 0.018f);
    // Where the rail comes down to the foot, the minimum prevents a division by zero in `onSide`.
    const float side = std::max(rail.y - foot.y, 0.001f);
    const auto onSide = [&](float height) {
        const float share = Clamp01(height / side);
        return glm::mix(foot, rail, share) + Vec3(0.022f * share * tallness, 0, 0);
    };
    // Shrinks with a low side, so the glass keeps its order. A side of 0.05 puts the sill at 0.02
    // and the glass top at 0.022.
    const float sill = std::min(0.035f, side * 0.4f);
    std::vector<Vec3> section{foot,
                              onSide(sill),
                              onSide(std::max(side - 0.05f, sill * 1.1f)),
                              rail,
                              onTop(railX - 0.07f, 0),
                              onTop(railX * 0.5f, 0),
                              onTop(0, 0)};
    for (Vec3& point : section)
        point = m_body.Bend(point);
    return section;
}

// `point` is the lower edge of a strip. An empty name means glass and "none" means no face at all.
// The order of the tests matters: front and rear glass come before the roof, and the open car
// before the side windows.
std::string Cabin::FinishAt(float z, int point) const {
    const bool windscreen = z > glm::mix(m_shape.top.y, m_shape.base.y, kHeaderShare);
    const bool backlight = z > RearSlope(m_shape.backlight.x) && z < RearSlope(m_shape.backlight.y);
    if (point >= RoofEdge && (windscreen || backlight))
        return "";
    if (m_shape.IsOpen())
        return point >= GlassTop ? "paint" : point == GlassFoot && windscreen ? "" : "none";
    if (point >= GlassTop)
        return z > RearSlope(m_shape.backlight.y) ? m_shape.roof : "paint";
    if (z < m_shape.sideEnd.x)
        return "paint";
    const bool pillar = std::ranges::any_of(
        m_shape.pillars, [&](float centre) { return std::abs(z - centre) < kPillarHalfWidth; });
    return point == Foot || pillar ? "black" : "";
}

float Cabin::RearSlope(float share) const {
    return glm::mix(m_shape.base.x, m_shape.top.x, share);
}

// Curves a straight station around the car: the front falls back at the sides and the rear comes
// forward. With a front bow of 0.3, a point halfway out moves back by 0.075.
float Cabin::WrappedZ(float z, float x) const {
    const float across = x / (m_body.Shape().halfWidth * 0.85f);
    const float along = InverseLerp(m_shape.base.x, m_shape.base.y, z);
    return z - glm::mix(-m_shape.bow.x, m_shape.bow.y, along) * across * across;
}

void Cabin::AddInterior(const std::vector<float>& stations, const Finishes& finishes,
                        Panel& panel) const {
    // A dark cloth over the deck, kept under the shell where that comes down to meet it.
    constexpr float kClearance = 0.02f;
    std::vector<std::vector<Vec3>> floor;
    for (float z : stations) {
        // Starts at the lower edge of the rear glass in a closed car; the slack keeps the station
        // that lies on it.
        if (!m_shape.IsOpen() && z < RearSlope(m_shape.backlight.x) - 0.002f)
            continue;
        std::vector<Vec3> section = Section(z);
        // Raised to the rail so that the foot's own low height doesn't drag the cloth down. Over a
        // deck at 0.9 with the shell at 0.905, the cloth lies at 0.895.
        section[Foot] = {section[Foot].x - kClearance, section[Rail].y, section[Foot].z};
        std::vector<Vec3>& row = floor.emplace_back();
        for (int point : {Foot, RoofEdge, RoofMiddle, Centre}) {
            Vec3 below = section[point];
            below.y =
                std::min(m_body.TopAt(below.x, below.z) + kClearance, below.y - kClearance / 2);
            row.push_back(below);
        }
    }
    panel.AddPair(Loft(floor, kWhite, {.closed = false, .creaseAngle = 90}), finishes["void"]);

    // Sits 0.6 behind the top of the windscreen, but at least 0.1 ahead of the roof's rear edge
    // when the roof is short.
    const float seatZ = std::max(m_shape.top.y - 0.6f, m_shape.top.x + 0.1f);
    const float headTop = m_roof(seatZ) - 0.13f;
    const float x = m_body.Shape().halfWidth * m_shape.taper * 0.5f;
    // Modelled hanging from the top of the headrest, so placing it at `headTop` keeps the headrest
    // 0.13 under the roof line and tilts the seat about that point.
    Mesh seat = BevelledBox({0.42f, 0.5f, 0.14f}, 0.05f).Move({0, -0.39f, 0});
    seat.Append(Box({0.2f, 0.13f, 0.09f}).Move({0, -0.065f, 0}));
    panel.AddPair(seat.Transform(At({x, headTop, seatZ}, Vec3(-12, 0, 0))), finishes["seat"]);

    const float wheelZ = seatZ + 0.62f;
    const Mesh wheel = Lathe({{0.13f, 0}, {0.16f, 0}, {0.145f, 0.03f}, {0.13f, 0}}, 8, kWhite, 180);
    // Added once rather than as a pair, since only one seat has a steering wheel.
    panel.Add(
        Mesh().Append(wheel, At({x, m_body.TopAt(0, wheelZ) - 0.02f, wheelZ}, Vec3(-68, 0, 0))),
        finishes["plastic"]);
}

} // namespace bake
