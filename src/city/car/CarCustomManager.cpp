/*
 * Applies garage parts to the car's wheels, body paint and smoke colour. OnEnable passes the saved
 * part of each kind through CustomCar, the same way that a part being tried on takes, so both look
 * alike. Nothing is written to the save here.
 */
#include "city/car/CarCustomManager.h"

#include "Base/Find.h"
#include "city/car/CustomWheel.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture.h"

namespace {

constexpr int kBareSkin = 0;

// The bare skin only switches the decal off; the previous texture stays in the material, unused
// until a real skin replaces it.
void ApplySkin(Material& paint, const SkinItemData& skin) {
    if (skin.id != kBareSkin)
        paint.SetTexture("_DecalMap", skin.texture.Load());
    paint.SetFloat("_UseDecal", skin.id != kBareSkin ? 1 : 0);
}

} // namespace

void CarCustomManager::OnEnable() {
    using enum ItemType;
    for (const ItemType kind : {Tire, DishBrake, Rim, Skin, Color, Smoke})
        CustomCar(kind, UserDataManager::Instance->GetItemFollowCar(kind, id));
}

void CarCustomManager::CustomCar(ItemType itemType, int partId) {
    const GaraCustomData& parts = GameDataManager::Instance->garaCustomData;
    // Each wheel is told the kind, so it can tell which of its pieces the material is for. Only
    // rims bring a mesh; tyres and discs pass an empty one.
    const auto fitWheels = [&](const Asset<Material>& material, const Asset<Mesh>& mesh) {
        for (const Ref<CustomWheel>& wheel : wheels)
            wheel->CustomWheels(itemType, material.Load(), mesh.Load());
    };
    switch (itemType) {
    case ItemType::DishBrake:
        if (const auto* disc = FindById(parts.dishBrake, partId))
            fitWheels(disc->material, {});
        break;
    case ItemType::Tire:
        if (const auto* tire = FindById(parts.tire, partId))
            fitWheels(tire->material, {});
        break;
    case ItemType::Rim:
        if (const auto* rim = FindById(parts.rim, partId))
            fitWheels(rim->material, rim->mesh);
        break;
    case ItemType::Smoke:
        // Smoke has no catalogue of its own and takes its colours from the paint list.
        if (const auto* smoke = FindById(parts.color, partId))
            smokecolor = smoke->color;
        break;
    case ItemType::Color:
        if (const auto* paint = FindById(parts.color, partId))
            bodyMesh->SharedMaterial().color = paint->color;
        break;
    case ItemType::Skin:
        if (const auto* skin = FindById(parts.skin, partId))
            ApplySkin(bodyMesh->SharedMaterial(), *skin);
        break;
    default: break;
    }
}
