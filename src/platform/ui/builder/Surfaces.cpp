/*
 * Builds the visible, non-interactive pieces: texts, icons, pictures, plates and bars. Surface
 * makes the image nodes and Label the text nodes; the other functions pick art, tint and margins
 * on top of these two. Names given here matter, because other widgets find some children by name.
 */
#include "platform/ui/builder/Widgets.h"

namespace ui {
namespace {

constexpr float kRibbonHeight = 132;
constexpr float kPillEnd = 96; ///< The height at which the pill's ends are half circles.

} // namespace

Node Label(Node parent, const std::string& text, const TextStyle& style) {
    // Fits its text until a caller uses Size or Fill; from then on the style's minimum size limits
    // how far the text may shrink.
    const Node label = Box(parent, "Label", 0, 0).FitContent();
    Text& shown = label.Add<Text>();
    shown.style = style;
    shown.SetText(text);
    return label;
}

Node Paragraph(Node parent, const std::string& text, float width, float height) {
    return Label(parent, text).Size(width, height).Wrap();
}

Node Icon(Node parent, const std::string& icon, float size) {
    TextStyle style = Outlined(size);
    // Icons take a thinner outline and shadow than the 0.085 and 0.06 of Outlined text.
    style.outline = 0.06f;
    style.shadow = 0.04f;
    // Allows shrinking to a quarter of the size, so a 64 icon can go down to 16, below the usual
    // text minimum of 28.
    style.minSize = size / 4;
    return Label(parent, "<icon=" + icon + ">", style).Named("Icon").Size(size);
}

Node Surface(Node parent, const Asset<Sprite>& sprite, float width, float height) {
    // An empty sprite has no name to borrow, so the node gets a fixed one.
    const Node node = Box(parent, sprite ? sprite.Name() : "Picture", width, height);
    node.Add<Image>().SetSprite(sprite);
    return node;
}

Node Picture(Node parent, const Asset<Sprite>& sprite) {
    // With no sprite yet, a 128 square stands in. Setting a sprite later does not resize the node
    // here, but the kept aspect stops it from being distorted.
    const Vec2 size = sprite ? Sprite::NativeSize(sprite.path) : Vec2(128);
    const Node picture = Surface(parent, sprite, size.x, size.y);
    picture.Get<Image>().preserveAspect = true;
    return picture;
}

Node Picture(Node parent, const std::string& art) {
    return Picture(parent, Art(art));
}

Node Solid(Node parent, Color color) {
    // The empty sprite leaves a plain rectangle, and Fill replaces the zero size.
    return Surface(parent, {}, 0, 0).Named("Solid").Fill().Tint(color);
}

Node Rays(Node parent, float size, Color color) {
    // Spin runs at its default of -20 degrees per second: clockwise, one turn in 18 seconds.
    return Surface(parent, Art("rays"), size, size).Tint(color).Spin();
}

Node Panel(Node parent, float width, float height) {
    return Surface(parent, Art("panel"), width, height).CatchTouches();
}

Node Card(Node parent, float width, float height) {
    return Surface(parent, Art("card_light"), width, height);
}

Node Card(Node parent, float width, float height, Hue hue) {
    return Surface(parent, Art("card", hue), width, height);
}

Node Well(Node parent, float width, float height) {
    return Surface(parent, Art("well"), width, height);
}

Node Plate(Node parent, float width, float height) {
    return Surface(parent, Art("rounded"), width, height).Tint(kShade);
}

Node Pill(Node parent, float width, float height) {
    const Node pill = Surface(parent, Art("pill"), width, height).Tint(kShade);
    // Scales the borders so that the ends stay round on tall pills: a height of 144 gives 1.5. A
    // height of 48 would give 0.5, but the scale is held at 1.
    pill.Get<Image>().borderScale = glm::max(height / kPillEnd, 1.0f);
    return pill;
}

Node Ribbon(Node parent, const std::string& title, float width, Hue hue) {
    const Node ribbon = Surface(parent, Art("ribbon", hue), width, kRibbonHeight);
    Label(ribbon, title, kTitle).Fill({76, 36, 76, 4});
    return ribbon;
}

Node Tag(Node parent, const std::string& text, Hue hue, float width) {
    const Node tag = Card(parent, width, 56, hue).Named("Tag");
    // Thinner borders suit the tag, which is just 56 units high.
    tag.Get<Image>().borderScale = 0.7f;
    Label(tag, text, kCaption).Fill({10, 10, 10, 2});
    return tag;
}

Node Dimmer(Node parent) {
    // The image from Solid already serves as the touch target, so CatchTouches adds no second one.
    return Solid(parent, kShade).Named("Dimmer").CatchTouches();
}

Node Backdrop(Node parent) {
    // White is the neutral base, which leaves the colour to the two tints below.
    const Node backdrop = Solid(parent, kWhite).Named("Backdrop").CatchTouches();
    Image& image = backdrop.Get<Image>();
    image.topTint = Rgb(0x3fb4ff);
    image.bottomTint = Rgb(0x1a45ae);
    return backdrop;
}

Node Bar(Node parent, float width, float height, Hue hue) {
    // The rim grows with the bar up to 6 units: a height of 44 gives 5.5, and from 48 on it stays
    // at 6.
    const float rim = glm::min(height / 8, 6.0f);
    const Node track = Surface(parent, Art("bar_track"), width, height).Named("Bar");
    // SliderBar and ProgressBar look this child up as "Fill", so the name must stay. At a height
    // of 44 the margins take 5.5 + 6.5, which leaves 32 for the fill.
    Surface(track, Art("bar", hue), 0, 0).Named("Fill").Fill({rim, rim + 1, rim, rim});
    return track;
}

} // namespace ui
