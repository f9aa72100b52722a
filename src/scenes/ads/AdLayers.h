#pragma once

/// The sort orders of the canvases that lie over all the game's screens.
namespace scenes::AdLayers {

inline constexpr int kBehindBanners = 890; ///< The backdrop of a full-screen medium rectangle.
inline constexpr int kBanners = 900;
inline constexpr int kOverlay = 910; ///< The toast and the debug panel.
inline constexpr int kFullScreen = 920;
inline constexpr int kConsent = 930;

} // namespace scenes::AdLayers
