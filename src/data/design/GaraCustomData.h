#pragma once

#include "data/design/BaseItemData.h"

class Material;
class Mesh;
class Texture;

struct TireItemData : BaseItemData {
    Asset<Material> material;
};

struct RimItemData : BaseItemData {
    Asset<Material> material;
    Asset<Mesh> mesh;
};

struct DishBrakeItemData : BaseItemData {
    Asset<Material> material;
};

struct BrakeItemData : BaseItemData {
    Asset<Material> material;
};

struct SkinItemData : BaseItemData {
    Asset<Texture> texture; ///< Skin 0 is bare paint and has none.
};

struct ColorItemData : BaseItemData {
    Color color = kWhite;
};

/// The garage part catalogue: content/data/parts.json. Each list is in id order.
struct GaraCustomData {
    std::vector<TireItemData> tire;
    std::vector<RimItemData> rim;
    std::vector<DishBrakeItemData> dishBrake;
    std::vector<SkinItemData> skin;
    std::vector<ColorItemData> color;
    std::vector<BaseItemData> light;
    std::vector<BaseItemData> smoke; ///< A smoke has the colour with the same id.

    static GaraCustomData Read(const Content& json);

    /// The list of that kind; empty for a kind that has none.
    std::vector<const BaseItemData*> ItemsOf(ItemType type) const;
    /// What to tint an item's picture with: colours and smokes share one white picture each.
    Color AvatarTint(const BaseItemData& item) const;
};
