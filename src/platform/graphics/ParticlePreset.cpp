/*
 * Builds a particle preset from its entry in the tuning table, converting each layer in the order
 * listed. Optional values get their defaults here, and a layer's colours and lifetime are checked
 * once it has been filled.
 */
#include "platform/graphics/ParticlePreset.h"

#include "platform/scene/Resources.h"

namespace {

// A list that is absent gives an empty vector, which leaves it to the caller to decide whether
// that is acceptable.
std::vector<Color> ReadColors(const Content& list) {
    std::vector<Color> colors;
    if (list.Exists())
        for (const Content& color : list.Items())
            colors.push_back(color.AsColor());
    return colors;
}

ParticleLayer::Facing ReadFacing(const Content& facing) {
    // An absent entry means "camera", so only a word that is present and unknown reaches the
    // failure below.
    const std::string name = facing.Or("camera");
    if (name == "motion")
        return ParticleLayer::Facing::Motion;
    if (name == "up")
        return ParticleLayer::Facing::Up;
    if (name != "camera")
        facing.Fail("expected camera, motion or up");
    return ParticleLayer::Facing::Camera;
}

ParticleLayer ReadLayer(const Content& entry) {
    const bool glows = entry["glows"].Or(false);
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new field has to go in its matching place. Cell, lifetime and size are read without a
    // fallback, unlike the other values taken straight from the entry. A direction of zero length
    // falls back to up.
    ParticleLayer layer{
        .material =
            Resources::Load<Material>(glows ? "material/particle_glow" : "material/particle"),
        .cell = entry["cell"].Int(),
        .facing = ReadFacing(entry["facing"]),
        .local = entry["local"].Or(false),
        .rate = entry["rate"].Or(0.0f),
        .burst = entry["burst"].Or(0),
        .lifetime = entry["lifetime"].AsVec2(),
        .offset = entry["offset"].Or(Vec3(0)),
        .box = entry["box"].Or(Vec3(0)),
        .ring = entry["ring"].Or(Vec2(0)),
        .direction = NormalizeOr(entry["direction"].Or(kUp), kUp),
        .spread = entry["spread"].Or(0.0f),
        .speed = entry["speed"].Or(Vec2(0)),
        .inherit = entry["inherit"].Or(0.0f),
        .gravity = entry["gravity"].Or(0.0f),
        .drag = entry["drag"].Or(0.0f),
        .size = entry["size"].AsVec2(),
        .growth = entry["growth"].Or(1.0f),
        .stretch = entry["stretch"].Or(0.0f),
        .spin = entry["spin"].Or(Vec2(0)),
        .colors = ReadColors(entry["colors"]),
        .palette = ReadColors(entry["palette"]),
    };
    // An absent list counts as zero colours and fails here as well. The palette has no such
    // minimum and may stay empty.
    if (layer.colors.size() < 2)
        entry["colors"].Fail("expected at least two colours");
    // Tests the smaller of the two numbers, so both must be above 0: a lifetime of 0.5 and 0 is
    // refused.
    if (std::min(layer.lifetime.x, layer.lifetime.y) <= 0)
        entry["lifetime"].Fail("must be above 0");
    return layer;
}

} // namespace

std::shared_ptr<ParticlePreset> ParticlePreset::Load(const std::string& name) {
    const Content entry = Resources::Table("tuning/particles")[name];
    auto preset = std::make_shared<ParticlePreset>();
    preset->loop = entry["loop"].Or(false);
    preset->duration = entry["duration"].Or(0.0f);
    preset->drawDistance = entry["drawDistance"].Or(160.0f);
    // One preset can hold several layers, each with its own material, rate and lifetime, while
    // looping, duration and draw distance apply to the preset.
    for (const Content& layer : entry["layers"].Items())
        preset->layers.push_back(ReadLayer(layer));
    return preset;
}
