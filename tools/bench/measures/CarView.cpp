/*
 * Measures how much of the player's car a camera's view shows, by drawing that view again in flat
 * colours and counting pixels. Each look builds the frame once, finds out what owns each draw item
 * from its mesh and matrix, and sorts flat copies into four mask frames. The car drawn alone gives
 * the count that the other masks are measured against. The HUD is drawn by itself at full size and
 * read only where the car is still in sight. The resulting mask can then tint a picture of the
 * same frame, and the worst one is kept for saving.
 */
#include "bench/measures/CarView.h"

#include "bench/measures/Framing.h"
#include "host/render/Renderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Frame.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/ui/UISystem.h"
#include "platform/vehicle/VehicleController.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>

namespace bench {
namespace {

constexpr float kLeastInSight = 0.8f;
constexpr float kMostCovered = 0.1f;
/// The masks are drawn at this fraction of the screen's size: a car seen from the chase camera
/// still covers thousands of their pixels, and each look costs a quarter as much.
constexpr int kShrink = 2;
/// Where the HUD's opacity reaches this, out of 255, it hides what lies beneath.
constexpr int kOpaque = 128;
/// The car's mask colour, given as emission; everything else is black.
const Color kMaskColor(1, 0, 1, 1);

// Decides which masks an item enters: Car goes into all four, Scenery and Vehicle each into their
// own and the combined one, Unseen into none.
enum class Kind { Car, Vehicle, Scenery, Unseen };

/// A mesh where it is drawn: each renderer draws its meshes at its transform's matrix.
using Placed = std::pair<const Mesh*, Mat4>;

// Orders by mesh address, then by the matrix's sixteen floats. A lookup succeeds only on an exact
// match, so a matrix that differs in its last digit misses its owner and the item counts as
// scenery.
struct ByBytes {
    bool operator()(const Placed& a, const Placed& b) const {
        if (a.first != b.first)
            return a.first < b.first;
        const float* first = glm::value_ptr(a.second);
        const float* second = glm::value_ptr(b.second);
        return std::lexicographical_compare(first, first + 16, second, second + 16);
    }
};
using Owners = std::map<Placed, Kind, ByBytes>;

void Mark(const GameObject& object, Kind kind, Owners& owners) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer)
        return;
    const Mat4& world = object.transform().WorldMatrix();
    owners[{renderer->mesh.get(), world}] = kind;
    // Each level of detail is entered under the same matrix, so the lookup does not depend on
    // which of them the frame draws.
    for (const MeshLod& lod : renderer->lods)
        owners[{lod.mesh.get(), world}] = kind;
}

void MarkAll(const GameObject& object, Kind kind, Owners& owners) {
    Mark(object, kind, owners);
    for (const auto& child : object.Children())
        MarkAll(*child, kind, owners);
}

/// The body of the player's car is what is measured; its lamps, shadow and markers are not drawn.
void MarkCar(const GameObject& object, Owners& owners) {
    // Children are judged by their own names, so a lamp fixed to a body part still becomes Unseen.
    Mark(object, IsBodyPart(object.name) ? Kind::Car : Kind::Unseen, owners);
    for (const auto& child : object.Children())
        MarkCar(*child, owners);
}

// Stops at the first vehicle on each branch, because MarkAll has then taken everything below it.
// What is neither under a vehicle nor part of the player's car gets no entry.
void MarkVehicles(const GameObject& object, const GameObject& player, Owners& owners) {
    if (&object == &player)
        return;
    if (object.GetComponent<VehicleController>() || object.GetComponent<TrafficVehicle>()) {
        MarkAll(object, Kind::Vehicle, owners);
        return;
    }
    for (const auto& child : object.Children())
        MarkVehicles(*child, player, owners);
}

Owners FindOwners(const VehicleController& car) {
    Owners owners;
    for (const auto& root : Service<World>().Roots())
        MarkVehicles(*root, car.gameObject(), owners);
    // Last, so that the car's entries replace earlier ones with the same mesh and matrix.
    MarkCar(car.gameObject(), owners);
    return owners;
}

Kind KindOf(const DrawItem& item, const Owners& owners) {
    const auto owner = owners.find({item.mesh.get(), item.world});
    return owner == owners.end() ? Kind::Scenery : owner->second;
}

