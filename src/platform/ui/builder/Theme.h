#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/text/TextStyle.h"

/// The look that every screen shares: its colours, its type scale and the names of its art.
namespace ui {

/// The colours in which buttons, cards, bars and ribbons are baked. Green confirms and claims,
/// yellow is the main action or a price, purple is a video or gems, red closes or leaves, blue
/// and navy are neutral, and grey is off.
enum class Hue { Green, Yellow, Orange, Red, Blue, Purple, Navy, Grey };

inline constexpr unsigned kInkHex = 0x14214d;
inline const Color kInk = Rgb(kInkHex); ///< Outlines, and text on light cards.
inline const Color kGold = Rgb(0xffd93b);
inline const Color kLime = Rgb(0x9bef4a);
inline const Color kCoral = Rgb(0xff6a5c);
inline const Color kSky = Rgb(0x5cd3ff);
inline const Color kMist = Rgb(0xcfe2fb);         ///< Quiet text on blue.
inline const Color kShade = Rgb(0x0a1438, 0.72f); ///< Behind popups, and plates over the 3D view.

inline constexpr float kMinTouchSize = 96;
inline constexpr float kMinTextSize = 28;
inline constexpr float kMargin = 32; ///< Between the edge of the screen and what stands on it.

/// White outlined text of any size, which shrinks to fit its rectangle.
TextStyle Outlined(float size, bool italic = false);
/// Without an outline, for running text and for ink on light cards.
TextStyle Plain(float size);

inline const TextStyle kHero = Outlined(128, true);
inline const TextStyle kTitle = Outlined(64, true);
inline const TextStyle kHeading = Outlined(48);
inline const TextStyle kBody = Outlined(38);
inline const TextStyle kCaption = Outlined(30);

/// The drawing content/ui/`name`.svg.
Asset<Sprite> Art(const std::string& name);
/// One colour of a family: "button", "round", "card", "bar" or "ribbon".
Asset<Sprite> Art(const std::string& family, Hue hue);

} // namespace ui
