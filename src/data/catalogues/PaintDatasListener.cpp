/*
 * Puts a chosen paint's colour on the model's materials, and flashes them white when an upgrade
 * changes. OnDataChanged sets `currentColor`, the colour that FlashColor returns to.
 */
#include "data/catalogues/PaintDatasListener.h"

#include "data/catalogues/VehicleBase.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFlashSeconds = 0.25f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void PaintDatasListener::OnEnable() {
    VehicleBase::OnUpgradeChanged->Add(this, &PaintDatasListener::OnUpgradeChanged);
}

void PaintDatasListener::OnDisable() {
    VehicleBase::OnUpgradeChanged->Remove(this);
}

void PaintDatasListener::OnDataChanged(PaintBase* paint) {
    // Compared by id, so the same paint from a reloaded catalogue is not applied again.
    if (!paint || (painBase && painBase->id == paint->id))
        return;
    painBase = *paint;
    currentColor = paint->color;
    for (const auto& material : materials)
        if (material)
            material->SetColor(colorName, currentColor);
    Log::Info("Paint OnDataChanged: {}", paint->name);
}

void PaintDatasListener::FlashColor() {
    Tween::KillAll(this, true);
    for (const auto& material : materials) {
        if (!material || !material->HasProperty(colorName))
            continue;
        const Color from = material->GetColor(colorName);
        Tween::Run(this, kFlashSeconds, [=, this](float t) {
            material->SetColor(colorName, glm::mix(from, kWhite, t));
        });
        // Starts as the first tween ends, so the flash takes 0.75 s in all. `currentColor` is read
        // through `this` at each step, so a paint chosen meanwhile is the one it ends on.
        Tween::Run(this, kFadeSeconds, [=, this](float t) {
            material->SetColor(colorName, glm::mix(kWhite, currentColor, t));
        }).SetDelay(kFlashSeconds);
    }
}
