/*
 * Turns the stations of a course into one solid mesh node by cutting the track into lengthwise
 * spans, each about as long as a flat face still fits. A span joins the outline at its first
 * station to the outline at its last, and the deck is closed where it meets a gap or an end of the
 * track. Faces are collected per surface, because each surface has its own painted texture and
 * material. The picture coordinates in the outline and the caps must agree with the layout that
 * the painting code draws.
 */
#include "bake/levels/Deck.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr float kMetresPerTile = 20;
constexpr float kRailWidth = 0.5f;
constexpr float kKerbHeight = 0.04f; ///< What is left of a rail on an open edge.
constexpr int kLanes = 4;            ///< More than one, or a twisting deck would be ridged.

/// A corner of the cross-section, and the span of the picture on the face that follows it.
struct Corner {
    Vec2 at;
    Vec2 u;
};

/// Clockwise, seen from behind.
std::vector<Corner> Outline(const Station& station) {
    // Both name a single column of the picture: 0.05 falls in the rail's blocks, near pixel 13 of
    // 256, and 0.95 in the trim strip that starts at pixel 232.
    const Vec2 rail(0.05f), belly(0.95f);
    const float inner = station.width / 2, outer = inner + kRailWidth;
    const float top = std::max(station.rail, kKerbHeight);
    std::vector<Corner> corners{
        {{-outer, -0.7f}, rail}, {{-outer, top}, rail}, {{-inner, top}, rail}};
    for (float lane = 0; lane < kLanes; ++lane) {
        // The road takes the picture from 0.125 to 0.875, pixels 32 to 224, which is the full
        // width of the arrowheads. Lane 1 of 4 gets 0.3125 to 0.5.
        corners.push_back({{glm::mix(-inner, inner, lane / kLanes), 0},
                           0.125f + 0.75f * Vec2(lane, lane + 1) / float{kLanes}});
    }
    corners.insert(corners.end(), {{{inner, 0}, rail},
                                   {{inner, top}, rail},
                                   {{outer, top}, rail},
                                   {{outer, -0.7f}, belly},
                                   {{0, -2.2f}, belly}});
    // There are 12 corners whatever the width or rail, which lets Skin pair two outlines by index.
    return corners;
}

/// Whether a flat face from `from` would no longer fit the track at `to`.
bool HasChanged(const Station& from, const Station& to) {
    // Measured in the frame of `from`, so a slope or heading that the track already has there does
    // not count.
    const Vec3 turned = glm::abs(ToEuler(glm::inverse(from.rotation) * to.rotation));
    const float gap = glm::distance(from.position, to.position);
    // The limit on y waits for a gap above 1.5 m, so a tight bend alone does not cut the deck at
    // every station.
    return to.surface != from.surface || gap > 24 || turned.x > 1.2f || turned.z > 1.8f ||
           (turned.y > 3 && gap > 1.5f) || std::abs(to.width - from.width) > 0.8f ||
           std::abs(to.rail - from.rail) > 0.3f;
}

void Skin(Mesh& mesh, const Course& course, size_t from, size_t to) {
    const Station &near = course.stations[from], &far = course.stations[to];
    const std::vector<Corner> a = Outline(near), b = Outline(far);
    // Stations are a metre apart, so the index serves as the distance and neighbouring spans meet
    // without a jump in the picture. It is negated because rows of the picture run downwards and
    // the arrowheads must point ahead: 10 to 34 gives -0.5 to -1.7.
    const Vec2 v = -Vec2(from, to) / kMetresPerTile;
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t next = (i + 1) % a.size();
        mesh.Quad(near.At(a[i].at.x, a[i].at.y), near.At(a[next].at.x, a[next].at.y),
                  far.At(b[next].at.x, b[next].at.y), far.At(b[i].at.x, b[i].at.y), kWhite,
                  {{a[i].u.x, v.y}, {a[i].u.y, v.x}});
    }
}

