/*
 * Maps property names to the material's fields, and keeps colours and floats of other names in
 * maps. Getters and setters test the built-in names first, so such a name never reaches the maps.
 * A property block holds colours only, and writes them into a material through the same setter.
 */
#include "platform/graphics/Material.h"

namespace {

const std::string kEmission = "_EmissionColor";
const std::string kMainTexture = "_MainTex";
const std::string kDecalMap = "_DecalMap";
const std::string kUseDecal = "_UseDecal";
const std::string kSmoothness = "_Smoothness";

// Both names reach one field, so a colour set under one is read back under the other.
bool IsMainColor(const std::string& property) {
    return property == "_Color" || property == "_BaseColor";
}

// Looks up without inserting, so it works on const maps and asking for a name does not make it
// exist. A missing colour comes back with all four channels 0, opacity included.
template <class Value>
Value FindOrZero(const std::map<std::string, Value>& values, const std::string& property) {
    const auto found = values.find(property);
    return found == values.end() ? Value(0) : found->second;
}

} // namespace

// One reason is enough: an Opaque material with an opacity of 0.5 counts as transparent. Cutout
// alone does not.
bool Material::IsTransparent() const {
    return blend == BlendMode::Blend || blend == BlendMode::Additive ||
           shading == Shading::Marking || shading == Shading::DistanceField || color.a < 1;
}

// Built-in names are present even while their texture is null; other names must have been set
// first.
bool Material::HasProperty(const std::string& property) const {
    for (const std::string* known :
         {&kEmission, &kMainTexture, &kDecalMap, &kUseDecal, &kSmoothness})
        if (property == *known)
            return true;
    return IsMainColor(property) || m_colors.contains(property) || m_floats.contains(property);
}

Color Material::GetColor(const std::string& property) const {
    if (IsMainColor(property))
        return color;
    return property == kEmission ? emission : FindOrZero(m_colors, property);
}

void Material::SetColor(const std::string& property, Color value) {
    if (IsMainColor(property))
        color = value;
    else if (property == kEmission)
        emission = value;
    else
        m_colors[property] = value;
}

float Material::GetFloat(const std::string& property) const {
    if (property == kUseDecal)
        return useDecal ? 1 : 0;
    return property == kSmoothness ? gloss : FindOrZero(m_floats, property);
}

void Material::SetFloat(const std::string& property, float value) {
    // A switch stored as a float: 1 turns it on, while 0.5 and below turn it off.
    if (property == kUseDecal)
        useDecal = value > 0.5f;
    else if (property == kSmoothness)
        gloss = value;
    else
        m_floats[property] = value;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> value) {
    if (property == kMainTexture)
        texture = std::move(value);
    else if (property == kDecalMap)
        decalMap = std::move(value);
}

Color MaterialPropertyBlock::GetColor(const std::string& property) const {
    return FindOrZero(m_colors, property);
}

void MaterialPropertyBlock::ApplyTo(Material& material) const {
    // The map runs in alphabetical order, so when a block holds both "_BaseColor" and "_Color",
    // the latter is applied last and wins.
    for (const auto& [property, value] : m_colors)
        material.SetColor(property, value);
}
