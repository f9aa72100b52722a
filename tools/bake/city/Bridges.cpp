/*
 * Builds the suspension bridges of the road layout. BuildBridges() follows each bridge road twice,
 * forwards and reversed, and each pass adds what lies to its right: the deck's side, the cable
 * with its hangers and the anchors. Each pass also sets one tower on the centre line. Points are
 * in city coordinates already, so the deck sides and cables are placed without an offset.
 */
#include "bake/city/Streets.h"

namespace bake {
namespace {

constexpr float kParapetHeight = 1.0f;
constexpr float kBarrierHeight = 2.4f; // Taller than it looks, so that a car does not vault it.
constexpr float kDeckDepth = 2.2f;
constexpr float kHeadroom = 4.5f;   // A deck lower than this stands on an embankment.
constexpr float kTowerShare = 0.3f; // Where along the bridge each tower stands.
constexpr float kTowerHeight = 66;
constexpr float kHangerSpacing = 12;

/// One side of the deck between two of its points: parapet, fascia and half of the underside.
Structure DeckSide(Vec3 from, Vec3 to, float edge, Color steel, Color stone) {
    // Flattened, so that the side stands upright and its offsets stay level where the deck climbs.
    const Vec3 right = Lift(RightOf(glm::normalize(Flat(to - from))));
    // The edge from one deck point to the other, moved outwards and up.
    const auto line = [&](float out, float up) {
        return std::vector{from + right * out + kUp * up, to + right * out + kUp * up};
    };
    const bool banked = std::min(from.y, to.y) < kHeadroom;
    // Counted from the deck, not from the ground. Where a banked piece is lowest, its wall ends
    // below kSeaLevel * 2.
    const float depth = banked ? -kHeadroom + kSeaLevel * 2 : -kDeckDepth;
    const float outer = edge + 0.7f;
    Structure side;
    side.shell.Append(Strip(line(edge, 0), line(edge, kParapetHeight), steel));
    side.shell.Append(Strip(line(edge, kParapetHeight), line(outer, kParapetHeight), stone));
    side.shell.Append(
        Strip(line(outer, kParapetHeight), line(outer, depth), banked ? stone : steel));
    if (banked) {
        // Closes the embankment at both ends, from the centre line outwards. The second wall is
        // flipped to face the other way.
        for (size_t end : {0, 1}) {
            const Mesh wall = Strip({line(0, -0.1f)[end], line(outer, -0.1f)[end]},
                                    {line(0, depth)[end], line(outer, depth)[end]}, stone);
            side.shell.Append(end == 0 ? wall : Mesh(wall).Flip());
        }
    } else {
        // Reaches only to the centre line; the reversed pass adds the other half.
        side.shell.Append(Strip(line(outer, depth), line(0, depth), Shade(stone, 0.7f)));
    }
    side.shell = Plain(side.shell);
    // The barrier starts below the deck, leaving no gap at the road, and slopes from its top down
    // to the outer edge.
    side.solid.Append(Strip(line(edge, -0.5f), line(edge, kBarrierHeight), kWhite));
    side.solid.Append(Strip(line(edge, kBarrierHeight), line(outer, depth), kWhite));
    return side;
}

/// The height of the main cable at a share of the way across.
float CableHeight(const Polyline& deck, float share) {
    // Both halves mirror each other. The slack is 0 at the low points and 1 at a tower, and its
    // square gives the cable its sag. At a share of 0.15 it is 0.5, so the cable hangs a quarter
    // of the way up from 2.5 to 66, at about 18.4.
    const float fromEnd = std::min(share, 1 - share);
    const float slack =
        fromEnd < kTowerShare ? fromEnd / kTowerShare : (0.5f - fromEnd) / (0.5f - kTowerShare);
    const float low = fromEnd < kTowerShare ? 2.5f : deck.PointAt(deck.Length() / 2).y + 5;
    return glm::mix(low, kTowerHeight, slack * slack);
}

void HangCable(City& city, const Polyline& edge, Color steel) {
    // A multiple of ten, so that the shares 0.3 and 0.7 fall on knots and the cable meets the
    // tower tops. A length of 500 gives 40 hangers, with a tower at knot 12. Below a length of 60
    // it comes to 0 and no cable is hung.
    const int hangers = 10 * static_cast<int>(std::round(edge.Length() / kHangerSpacing / 10));
    const auto knot = [&](int i) {
        const float share = static_cast<float>(i) / hangers;
        return Lift(Flat(edge.PointAt(share * edge.Length())), CableHeight(edge, share));
    };
    for (int i = 0; i < hangers; ++i) {
        Structure cable;
        const Outline section = Ellipse(Vec2(1), 3);
        const Vec3 span = knot(i + 1) - knot(i);
        // Made upright at the length of the span, then turned to lie along it.
        cable.shell.Append(Skirt(section, 0, section, glm::length(span), steel),
                           At(knot(i), LookRotation(span) * FromEuler({90, 0, 0})));
        const Outline wire = Moved(Ellipse(Vec2(0.3f), 3), Flat(knot(i)));
        const float deck = edge.PointAt(edge.Length() * i / hangers).y;
        // No wire where the cable comes close to the deck, as it does towards the ends.
        if (knot(i).y > deck + 2)
            cable.detail = Skirt(wire, deck, wire, knot(i).y, kWhite);
        city.Place(cable, {});
    }
}

} // namespace

void BuildBridges(City& city, const StreetLayout& layout) {
    const Color steel = city.Colour("bridge");
    for (const StreetLayout::Road& road : layout.Roads()) {
        if (!road.isBridge)
            continue;
        const float edge = road.width / 2 + kPavementWidth;
        for (const Polyline& deck : {road.between, road.between.Reversed()}) {
            const std::vector<Vec3>& points = deck.Points();
            // Leaves out the first and last piece of the road. Of 6 points, 1 to 4 carry the deck,
            // and the span below has the same ends.
            for (size_t i = 1; i + 2 < points.size(); ++i)
                city.Place(DeckSide(points[i], points[i + 1], edge, steel, city.Colour("quay")),
                           {});
            const Polyline span =
                deck.Section(deck.DistanceOfPoint(1), deck.DistanceOfPoint(points.size() - 2));
            const Polyline cableLine = span.Offset(edge + 0.5f);
            HangCable(city, cableLine, steel);
            for (Vec3 end : {cableLine.Points().front(), cableLine.Points().back()})
                city.Place(city.kit.Build("bridgeAnchor", steel), end);
            // The reversed pass measures from the far end, so its tower stands at 0.7 of the way.
            const Vec3 foot = span.PointAt(span.Length() * kTowerShare);
            city.Place(city.kit.Build("bridgeTower", steel), Lift(Flat(foot)),
                       YawOf(Flat(deck.DirectionAt(0))));
        }
    }
}

} // namespace bake