/// Closes an end of the deck; `facing` is 1 for a far end and -1 for a near one.
void Cap(Mesh& mesh, const Station& station, float facing) {
    // A negative `facing` mirrors the corners and so reverses their winding, which turns the faces
    // the other way. A width of 10 gives 5 and 5.5, or -5 and -5.5.
    const float inner = facing * station.width / 2, outer = inner + facing * kRailWidth;
    Mesh cap;
    cap.Quad(station.At(outer, -0.7f), station.At(-outer, -0.7f), station.At(-outer),
             station.At(outer));
    cap.Triangle(station.At(0, -2.2f), station.At(-outer, -0.7f), station.At(outer, -0.7f));
    for (const Vec2& rail : {Vec2(outer, inner), Vec2(-inner, -outer)}) {
        cap.Quad(station.At(rail.x), station.At(rail.y), station.At(rail.y, station.rail),
                 station.At(rail.x, station.rail));
    }
    // The cap is a mesh of its own so that SetUv puts all of it on one point of the trim strip and
    // leaves the skin's coordinates alone.
    mesh.Append(cap.SetUv({0.95f, 0.5f}));
}

/// From the left: the rails' blocks, the road with arrowheads and edge lines, the underside.
Picture Paint(const Content& colours, const Content& theme) {
    // The entry needs two colours: the first fills the road and the second the arrowheads.
    const auto pair = colours.Items();
    return Picture::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
        <rect width="256" height="256" fill="{0}"/>
        <path d="M32 56 128 8 224 56V116L128 68 32 116Z" fill="{1}"/>
        <path d="M32 184 128 136 224 184V244L128 196 32 244Z" fill="{1}"/>
        <path d="M0 0H39V256H0ZM217 0H232V256H217Z" fill="#ffffff"/>
        <path d="M39 0H44V256H39ZM212 0H217V256H212ZM232 0H256V256H232Z" fill="{3}"/>
        <path d="M0 0H27V64H0ZM0 128H27V192H0Z" fill="{2}"/></svg>)",
        pair.at(0).String(), pair.at(1).String(), theme["rail"].String(), theme["trim"].String()));
}

} // namespace

void AddDeck(Model& model, const Course& course, const Content& theme) {
    const std::vector<Station>& stations = course.stations;
    std::map<Surface, Mesh> meshes;
    // A span grows until HasChanged cuts it, so a straight, level road is laid in faces of 25 m. A
    // change of surface also cuts, so a span has one surface throughout. The last station ends its
    // span in any case, and fewer than two stations give no faces.
    for (size_t from = 0, to = 1; to < stations.size(); ++to) {
        const bool isLast = to + 1 == stations.size();
        if (!isLast && !HasChanged(stations[from], stations[to]))
            continue;
        if (stations[from].surface != Surface::Gap) {
            Mesh& mesh = meshes[stations[from].surface];
            Skin(mesh, course, from, to);
            if (from == 0 || stations[from - 1].surface == Surface::Gap)
                Cap(mesh, stations[from], -1);
            if (isLast || stations[to].surface == Surface::Gap)
                Cap(mesh, stations[to], 1);
        }
        from = to;
    }

    // These names are also the keys of the theme's colours. Gap has none, as no mesh is ever made
    // for it.
    const std::map<Surface, std::string> names{
        {Surface::Road, "road"}, {Surface::Bend, "bend"}, {Surface::Warning, "warning"}};
    std::vector<Primitive> primitives;
    for (auto& [surface, mesh] : meshes) {
        const std::string& name = names.at(surface);
        const int texture = model.AddTexture(Paint(theme[name], theme));
        primitives.push_back(
            {mesh.ShadeSmooth(30), model.AddMaterial({.name = name, .texture = texture})});
    }
    model.AddNode({.name = "Deck",
                   .mesh = model.AddMesh("Deck", std::move(primitives)),
                   .extras = {{"collider", std::string("mesh")}, {"castShadow", false}}});
}

} // namespace bake
