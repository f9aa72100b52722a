/*
 * Turns one level's Content into a Model. BuildTrack lays a Course first, and each later step
 * reads its stations and adds nodes to the same Model, so the Course must be complete before
 * anything else runs. Dresser adds nodes that carry a kit piece's name with a place, a turn and a
 * scale, while the death zones, the fly-over and the racing line put their data into node extras.
 * One Dresser serves the whole track, because its colour counter runs on from piece to piece.
 */
#include "bake/levels/Track.h"

#include "bake/levels/Course.h"
#include "bake/levels/Deck.h"
#include "bake/levels/Kit.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

// Pile heights are measured from this level, and tower storeys are stacked until they reach it.
constexpr float kSeaBed = -4;
constexpr float kNetCell = 70; ///< Side of one death zone.
constexpr float kNetBelow = 9; ///< Under the lowest deck near it.
constexpr float kNetDepth = 60;

// The y of the result is the world's z.
Vec2 Plan(Vec3 position) {
    return {position.x, position.z};
}

// Keeps the heading but drops pitch and roll, so that rings, piles and balloons stand straight on
// a sloping or banked deck.
Quat Upright(const Station& station) {
    return FromEuler({0, ToEuler(station.rotation).y, 0});
}

class Dresser {
public:
    Dresser(Model& model, const Course& course)
        : m_model(model), m_course(course), m_pieces(model.AddNode({.name = "Pieces"})) {}

    // The span is the deck's width plus 1, which leaves half a unit over at each edge: a width of
    // 9 gives 10 / kKitSpan. A station index outside the course throws, through at().
    void Place(const Placement& placement) {
        const Station& at = m_course.stations.at(placement.station);
        const float span = (at.width + 1) / kKitSpan;
        switch (placement.feature) {
        case Feature::Start: return PlaceStart(placement.station);
        case Feature::Finish: return PlaceFinish(placement.station);
        case Feature::Arrow: return Add("speed_arrow", at.position, at.rotation, Vec3(span, 1, 1));
        case Feature::Hoop: return Add(InNextColour("hoop"), at.position, at.rotation, Vec3(span));
        case Feature::Ring: return Add("ring", at.At(0, 4), Upright(at));
        case Feature::Gate: return Add("gate", at.position, at.rotation, Vec3(span, 0.55f, 0.55f));
        case Feature::Spinner:
            return Add("spinner", at.At(placement.side * 0.2f * at.width), at.rotation,
                       Vec3(at.width / kKitSpan));
        // The sign stands 0.6 outside the edge on the given side and points back across the deck,
        // so the right side takes the left-pointing piece. Its scale stops at 1 however wide the
        // deck is.
        case Feature::Chevrons:
            return Add(placement.side > 0 ? "chevrons_left" : "chevrons_right",
                       at.At(placement.side * (at.width / 2 + 0.6f)), at.rotation,
                       Vec3(std::min(span * 1.3f, 1.0f)));
        }
    }

    // The side flips before each use, also when AddBalloon then leaves the balloon out. A spacing
    // of 40 tries stations 20, 60 and 100 on sides -1, 1 and -1. The spacing must be above 0, or
    // the loop would not end.
    void HangFromBalloons(size_t spacing) {
        float side = 1;
        for (size_t i = spacing / 2; i < m_course.stations.size(); i += spacing)
            AddBalloon(m_course.stations[i], side = -side);
    }

    // Stretches each pile by the deck's height above the sea bed: a deck at 16 gives 20 /
    // kKitSpan. Gaps get none, as there is no deck to hold up. The spacing must be above 0 here
    // too.
    void StandOnPiles(size_t spacing) {
        for (size_t i = spacing; i < m_course.stations.size(); i += spacing) {
            const Station& at = m_course.stations[i];
            if (at.surface != Surface::Gap)
                Add("pile", at.At(0, -0.8f), Upright(at),
                    {at.width / kKitSpan, (at.position.y - kSeaBed) / kKitSpan, 1});
        }
    }

private:
    void Add(const std::string& piece, Vec3 position, Quat rotation, Vec3 scale = Vec3(1)) {
        m_model.AddNode({.name = piece,
                         .parent = m_pieces,
                         .position = position,
                         .rotation = rotation,
                         .scale = scale});
    }

