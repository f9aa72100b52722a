#pragma once

/// What one graphics quality level buys. The four levels are in tuning/quality.json.
struct QualitySettings {
    float distanceScale = 1; ///< Multiplies draw distances and the distances of simpler meshes.
    float particleScale = 1; ///< Share of the particles that are emitted.
    int shadowMapSize = 0;   ///< Texels across; 0 for no shadows.
    float shadowSpanScale = 1;
    bool softShadows = false;     ///< Four samples in place of one.
    bool fineReflections = false; ///< Per pixel on buildings too, not only on cars.
    bool smoothEdges = false;     ///< A filter over the finished picture.
    /// Of the world's width and height while an effect is on, which pays for the extra pass.
    float effectResolution = 1;
    int samples = 0; ///< Multisampling; 0 for none.
};

namespace Quality {

inline constexpr int kLow = 1;
inline constexpr int kDefault = 2;
inline constexpr int kVeryHigh = 4;

int Level();
/// A level that does not exist gives the default one.
void SetLevel(int level);
const QualitySettings& Settings();

} // namespace Quality