/// Flat looks that keep only what decides which pixels a surface covers.
class MaskLooks {
public:
    // The pointer stays good as long as this object stays in place: the flat looks are members,
    // and a map's nodes do not move when others are added.
    const Material* For(const Material& look, Kind kind) {
        const bool isCar = kind == Kind::Car;
        if (look.blend != BlendMode::Cutout && !look.bends)
            return &m_flat[isCar][look.doubleSided];
        // Its shape is its own: holes where its texture is clear, or plants lying flat.
        const auto [kept, added] = m_shaped.try_emplace({&look, isCar});
        // Made once for each pair of look and colour, since the car and the scenery may share a
        // material but need different masks.
        if (added) {
            Material& shaped = kept->second = Flat(isCar, look.doubleSided);
            shaped.bends = look.bends;
            if (look.blend == BlendMode::Cutout) {
                shaped.blend = BlendMode::Cutout;
                shaped.texture = look.texture;
                shaped.scroll = look.scroll;
            }
        }
        return &kept->second;
    }

private:
    static Material Flat(bool isCar, bool doubleSided) {
        Material flat;
        flat.color = kBlack;
        flat.emission = isCar ? kMaskColor : kBlack;
        flat.shading = Shading::Unlit;
        flat.doubleSided = doubleSided;
        return flat;
    }

    // Indexed by isCar, then doubleSided: m_flat[1][0] is the car's single-sided look.
    Material m_flat[2][2] = {{Flat(false, false), Flat(false, true)},
                             {Flat(true, false), Flat(true, true)}};
    std::map<std::pair<const Material*, bool>, Material> m_shaped;
};

// All four share one view, so the same index means the same place in each; MarkPixels relies on
// this when it compares them.
struct Masks {
    Frame alone, behindScenery, behindTraffic, behindAll;
};

/// A frame that draws nothing yet, with no haze to tint the masks.
Frame Blank(const Frame& seen) {
    Frame blank;
    // The camera, and what moves or bends surfaces, must match the frame that was seen, or the
    // masks would cover other pixels than the picture.
    blank.viewProjection = seen.viewProjection;
    blank.eye = seen.eye;
    blank.time = seen.time;
    blank.quality = seen.quality;
    blank.flattening = seen.flattening;
    blank.environment.hazeStart = 1e9f;
    blank.environment.hazeEnd = 2e9f;
    return blank;
}

// Transparent items of anything but the car are dropped, so they hide nothing. The car's own glass
// joins the opaque lists and is counted like its body.
Masks MakeMasks(const Frame& seen, const Owners& owners, MaskLooks& looks) {
    Masks masks{Blank(seen), Blank(seen), Blank(seen), Blank(seen)};
    const auto add = [&](const DrawItem& item, Kind kind) {
        DrawItem flat = item;
        flat.material = looks.For(*item.material, kind);
        if (kind == Kind::Car)
            masks.alone.opaque.push_back(flat);
        if (kind != Kind::Vehicle)
            masks.behindScenery.opaque.push_back(flat);
        if (kind != Kind::Scenery)
            masks.behindTraffic.opaque.push_back(flat);
        masks.behindAll.opaque.push_back(flat);
    };
    for (const DrawItem& item : seen.opaque)
        if (const Kind kind = KindOf(item, owners); kind != Kind::Unseen)
            add(item, kind);
    // The glass counts as car, though no window stops the eye.
    for (const DrawItem& item : seen.transparent)
        if (KindOf(item, owners) == Kind::Car)
            add(item, Kind::Car);
    return masks;
}

// The narrow limits allow for slight rounding only: an edge pixel blended half with black, about
// (128, 0, 128), is not counted.
bool IsCar(PackedColor pixel) {
    return pixel.r > 250 && pixel.g < 5 && pixel.b > 250;
}

int CountCar(const std::vector<PackedColor>& pixels) {
    return static_cast<int>(std::ranges::count_if(pixels, IsCar));
}

/// Fills `view.mask`, and gives the share of the car's pixels in sight that lie under the opaque
/// parts of `hud`, which is `kShrink` times as wide and high as the masks.
float MarkPixels(const std::vector<PackedColor>& alone, const std::vector<PackedColor>& inSight,
                 const std::vector<PackedColor>& hud, glm::ivec2 hudSize, CarView& view) {
    view.mask.assign(alone.size(), CarView::kNoCar);
    int seen = 0;
    int hidden = 0;
    for (int y = 0; y < view.maskSize.y; ++y) {
        for (int x = 0; x < view.maskSize.x; ++x) {
            const size_t pixel = size_t(y) * view.maskSize.x + x;
            if (!IsCar(alone[pixel]))
                continue;
            if (!IsCar(inSight[pixel])) {
                view.mask[pixel] = CarView::kHidden;
                continue;
            }
            // Takes the HUD pixel near the middle of the block that a mask pixel stands for: (10,
            // 5) reads (21, 11). The clamp matters when the screen is a single pixel wide or high,
            // where the offset would step outside.
            const glm::ivec2 at = glm::min(glm::ivec2(x, y) * kShrink + kShrink / 2, hudSize - 1);
            const bool under = hud[size_t(at.y) * hudSize.x + at.x].a >= kOpaque;
            view.mask[pixel] = under ? CarView::kUnderHud : CarView::kInSight;
            ++seen;
            hidden += under;
        }
    }
    // With nothing in sight there is nothing for the HUD to hide, so the share is 0 and the loss
    // shows in the other shares.
    return seen ? static_cast<float>(hidden) / seen : 0;
}