    // Hoops, balloons and flags share the one counter, so adding or moving any of them shifts the
    // colours of those placed later. The suffix runs from 0 to kKitColours - 1.
    std::string InNextColour(const std::string& piece) {
        return piece + "_" + std::to_string(m_colour++ % kKitColours);
    }

    // Ties the balloon half a unit outside the deck's edge and turns it to face away from the
    // track. It is left out over a gap, or when its envelope's centre would come within 24 of any
    // station, which also covers other stretches of a track that winds back. A balloon left out
    // uses up no colour.
    void AddBalloon(const Station& at, float side) {
        const Vec3 anchor = at.At(side * (at.width / 2 + 0.5f));
        const Quat outwards = Upright(at) * FromEuler({0, -90 * side, 0});
        const Vec3 envelope = anchor + outwards * kBalloonCentre;
        const bool inTheWay = std::ranges::any_of(m_course.stations, [&](const Station& other) {
            return glm::distance(other.position, envelope) < 24;
        });
        if (!inTheWay && at.surface != Surface::Gap)
            Add(InNextColour("balloon"), anchor, outwards);
    }

    void AddEndWall(const Station& at, float yaw) {
        Add("end_wall", at.position, at.rotation * FromEuler({0, yaw, 0}),
            Vec3((at.width + 1) / kKitSpan, 1, 1));
    }

    // Puts a pair of flags at every twelfth station from `from`, stopping before `to`. The colour
    // is taken once for each pair, so that both sides match.
    void AddFlags(size_t from, size_t to) {
        for (size_t i = from; i < to; i += 12) {
            const Station& at = m_course.stations[i];
            const std::string flag = InNextColour("flag");
            for (const float side : {-1.0f, 1.0f})
                Add(flag, at.At(side * (at.width / 2 + 0.25f)),
                    at.rotation * FromEuler({0, -90 * side, 0}));
        }
    }

    // The arch stands 26 stations past the start and the flags run nearly as far, so a course
    // needs at least that much track after its start.
    void PlaceStart(size_t index) {
        const Station& at = m_course.stations[index];
        const Vec3 span((at.width + 1) / kKitSpan);
        m_model.AddNode({.name = "Start", .position = at.At(0, 0.2f), .rotation = at.rotation});
        // Low, and far enough ahead for the camera to show its banner.
        Add("start_arch", m_course.stations[index + 26].position, at.rotation,
            {span.x, 0.75f, 0.8f});
        AddEndWall(m_course.stations.front(), 180);
        AddFlags(1, index + 24);
        // Stacks storeys downwards from just under the deck until the next one would begin at or
        // below the sea bed. The step is scaled like the pieces, so that they meet whatever the
        // width.
        for (Vec3 top = at.At(0, -0.7f); top.y > kSeaBed; top.y -= kTowerStorey * span.y)
            Add("tower", top, at.rotation, span);
    }

    void PlaceFinish(size_t index) {
        const Station& at = m_course.stations[index];
        Add("finish_arch", at.position, at.rotation, Vec3((at.width + 1) / kKitSpan));
        AddFlags(index + 12, m_course.stations.size());
        AddEndWall(m_course.stations.back(), 0);
        // These two pass the same tests as the others, so either can be missing.
        for (const float side : {-1.0f, 1.0f})
            AddBalloon(m_course.stations.back(), side);
    }

    Model& m_model;
    const Course& m_course;
    int m_pieces;
    int m_colour = 0;
};

