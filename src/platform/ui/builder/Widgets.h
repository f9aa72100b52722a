#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/builder/Node.h"

/// The themed widgets. Each is made at the centre of `parent`, in a size that suits it. Only
/// controls, panels, dimmers and lists catch touches. Icons are named as in the Material Design
/// icon font, version 1.6.
namespace ui {

// Structure.

/// A canvas of at least 1920 x 1080 units.
Node Root(const std::string& name, int sortOrder, GameObject* parent = nullptr);
/// An empty rectangle stretched over its parent.
Node Group(Node parent, const std::string& name = "Group");
/// A group that keeps clear of notches.
Node Safe(Node parent);
/// An empty rectangle of a fixed size.
Node Box(Node parent, const std::string& name, float width, float height);
/// These three are as big as their children need. After `Size` or `Fill` they keep that size, and
/// the children gather at `alignment`.
Node Row(Node parent, float spacing = 24, Vec2 alignment = kCenter);
Node Column(Node parent, float spacing = 24, Vec2 alignment = kCenter);
Node Grid(Node parent, int columns, float spacing = 24);

struct List {
    Node view;    ///< The window, with the ScrollRect: place and size this.
    Node content; ///< Add the items to this.
};
List HorizontalList(Node parent, int rows = 1, float spacing = 20);
List VerticalList(Node parent, int columns = 1, float spacing = 20);

// Text and pictures.

/// One line that is as wide as its text until it is given a size; then it shrinks to fit.
Node Label(Node parent, const std::string& text, const TextStyle& style = kBody);
/// Wrapped running text.
Node Paragraph(Node parent, const std::string& text, float width, float height);
Node Icon(Node parent, const std::string& icon, float size = 64);
/// Keeps the sprite's proportions. It has its native size, unless there is no sprite yet.
Node Picture(Node parent, const Asset<Sprite>& sprite = {});
Node Picture(Node parent, const std::string& art);
/// A sprite that is stretched or sliced to any size.
Node Surface(Node parent, const Asset<Sprite>& sprite, float width, float height);
/// A plain colour over the whole parent.
Node Solid(Node parent, Color color);
/// Slowly turning sun rays, for behind a reward.
Node Rays(Node parent, float size, Color color = Rgb(0xfff6c8));

// Surfaces.

/// The framed blue window.
Node Panel(Node parent, float width, float height);
/// A raised tile; without a hue it is white, and takes `kInk` text.
Node Card(Node parent, float width, float height);
Node Card(Node parent, float width, float height, Hue hue);
/// A dark hollow in a panel.
Node Well(Node parent, float width, float height);
/// A see-through dark plate, and one with round ends, for over the 3D view.
Node Plate(Node parent, float width, float height);
Node Pill(Node parent, float width, float height);
/// A title on a banner; it holds a text.
Node Ribbon(Node parent, const std::string& title, float width = 760, Hue hue = Hue::Orange);
/// A small coloured label, such as "NEW"; it holds a text.
Node Tag(Node parent, const std::string& text, Hue hue = Hue::Red, float width = 130);
/// Darkens its parent and swallows the touches on it.
Node Dimmer(Node parent);
/// The blue gradient behind a screen that hides the 3D view; it swallows touches.
Node Backdrop(Node parent);
/// A track whose child "Fill" is the image to give a `fillAmount`.
Node Bar(Node parent, float width, float height = 44, Hue hue = Hue::Green);

// Controls.

/// 380 x 120, named after its caption, which is its child "Label". It turns grey when disabled.
Node TextButton(Node parent, const std::string& caption, Hue hue = Hue::Green);
/// A button whose caption follows the badge of a rewarded video.
Node VideoButton(Node parent, const std::string& caption, Hue hue = Hue::Purple);
/// 112 x 112, named after its icon.
Node IconButton(Node parent, const std::string& icon, Hue hue = Hue::Blue);
Node RoundButton(Node parent, const std::string& icon, Hue hue = Hue::Blue);
/// Bare text to tap, such as "No, thanks".
Node LinkButton(Node parent, const std::string& caption);
/// "Close" at the top right corner of its parent, and "Back" at the top left; Back presses both.
Node CloseButton(Node parent);
Node BackButton(Node parent);
/// A button that shows the sprite "tab_on" or "tab_off", and does not dim when disabled.
Node Tab(Node parent, const std::string& caption, bool on);
/// A Toggle with its caption on the right.
Node Checkbox(Node parent, const std::string& caption, float width = 480);
/// A Slider with a knob, and one without that only shows a value.
Node SliderBar(Node parent, float width, Hue hue = Hue::Yellow);
Node ProgressBar(Node parent, float width, float height = 44, Hue hue = Hue::Green);

// Particle emitters, which wait for `Play`.

/// Sprites that scatter, and then fly to the emitter's `attractor` when it has one.
Node Burst(Node parent, const std::string& art = "coin");
/// Loops until it is stopped: confetti raining over the screen, twinkles round a reward, and lines
/// that race outwards from the middle of the screen.
Node Confetti(Node parent);
Node Sparkles(Node parent, float radius = 200);
Node SpeedLines(Node parent);

} // namespace ui
