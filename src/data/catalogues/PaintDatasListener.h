#pragma once

#include "data/catalogues/PartListener.h"

class UpgradeItem;

/// Colours a model with a catalogue paint, and flashes it when an upgrade changes.
class PaintDatasListener : public PartListener<PaintBase> {
public:
    std::string colorName; ///< The materials' colour property.
    Color colorDefault = kClear;
    std::string textureName = "_MainTex";
    std::vector<std::shared_ptr<Material>> materials;
    std::optional<PaintBase> painBase; ///< A copy, because a load replaces the catalogue.
    Color currentColor = kWhite;

    void OnDataChanged(PaintBase* paint) override;
    void OnUpgradeChanged(UpgradeItem*) { FlashColor(); }
    void FlashColor();
    void SetRusty(float value) { ShowRust(RustAt(value)); }

    void OnEnable() override;
    void OnDisable() override;
};
