#pragma once

#include "platform/core/Math.h"

#include <map>
#include <memory>
#include <string>

class Texture;

enum class BlendMode { Opaque, Cutout, Blend, Additive };

enum class Shading {
    Lit,
    Unlit,
    Water,
    Marking,      ///< Road paint: lit, lies on its ground, edges smoothed at u or v of 0 and 1.
    DistanceField ///< Unlit glyphs; the texture's opacity is 0.5 on their outline.
};

/// How a surface looks: `color` x vertex colour x `texture`, lit, plus `emission`.
class Material {
public:
    /// "model#name" for a material inside a model, otherwise the entry `path` of
    /// tuning/materials.json. Throws ContentError.
    static std::shared_ptr<Material> Load(const std::string& path);

    /// Properties by name. "_Color" and "_BaseColor" are `color`, "_EmissionColor" is `emission`,
    /// "_MainTex" is `texture`, "_DecalMap" and "_UseDecal" are the decal, "_Smoothness" is
    /// `gloss`. Any other name is kept for the caller and changes nothing on screen.
    bool HasProperty(const std::string& property) const;
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    void SetTexture(const std::string& property, std::shared_ptr<Texture> value);

    /// It is drawn after what is solid, and blended with it.
    bool IsTransparent() const;

    std::string name;
    Color color = kWhite; ///< An opacity below 1 makes even an opaque material see-through.
    Color emission = kBlack;
    std::shared_ptr<Texture> texture;
    /// Sky reflection and sun glint, 0 to 1. On opaque surfaces the opacity of the vertex and of
    /// the texture scale it.
    float gloss = 0;
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    Vec2 scroll;        ///< Texture widths and heights per second.
    bool bends = false; ///< Lies flat where the frame flattens plants.

    std::shared_ptr<Texture> decalMap; ///< Laid over `color` where it is opaque.
    bool useDecal = false;

private:
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
};

/// Colours that one renderer shows in place of its materials' own, without copying them.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, Color value) { m_colors[property] = value; }
    /// Clear black when it was never set.
    Color GetColor(const std::string& property) const;
    bool IsEmpty() const { return m_colors.empty(); }
    void ApplyTo(Material& material) const;

private:
    std::map<std::string, Color> m_colors;
};
