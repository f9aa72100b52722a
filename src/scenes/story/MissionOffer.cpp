/*
 * Builds the mission call on the HUD's front layer: a dimmer, a panel that slides in from the
 * bottom, and a window with the sponsor, the challenge, a countdown and two answers. The helpers
 * store the parts that change in the `MissionCall`, and both buttons call back into it. The HUD
 * gets the component last, once its parts are set.
 */
#include "city/missions/MissionCall.h"
#include "scenes/hud/Hud.h"
#include "scenes/story/Story.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

void AddSponsor(ui::Node window) {
    ui::Picture(window, "portrait_dessane").Size(340).At(ui::kBottomLeft, 36, 104);
    const ui::Node plate = ui::Card(window, 340, 80, ui::Hue::Orange).At(ui::kBottomLeft, 36, 44);
    ui::Label(plate, "DESSANE", ui::Outlined(44, true)).At(ui::kCenter, 0, 4);
}

void AddMissionPicture(ui::Node window, MissionCall& offer) {
    const ui::Node frame = ui::Box(window, "Mission", 236, 236).At(ui::kTopRight, -56, -56);
    ui::Rays(frame, 330);
    offer.imgMission = ui::Picture(frame).Fill();
    // The picture above has no art of its own, so a new mission type needs an entry here to have
    // one.
    offer.missionPictures = {{MissionType::RopeBank, ui::Art("goal_robber")},
                             {MissionType::Shipper, ui::Art("goal_taxi")},
                             {MissionType::Rada, ui::Art("goal_time_trial")},
                             {MissionType::MegaRamp, ui::Art("goal_ramp")},
                             {MissionType::ZigZag, ui::Art("goal_zigzag")}};
}

void AddCountdown(ui::Node window, MissionCall& offer) {
    const ui::Node dial = ui::Picture(window, "circle")
                              .Tint(ui::kInk)
                              .Size(132)
                              .CenterAt(ui::kBottomRight, -174, 108);
    // The ring is 118 across on a dial of 132, which leaves a rim of 7 all round. The radial fill
    // lets it show a share of the time as an arc.
    offer.imgTime = ui::Picture(dial, "ring").Tint(ui::kGold).Size(118);
    offer.imgTime->fillMethod = FillMethod::Radial;
    offer.txtTime = ui::Label(dial, "", ui::Outlined(68));
}

} // namespace

void AddMissionOffer(const HudLayers& layers) {
    const ui::Node node = ui::Group(layers.front, "Mission offer");
    auto& offer = node.Add<MissionCall>();
    // The dimmer starts inactive but the panel below must not, since its `UIAnim` is what keeps it
    // hidden until shown.
    offer.bg = ui::Dimmer(node).Inactive();
    const ui::Node panel = SlidingPanel(node, "Offer", MovePosition::BottomScreenEdge);
    offer.main = panel;

    const ui::Node window = ui::Panel(ContentArea(panel), 1560, 490).At(ui::kCenter, 0, -60);
    // The middle column is centred 40 to the right, between the portrait and the mission picture.
    // The challenge text, 672 wide in a window of 1560, runs from 484 to 1156, while the portrait
    // ends at 376 and the picture starts at 1268. The buttons at -165 and 245 are also centred on
    // 40. Move one and the others have to follow.
    ui::Ribbon(window, "NEW MISSION", 700).CenterAt(ui::kTop, 40, -8);
    AddSponsor(window);
    AddMissionPicture(window, offer);
    AddCountdown(window, offer);
    // Just wide enough for the longest challenge, and too narrow for any to start on the line
    // above.
    offer.txtChallenge = ui::Paragraph(window, "", 672, 210).FontSize(52).At(ui::kTop, 40, -84);
    // Going back counts as giving up, so leaving the call that way cannot accept a mission.
    ui::TextButton(window, "GIVE UP", ui::Hue::Red)
        .At(ui::kBottom, -165, 46)
        .OnClick(offer, &MissionCall::ClickGiveUp)
        .AsBack();
    ui::TextButton(window, "ACCEPT")
        .At(ui::kBottom, 245, 46)
        .OnClick(offer, &MissionCall::ClickAccept);
    layers.hud.missionCall = offer;
}

} // namespace scenes