// The sum is made in ints, so it cannot overflow a byte: 100 with a tint of 255 gives 355 / 2 =
// 177.
PackedColor Tint(PackedColor pixel, glm::ivec3 tint) {
    return PackedColor((glm::ivec3(pixel) + tint) / 2, 255);
}

} // namespace

// A car with no pixel in the picture does not count as hidden; the same holds for traffic.
bool CarView::HiddenByScenery() const {
    return pixels > 0 && pastScenery < kLeastInSight;
}

bool CarView::HiddenByTraffic() const {
    return pixels > 0 && pastTraffic < kLeastInSight;
}

bool CarView::Covered() const {
    return underHud > kMostCovered;
}

// The largest share rather than the sum: 0.6 past the scenery, 0.9 past the traffic and 0.2 under
// the HUD give 0.4.
float CarView::Loss() const {
    return std::max({1 - pastScenery, 1 - pastTraffic, underHud});
}

CarView LookAtCar(host::Renderer& renderer, const Camera& camera, const VehicleController& car) {
    const Screen& screen = Service<Screen>();
    // At least 1 each way, so that a screen without a size cannot cause a division by zero in the
    // aspect ratio.
    const glm::ivec2 hudSize = glm::max(glm::ivec2(screen.width, screen.height), 1);
    const glm::ivec2 size = glm::max(hudSize / kShrink, 1);
    CarView view;
    view.maskSize = size;
    Frame seen;
    Service<Graphics>().BuildFrame(camera, static_cast<float>(hudSize.x) / hudSize.y, seen);
    MaskLooks looks;
    // The masks point to materials inside `looks`, which must therefore outlive the draws below.
    // The owners are found straight after the frame is built, while the objects' matrices are
    // still those it was built from.
    const Masks masks = MakeMasks(seen, FindOwners(car), looks);

    const auto alone = renderer.DrawSolids(masks.alone, size.x, size.y);
    view.pixels = CountCar(alone);
    // Avoids dividing by zero in `share`. The view keeps its default shares, a loss of 0, and an
    // empty mask, which MarkCar takes as nothing to tint.
    if (view.pixels == 0)
        return view;
    const auto share = [&](const Frame& frame) {
        return static_cast<float>(CountCar(renderer.DrawSolids(frame, size.x, size.y))) /
               view.pixels;
    };
    view.pastScenery = share(masks.behindScenery);
    view.pastTraffic = share(masks.behindTraffic);
    // The pixels are kept here, not just counted, because MarkPixels must know which of them are
    // still the car.
    const auto all = renderer.DrawSolids(masks.behindAll, size.x, size.y);
    const auto hud = renderer.DrawOverlayAlone(Service<UISystem>().Paint(), hudSize.x, hudSize.y);
    view.underHud = MarkPixels(alone, all, hud, hudSize, view);
    return view;
}

void MarkCar(const CarView& view, Texture& picture) {
    if (view.mask.empty())
        return;
    const glm::ivec2 size(picture.Width(), picture.Height());
    std::vector<PackedColor> rows(picture.Pixels().begin(), picture.Pixels().end());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The picture's rows run from the top and the mask's from the bottom, hence the flip.
            // For a 1280 x 720 picture and a 640 x 360 mask, picture row 0 reads mask row 719 *
            // 360 / 720 = 359. Multiplying before dividing keeps the integers from rounding to 0.
            const glm::ivec2 at =
                glm::min(glm::ivec2(x, size.y - 1 - y) * view.maskSize / size, view.maskSize - 1);
            const CarView::Pixel pixel = view.mask[size_t(at.y) * view.maskSize.x + at.x];
            PackedColor& shown = rows[size_t(y) * size.x + x];
            if (pixel == CarView::kHidden)
                shown = Tint(shown, {255, 0, 255});
            else if (pixel == CarView::kUnderHud)
                shown = Tint(shown, {0, 255, 255});
        }
    }
    picture.Write(0, 0, size.x, size.y, rows);
}

void WorstLook::Offer(const CarView& view,
                      const std::function<std::shared_ptr<Texture>()>& picture) {
    // The first look is taken even with a loss of 0, so there is a picture to save after any look.
    // On a tie the earlier one stays.
    if (m_picture && view.Loss() <= m_loss)
        return;
    m_loss = view.Loss();
    m_picture = picture();
    MarkCar(view, *m_picture);
}

void WorstLook::Save(const std::filesystem::path& file) const {
    if (!m_picture)
        return;
    std::filesystem::create_directories(file.parent_path());
    if (!m_picture->WritePng(file))
        throw std::runtime_error("cannot write " + file.string());
}

// Each test adds 0 or 1, and one look can count under several headings, so the percentages need
// not add up to 100.
void ViewTally::Add(const CarView& view) {
    ++looks;
    hidden += view.HiddenByScenery();
    traffic += view.HiddenByTraffic();
    covered += view.Covered();
}

} // namespace bench
