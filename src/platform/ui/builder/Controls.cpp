/*
 * Assembles the buttons, tabs, checkbox and sliders from plainer widgets. A control starts as a
 * box or a sprite surface, gets its caption or icon as a child, and then the component that
 * handles input or shows a value. Sliders and toggles also need references to the child parts that
 * they move or show.
 */
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/builder/Widgets.h"

namespace ui {
namespace {

constexpr float kIconButtonSide = 112;
constexpr float kKnobSide = 80;

Node Pressable(Node parent, const std::string& name, const std::string& family, Hue hue,
               Vec2 size) {
    // The grey sprite comes from the same family, so a disabled button keeps its shape.
    const Node node = Surface(parent, Art(family, hue), size.x, size.y).Named(name);
    node.AsButton().disabledSprite = Art(family, Hue::Grey);
    return node;
}

/// The icon covers the same share of the face at any size of the button.
Node WithCenteredIcon(Node button, const std::string& icon) {
    // Fill clears the offsets, so the anchors alone then set the box: 56% of each side, or about
    // 63 units on a 112 button. The font size of 224 is deliberately too large, so that the text
    // shrinks to that box.
    RectTransform& rect = Icon(button, icon, 2 * kIconButtonSide).Fill().rect();
    rect.anchorMin = {0.22f, 0.28f};
    rect.anchorMax = {0.78f, 0.84f};
    return button;
}

} // namespace

Node TextButton(Node parent, const std::string& caption, Hue hue) {
    const Node button =
        Pressable(parent, caption.empty() ? "Button" : caption, "button", hue, {380, 120});
    Label(button, caption, Outlined(48, true)).Fill({22, 20, 22, 6});
    return button;
}

Node VideoButton(Node parent, const std::string& caption, Hue hue) {
    // The badge is a prefix on the label's text, so the caption can be set again without losing
    // it.
    return TextButton(parent, caption, hue).WithArt("video");
}

Node IconButton(Node parent, const std::string& icon, Hue hue) {
    return WithCenteredIcon(Pressable(parent, icon, "button", hue, Vec2(kIconButtonSide)), icon);
}

Node RoundButton(Node parent, const std::string& icon, Hue hue) {
    return WithCenteredIcon(Pressable(parent, icon, "round", hue, Vec2(kIconButtonSide)), icon);
}

Node LinkButton(Node parent, const std::string& caption) {
    const Node link = Box(parent, caption.empty() ? "Link" : caption, 380, kMinTouchSize);
    Label(link, caption).Fill().Tint(kMist);
    // The link has no graphic of its own, so AsButton adds a clear image that makes the whole 380
    // x 96 box respond, not just the letters.
    link.AsButton();
    return link;
}

Node CloseButton(Node parent) {
    const Node close = Pressable(parent, "Close", "round", Hue::Red, Vec2(kIconButtonSide));
    Picture(close, "cross").Size(60).CenterAt(kCenter, 0, 4);
    // The centre lies 28 units in from both edges, and half the button is 56, so it sticks out 28
    // units beyond the corner.
    return close.CenterAt(kTopRight, -28, -28).AsBack();
}

Node BackButton(Node parent) {
    const Node back = Pressable(parent, "Back", "button", Hue::Blue, {140, kIconButtonSide});
    Picture(back, "arrow_back").Size(76).CenterAt(kCenter, 0, 6);
    return back.At(kTopLeft, kMargin, -24).AsBack();
}

Node Tab(Node parent, const std::string& caption, bool on) {
    // `on` picks the sprite once, at creation; nothing here swaps it later.
    const Node tab = Surface(parent, Art(on ? "tab_on" : "tab_off"), 384, 104).Named(caption);
    Label(tab, caption, Outlined(40, true)).Fill({18, 4, 18, 8});
    tab.AsButton().dimWhenDisabled = false;
    return tab;
}

Node Checkbox(Node parent, const std::string& caption, float width) {
    // The whole row catches touches, so a tap on the caption counts as well as one on the box.
    const Node row = Box(parent, caption, width, kMinTouchSize).CatchTouches();
    const Node box = Card(row, 76, 80).At(kMidLeft, 8, 0);
    // The box spans 8 to 84 from the left, so a caption that starts at 104 leaves a gap of 20.
    Label(row, caption).Fill({104, 0, 0, 0}).Align(TextAlign::Left).Wrap();
    Toggle& toggle = row.Add<Toggle>();
    toggle.pressedScale = 1;
    toggle.checkmark = Picture(box, "tick").Size(84).CenterAt(kCenter, 8, 10).Inactive();
    return row;
}

Node SliderBar(Node parent, float width, Hue hue) {
    const Node node = Box(parent, "Slider", width, kMinTouchSize).CatchTouches();
    const Node bar = Bar(node, width, 48, hue).FillWidth(kKnobSide / 4, kKnobSide / 4);
    // The track is inset by half a knob, so that a knob centred on its end stays inside the
    // control. At width 480 the track runs from 40 to 440 and the bar from 20 to 460.
    const Node track = Group(node, "Track").FillWidth(kKnobSide / 2, kKnobSide / 2);
    Slider& slider = node.Add<Slider>();
    slider.pressedScale = 1;
    slider.fill = bar["Fill"];
    slider.handle = Picture(track, "knob").Size(kKnobSide);
    // Comes after the fill and the handle are assigned, so that both parts are known when the
    // value is set.
    slider.SetValueWithoutNotify(0);
    return node;
}

Node ProgressBar(Node parent, float width, float height, Hue hue) {
    const Node bar = Bar(parent, width, height, hue);
    Slider& slider = bar.Add<Slider>();
    // The slider serves as a display here: it takes no input, and must not look dimmed for that
    // reason.
    slider.interactable = false;
    slider.dimWhenDisabled = false;
    slider.fill = bar["Fill"];
    slider.SetValueWithoutNotify(0);
    return bar;
}

} // namespace ui
