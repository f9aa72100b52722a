/*
 * Changes the look of one wheel part, chosen by item type; a rim gets a new mesh along with its
 * material.
 */
#include "city/car/CustomWheel.h"

#include "platform/graphics/MeshRenderer.h"

void CustomWheel::CustomWheels(ItemType itemType, std::shared_ptr<Material> material,
                               std::shared_ptr<Mesh> mesh) {
    switch (itemType) {
    // The pointer came by value, so moving it hands over this method's share.
    case ItemType::DishBrake: dishBrake->SetMaterial(std::move(material)); break;
    case ItemType::Brake: brake->SetMaterial(std::move(material)); break;
    case ItemType::Tire: tire->SetMaterial(std::move(material)); break;
    case ItemType::Rim:
        rim->SetMaterial(std::move(material));
        rimMesh->mesh = std::move(mesh);
        break;
    default: break;
    }
}
