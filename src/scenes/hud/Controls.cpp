/*
 * Builds the touch controls for driving: two steering pads, a steering wheel, two pedals, a
 * handbrake and nitro. Each held button carries a HoldControl that points to one bool of
 * DrivingControls::OnScreen, so the choice of that member is what binds a button to its action.
 * Nothing here reads input; the code places nodes and hands them to the components and to the HUD
 * manager that work with them later.
 */
#include "platform/ui/builder/Widgets.h"
#include "platform/vehicle/DrivingControls.h"
#include "scenes/hud/Hud.h"
#include "scenes/widgets/HintPointer.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/hud/ChangeBtnImage.h"
#include "screens/hud/DrivingWidgets.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

using Held = bool DrivingControls::OnScreen::*;

/// `art` has a twin, `art`_down, for while it is held. Thumbs miss, so it catches beyond its edge.
ui::Node HeldButton(ui::Node parent, const std::string& name, const std::string& art, Vec2 size,
                    Held held) {
    // The clear node is the touch area and the picture inside it is the visible button. The extra
    // 36 is 18 units on each side, so a 210 pad catches touches over 246.
    const ui::Node node = ui::Solid(parent, kClear)
                              .Named(name)
                              .CatchTouches()
                              .At(ui::kCenter)
                              .Size(size.x + 36, size.y + 36);
    node.Add<HoldControl>().control = held;
    auto& look = node.Add<ChangeBtnImage>();
    look.img = ui::Picture(node, art).Size(size.x, size.y);
    look.defaultImg = ui::Art(art);
    look.swapImg = ui::Art(art + "_down");
    return node;
}

// The glyph is a child of the pad and takes 56% of its size, so it moves and turns with the pad.
ui::Node Pad(ui::Node parent, const std::string& name, const std::string& glyph, float size,
             Held held) {
    const ui::Node pad = HeldButton(parent, name, "pad", Vec2(size), held);
    ui::Picture(pad, glyph).Size(size * 0.56f);
    return pad;
}

void AddSteering(ui::Node parent) {
    using OnScreen = DrivingControls::OnScreen;
    auto& layout = parent.Add<SteeringLayout>();
    const ui::Node buttons = ui::Group(parent, "Steering buttons");
    // The touch areas are 246 wide and their centres 254 apart, which leaves 8 units between them.
    // Make the pads larger and one thumb could land on both.
    Pad(buttons, "Left", "pad_arrow", 210, &OnScreen::left).CenterAt(ui::kBottomLeft, 153, 149);
    Pad(buttons, "Right", "pad_arrow", 210, &OnScreen::right)
        .CenterAt(ui::kBottomLeft, 407, 149)
        .Rotate(180);
    layout.buttons = buttons;

    // The wheel takes the same corner as the pads, so showing both at once would lay one over the
    // other. SteeringLayout gets both nodes.
    const ui::Node wheel = ui::Solid(parent, kClear)
                               .Named("Wheel")
                               .CatchTouches()
                               .At(ui::kBottomLeft, 40, 16)
                               .Size(400);
    wheel.Add<SteeringWheel>().picture = ui::Picture(wheel, "steering_wheel").Size(360);
    layout.wheel = wheel;
}

void AddNitro(UIGamePlayManager& hud, ui::Node parent) {
    const ui::Node nitro = Pad(parent, "Nitro", "nitro", 164, &DrivingControls::OnScreen::nitro)
                               .At(ui::kBottomRight, -34, 322);
    // Relies on HeldButton having put a ChangeBtnImage on the pad.
    nitro.Get<ChangeBtnImage>().nitro = true;
    // At 172 the ring stands 4 units outside the 164 pad all round.
    hud.imgNos = ui::Picture(nitro, "nitro_ring").Size(172);
    hud.imgNos->fillMethod = FillMethod::Radial;
    hud.nitroSuggestCursor = HintPointer(nitro, {-1, 0}, 90);
}

} // namespace

void AddDrivingControls(const HudLayers& layers) {
    using OnScreen = DrivingControls::OnScreen;
    const ui::Node controls = ui::Group(layers.driving, "Controls");
    // Must come before the next line, which gets the SteeringLayout that this call adds to the
    // same node.
    AddSteering(controls);
    controls.Get<SteeringLayout>().hud = layers.hud.gameUi;
    HeldButton(controls, "Throttle", "pedal_gas", {170, 270}, &OnScreen::throttle)
        .At(ui::kBottomRight, -30, 18);
    HeldButton(controls, "Brake", "pedal_brake", {210, 160}, &OnScreen::brake)
        .At(ui::kBottomRight, -244, 18);
    Pad(controls, "Handbrake", "pad_drift", 150, &OnScreen::handbrake)
        .At(ui::kBottomRight, -268, 218);
    AddNitro(layers.hud, controls);
}

} // namespace scenes
