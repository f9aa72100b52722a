/*
 * Reads the garage parts with one template that adapts to each part type, and gives the garage a
 * common view of any list. Lookups by kind return pointers to the shared base, and tints come from
 * the colour list.
 */
#include "data/design/GaraCustomData.h"

#include "Base/Find.h"
#include "data/design/Tables.h"

namespace {

// Each `requires` test compiles a read only for part types that have that member. A rim reads a
// material and a mesh, a light only the common fields. A new part type with these member names
// needs no reader of its own.
template <class Part>
std::vector<Part> ReadParts(const Content& list, ItemType type, size_t atLeast) {
    return Tables::NumberedList(list, atLeast, [type](const Content& json) {
        Part part;
        part.ReadCommon(json, type);
        if constexpr (requires { part.material; })
            part.material = {json["material"].String()};
        if constexpr (requires { part.mesh; })
            part.mesh = {json["mesh"].String()};
        // Skin 0 has no texture, so its row need not name one.
        if constexpr (requires { part.texture; })
            part.texture = {part.id == 0 ? "" : json["texture"].String()};
        if constexpr (requires { part.color; })
            part.color = json["color"].AsColor();
        return part;
    });
}

// The pointers lead into the catalogue's own vectors and stay good only while those are neither
// changed nor destroyed.
template <class Part>
std::vector<const BaseItemData*> Addresses(const std::vector<Part>& parts) {
    std::vector<const BaseItemData*> items;
    for (const Part& part : parts)
        items.push_back(&part);
    return items;
}

} // namespace

GaraCustomData GaraCustomData::Read(const Content& json) {
    // The least counts cover every id that the game save hands out.
    return {ReadParts<TireItemData>(json["tire"], ItemType::Tire, 15),
            ReadParts<RimItemData>(json["rim"], ItemType::Rim, 15),
            ReadParts<DishBrakeItemData>(json["dishBrake"], ItemType::DishBrake, 10),
            ReadParts<SkinItemData>(json["skin"], ItemType::Skin, 19),
            ReadParts<ColorItemData>(json["color"], ItemType::Color, 20),
            ReadParts<BaseItemData>(json["light"], ItemType::Light, 0),
            ReadParts<BaseItemData>(json["smoke"], ItemType::Smoke, 14)};
}

// A new kind needs a case here, or it comes back as an empty list.
std::vector<const BaseItemData*> GaraCustomData::ItemsOf(ItemType type) const {
    switch (type) {
    case ItemType::Tire: return Addresses(tire);
    case ItemType::Rim: return Addresses(rim);
    case ItemType::DishBrake: return Addresses(dishBrake);
    case ItemType::Skin: return Addresses(skin);
    case ItemType::Color: return Addresses(color);
    case ItemType::Light: return Addresses(light);
    case ItemType::Smoke: return Addresses(smoke);
    default: return {};
    }
}

// A smoke is looked up by its own id among the colours, so smoke 3 takes the tint of colour 3.
// Other kinds, and ids without a colour, get white, which leaves the picture as it is.
Color GaraCustomData::AvatarTint(const BaseItemData& item) const {
    const bool isSwatch = item.itemType == ItemType::Color || item.itemType == ItemType::Smoke;
    const ColorItemData* entry = isSwatch ? FindById(color, item.id) : nullptr;
    return entry ? entry->color : kWhite;
}
