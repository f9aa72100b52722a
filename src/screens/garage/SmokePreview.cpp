/*
 * Puts one smoke effect behind the rear left wheel and tints it for the selected smoke; selecting
 * an item of any other kind stops it.
 */
#include "screens/garage/SmokePreview.h"

#include "data/design/GameDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "screens/garage/GaraManager.h"

namespace {

constexpr size_t kRearLeft = 2;

} // namespace

void SmokePreview::OnItemChanged(const BaseItemData& item) {
    if (item.itemType != ItemType::Smoke) {
        smoke->Stop();
        return;
    }
    const WheelCollider& wheel =
        *GaraManager::Instance->car->Get<VehicleController>().wheels.at(kRearLeft);
    // For a radius of 0.3 this is 0.15 below the wheel's position and 0.6 behind it.
    smoke->transform().SetPosition(wheel.transform().Position() -
                                   Vec3(0, wheel.radius / 2, wheel.radius * 2));
    smoke->tint = GameDataManager::Instance->garaCustomData.AvatarTint(item);
    smoke->Play();
}
