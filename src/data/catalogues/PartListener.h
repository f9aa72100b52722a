#pragma once

#include "data/catalogues/PartCatalogues.h"
#include "platform/graphics/Material.h"

/// What the wheel and the paint listener share: following their catalogue's current item, and
/// showing corrosion.
template <class Part>
class PartListener : public Component {
public:
    std::string colorRustyName; ///< The materials' float property that shows corrosion.
    std::function<float(float)> rustyCurve = std::identity();
    std::vector<std::shared_ptr<Material>> rustyMaterials;

    bool isListener() const { return _isListener; }
    void SetIsListener(bool value) {
        ItemDatas<Part>::OnChanged->Remove(this);
        _isListener = value;
        if (value)
            ItemDatas<Part>::OnChanged->Add(this, &PartListener::OnDataChanged);
    }

    /// Shows the part, unless it is null or shown already.
    virtual void OnDataChanged(Part* part) = 0;

protected:
    float RustAt(float value) const { return Clamp01(rustyCurve(value)); }

    void ShowRust(float rust) {
        for (const auto& material : rustyMaterials)
            if (material && material->HasProperty(colorRustyName))
                material->SetFloat(colorRustyName, rust);
    }

private:
    bool _isListener = false;
};