/// A net of boxes that follows the track down, and one under everything for what flies past them.
void AddDeathZones(Model& model, const Course& course) {
    const int group = model.AddNode({.name = "DeathZones"});
    // Takes the height of the zone's upper face, while the node sits at the box's centre. For a
    // lowest deck at 20 the top is 11, the centre -19, and the box reaches down to -49. The
    // centre's y is the world's z.
    const auto addZone = [&](Vec2 centre, float top, float side) {
        model.AddNode({.name = "DeathZone",
                       .parent = group,
                       .position = {centre.x, std::round(top - kNetDepth / 2), centre.y},
                       .extras = {{"collider", std::string("box")},
                                  {"size", Vec3(side, kNetDepth, side)},
                                  {"trigger", true}}});
    };

    std::set<std::pair<float, float>> cells;
    float lowest = course.stations.front().position.y;
    for (const Station& station : course.stations) {
        lowest = std::min(lowest, station.position.y);
        // Picks the four grid points around the station, since a single cell could end right
        // beside the deck. At x = 100, 100 / 70 is 1.43, and half a cell either way rounds to 1
        // and 2, so the centres are at 70 and 140. The set drops the repeats from neighbouring
        // stations.
        for (const Vec2& reach : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 cell = glm::round(Plan(station.position) / kNetCell + reach / 2.0f);
            cells.emplace(cell.x * kNetCell, cell.y * kNetCell);
        }
    }
    for (const auto& [x, z] : cells) {
        float top = std::numeric_limits<float>::max();
        for (const Station& station : course.stations) {
            const Vec2 away = glm::abs(Plan(station.position) - Vec2(x, z));
            // The station that made a cell lies within one cell's side of it, so `top` always gets
            // a real height. The extra 1 allows for rounding.
            if (std::max(away.x, away.y) <= kNetCell + 1)
                top = std::min(top, station.position.y);
        }
        // Near the lowest point of the course the zone under everything is close enough, so no
        // cell of its own is added.
        if (top > lowest + 2)
            addZone({x, z}, top - kNetBelow, kNetCell);
    }
    addZone({0, 0}, lowest - kNetBelow, 8000);
}

/// A look along the track from above, then a swoop to the car's nose, from where the city's camera
/// watches the fade. It lasts 2.2 s, so that the fade is over when the countdown says GO.
void AddFlyOver(Model& model, const Course& course, float altitude) {
    const int group = model.AddNode({.name = "FlyOver"});
    const auto addShot = [&](float seconds, std::vector<Vec3> eye, std::vector<Vec3> target,
                             Vec2 fov, bool smooth) {
        model.AddNode({.name = "Shot",
                       .parent = group,
                       .extras = {{"seconds", seconds},
                                  {"eye", eye},
                                  {"target", target},
                                  {"fov", fov},
                                  {"smooth", smooth}}});
    };
    const auto& stations = course.stations;
    const size_t finish = course.StationOf(Feature::Finish);
    const Station& start = stations[course.StationOf(Feature::Start)];
    // Gives a point in the start's own frame, so that the shots fit whichever way the track sets
    // off.
    const auto near = [&](float right, float up, float ahead) {
        return start.At(right, up) + start.rotation * kForward * ahead;
    };
    // With an altitude of 100 the eye moves from 120 right, 170 up and 50 behind the start to 100,
    // 140 and 25. It looks at station 170, or at the finish if that comes sooner.
    addShot(1.4f,
            {near(altitude * 1.2f, altitude * 1.7f, -50), near(altitude, altitude * 1.4f, -25)},
            {stations[std::min<size_t>(170, finish)].position}, {60, 56}, false);
    addShot(0.8f, {near(6.5f, 2.6f, 10), near(4.6f, 1.3f, 6.4f)}, {near(0, 0.1f, 0.3f)}, {40, 36},
            false);
}

// Takes every fourth station from the start on, moved sideways by its `line`. Coordinates are
// rounded to sixteenths, so 3.3 becomes 53 / 16 = 3.3125.
void AddRacingLine(Model& model, const Course& course) {
    std::vector<Vec3> points;
    for (size_t i = course.StationOf(Feature::Start); i < course.stations.size(); i += 4)
        points.push_back(glm::round(course.stations[i].At(course.stations[i].line) * 16.0f) /
                         16.0f);
    model.AddNode({.name = "RacingLine", .extras = {{"points", points}}});
}

} // namespace

Model BuildTrack(const Content& level, const Content& style, const Content& themes) {
    const Course course = Course::Lay(level, style);
    Model model;
    AddDeck(model, course, themes[level["theme"].String()]);

    Dresser dresser(model, course);
    for (const Placement& placement : course.placements)
        dresser.Place(placement);
    // A style without this key gets no balloons. The test also keeps a step of 0 out of the loop.
    if (const int spacing = style["balloonSpacing"].Or(0); spacing > 0)
        dresser.HangFromBalloons(spacing);
    if (const int spacing = style["pileSpacing"].Or(0); spacing > 0)
        dresser.StandOnPiles(spacing);

    AddDeathZones(model, course);
    AddFlyOver(model, course, style["flyOverHeight"].Float());
    AddRacingLine(model, course);
    return model;
}

} // namespace bake
