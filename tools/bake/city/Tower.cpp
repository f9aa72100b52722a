/*
 * Builds one lot of a district: a podium of shops, with a tower on it if the lot's height allows.
 * The height falls off with the distance from the centre of the skyline and is then varied by
 * chance. Raise picks the parts for a silhouette, and Stack puts each on top of the last by
 * keeping track of the height reached. All draws come from the city's shared random stream, so
 * adding or reordering one changes what is drawn after it.
 */
#include "bake/city/Buildings.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

const Color kRoof = Rgb(0xb4b2b0);
const Color kCrown = Rgb(0xf6f4ee);
constexpr float kLowestTower = 34; // A lot that would get less stays a plain block of shops.

/// Stacks the parts of a tower on its podium.
class Stack {
public:
    // Keeps references to the building and the facade, so both have to outlive the stack.
    Stack(Structure& building, const Tile& facade, Color color, float base)
        : m_building(building), m_facade(facade), m_color(color), m_top(base) {}

    void Storeys(const Outline& outline, float height) {
        const float storey = m_facade.cellSize.y;
        // Whole storeys only, and at least one: 50 m with storeys of 3.5 m becomes 14 storeys, or
        // 49 m.
        const float top = m_top + storey * std::max(1.0f, std::round(height / storey));
        m_building.shell.Append(Walls(outline, m_top, top, m_facade, m_color));
        // The prism reaches from the ground to the new top, so it also encloses what lies below
        // this part.
        m_building.AddSolid(outline, top);
        m_top = top;
    }

    void Rim(const Outline& outline, float height) {
        Taper(outline, outline, height, kCrown);
        // Taper has already raised m_top, so the roof lies level with the upper edge of the rim
        // and the next part stands on it.
        m_building.shell.Append(FlatRoof(outline, m_top, kRoof));
    }

    void Taper(const Outline& lower, const Outline& upper, float height, Color color) {
        m_building.shell.Append(Skirt(lower, m_top, upper, m_top + height, color));
        m_top += height;
    }

    void Spire(Vec2 base, float height, Color color) {
        // A rectangle of size zero still has as many points as the base, as Skirt needs, but all
        // in one place.
        Taper(Rectangle(base), Rectangle(Vec2(0)), height, color);
    }

    void Wedge(Vec2 size, Color color) {
        // A right-angled triangle, highest at the back: a depth of 30 m gives 16.5 m. It leaves
        // m_top as it was, so nothing can be stacked on it.
        const Outline side{{-size.y / 2, 0}, {size.y / 2, 0}, {-size.y / 2, size.y * 0.55f}};
        m_building.shell.Append(Plain(ExtrudeSideways(side, size.x, color)), At(kUp * m_top));
    }

private:
    Structure& m_building;
    const Tile& m_facade;
    Color m_color;
    float m_top;
};

// Count has to stay last, because it bounds the random draw. A value without a case of its own in
// Raise is built as a slab.
enum class Silhouette { Stepped, Chamfered, Round, Wedge, Pyramid, Slab, Count };

void Raise(Stack& stack, Silhouette silhouette, Vec2 size, float height, Color accent) {
    const Vec2 square(std::min(size.x, size.y));
    switch (silhouette) {
    case Silhouette::Stepped:
        // Each tier is a share of the width and a share of the height. The height shares add up to
        // 1, but rounding to storeys, the rims and the spire shift the final top.
        for (Vec2 tier : {Vec2(1, 0.55f), Vec2(0.76f, 0.28f), Vec2(0.5f, 0.17f)}) {
            stack.Storeys(Rectangle(size * tier.x), height * tier.y);
            stack.Rim(Rectangle(size * tier.x), 1.2f);
        }
        stack.Spire(Vec2(2), 18, kCrown);
        break;
    case Silhouette::Chamfered:
        stack.Storeys(Chamfered(size, 5), height);
        stack.Taper(Chamfered(size, 5), Chamfered(size * 0.7f, 4), 6, accent);
        stack.Rim(Chamfered(size * 0.7f, 4), 1);
        break;
    case Silhouette::Round:
        stack.Storeys(Ellipse(square * 1.1f, 10), height);
        // Both ellipses need the same number of points, here 10, for Skirt to join them.
        stack.Taper(Ellipse(square * 1.1f, 10), Ellipse(square * 1.25f, 10), 2.5f, accent);
        stack.Rim(Ellipse(square * 1.25f, 10), 1.2f);
        stack.Spire(Vec2(1.4f), 14, kCrown);
        break;
    case Silhouette::Wedge:
        stack.Storeys(Rectangle(size), height);
        stack.Wedge(size, accent);
        break;
    case Silhouette::Pyramid:
        stack.Storeys(Rectangle(square), height);
        stack.Rim(Rectangle(square), 1.5f);
        stack.Spire(square * 0.86f, square.x * 0.65f, accent);
        break;
    default:
        stack.Storeys(Rectangle(size), height);
        stack.Rim(Rectangle(size), 2);
        stack.Taper(Rectangle(size * 0.5f), Rectangle(size * 0.5f), 4, accent);
        stack.Rim(Rectangle(size * 0.5f), 0.5f);
    }
}

} // namespace

Structure Tower(City& city, const Lot& lot, const Content& district) {
    RandomStream& random = city.random;
    const Content skyline = district["skyline"];
    const float centrality =
        1 - InverseLerp(0, skyline["radius"].Float(),
                        glm::distance(lot.plot.centre, skyline["at"].AsVec2()));
    // With a skyline height of 120 m, a lot at the centre gets 30 to 120 m, and one at the radius
    // 10.5 to 42 m, so few lots out there reach kLowestTower.
    const float height =
        skyline["height"].Float() * glm::mix(0.35f, 1.0f, centrality) * random.Range(0.25f, 1.0f);
    const bool hasTower = height >= kLowestTower;

    const Tile& facade = city.atlas[Pick(district["facades"], random).String()];
    const int storeys = hasTower ? random.Range(1, 4) : random.Range(3, 7);
    const float podium = kShopHeight + facade.cellSize.y * storeys + 0.4f;
    const Color wall = Pick(district["walls"], random).AsColor();
    Structure building = ShopBlock(city, lot, podium, facade, wall);
    building.shell.Append(FlatRoof(Rectangle(lot.plot.size), podium, kRoof));

    if (!hasTower) {
        building.Append(city.kit.Build(Pick(district["rooftops"], random).String()),
                        At({0, podium, lot.plot.size.y / 2 - 5}));
        return building;
    }
    const Content cladding = Pick(district["towers"], random);
    Stack stack(building, city.atlas[cladding["facade"].String()], cladding["colour"].AsColor(),
                podium);
    const auto silhouette = Silhouette(random.Range(0, static_cast<int>(Silhouette::Count)));
    // Leaves at least 3.5 m of podium free on each side: a plot of 30 by 50 m carries a tower of
    // at most 23 by 33 m. The height counts from the street, so the podium is taken off.
    Raise(stack, silhouette, glm::min(lot.plot.size - 7.0f, Vec2(28, 33)), height - podium,
          cladding["accent"].AsColor());
    return building;
}

} // namespace bake
