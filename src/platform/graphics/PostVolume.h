#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// One effect on the finished 3D picture. The UI is never affected.
struct PostOverride : Object {
    bool active = false;
};

struct LensDistortion : PostOverride {
    float intensity = 0; ///< -1 (edges stretched outwards, as at speed) to 1 (barrel).
};

struct ChromaticAberration : PostOverride {
    float intensity = 0.6f; ///< 0 to 1.
};

struct ColorAdjustments : PostOverride {
    float postExposure = 0; ///< Stops.
    float contrast = 0;     ///< -100 to 100.
    float saturation = 0;   ///< -100 (grey) to 100.
    Color colorFilter = kWhite;
};

/// Holds the overrides of a scene. They apply while it is enabled.
class PostVolume : public Component {
public:
    /// The new override starts switched off.
    template <class T>
    T& Add() {
        return static_cast<T&>(*m_overrides.emplace_back(std::make_unique<T>()));
    }

    /// Null when the volume has no such override.
    template <class T>
    T* Find() const {
        for (const auto& candidate : m_overrides)
            if (auto* match = dynamic_cast<T*>(candidate.get()))
                return match;
        return nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<PostOverride>> m_overrides;
};
