/*
 * Builds the free reward track: a progress bar along the foot of a panel with a card above it for
 * each step. Positions come from the fractions in UIShop, so cards, points and bar stay aligned
 * when these change. The cards only hold the widgets for their different states; ChildShop and
 * UIShop receive the clicks.
 */
#include "Base/ui/UIAnim.h"
#include "platform/ui/UIParticles.h"
#include "scenes/daily/DailyScreens.h"
#include "scenes/daily/Prize.h"
#include "screens/common/Panel.h"
#include "screens/daily/ChildShop.h"
#include "screens/daily/UIShop.h"

#include <fmt/format.h>

namespace scenes {
namespace {

constexpr float kBarWidth = 1590;
constexpr float kBarLeft = 36;
constexpr float kBarY = 110;

/// A step stands over the place that the bar reaches once the step is taken.
ChildShop& AddStep(ui::Node panel, const UIShop& track, int id, const Prize& prize) {
    // track.number is a share of the bar's length: 0.5 gives 36 + 1590 x 0.5 = 831 from the
    // panel's left edge.
    const float x = kBarLeft + kBarWidth * track.number[id];
    const ui::Node slot = ui::Box(panel, fmt::format("Step {}", id + 1), 216, 390)
                              .CenterAt(ui::kBottomLeft, x, kBarY + 275);
    auto& step = slot.Add<ChildShop>();
    step.id = id;
    step.rewardType = prize.type;
    step.value = prize.value;
    // Belongs to the panel and not to the slot, so it sits on the bar itself, and over it because
    // the bar is made first.
    step.stage = ui::Picture(panel, track.darkPoint).CenterAt(ui::kBottomLeft, x, kBarY);
    step.glow = CardHalo(slot).Inactive();

    // The last step gets an orange card and an open chest whatever its prize; only the caption
    // still comes from the prize.
    const bool isLast = id == UIShop::kStepCount - 1;
    const ui::Node card = ui::Card(slot, 0, 0, isLast ? ui::Hue::Orange : prize.hue).Fill();
    const ui::Node art = ui::Box(card, "Prize", 0, 0).At(ui::kTop, 0, -106);
    ui::Picture(art, "glow").Size(210).Tint(WithAlpha(kWhite, 0.55f));
    // The heaps grow along the track.
    ui::Picture(art, isLast ? ui::Art("chest_open") : prize.picture)
        .Size(140 + 8 * static_cast<float>(id));
    ui::Label(card, prize.caption, ui::kHeading).CenterAt(ui::kTop, 0, -228);

    const ui::Node take = ui::VideoButton(card, "FREE", ui::Hue::Green)
                              .Named(fmt::format("Take step {}", id + 1))
                              .Size(192, 100)
                              .At(ui::kBottom, 0, 22)
                              .FontSize(36)
                              .OnClick(step, &ChildShop::Click);
    step.btn = take;
    // A step starts locked: the button is dead, and a light shade with a padlock lies on the card.
    step.btn->interactable = false;
    step.cover = CardShade(card).Tint(WithAlpha(ui::kInk, 0.14f));
    ui::Picture(ui::Node(*step.cover), "lock").Size(72).CenterAt(ui::kTopRight, -22, -18);
    // Lies above the lock cover, and its tick is moved up from the card's centre onto the prize
    // picture.
    const ui::Node taken = TakenCover(card).Inactive();
    taken["tick"].CenterAt(ui::kTop, 0, -106);
    step.tick = taken;
    step.partical = ui::Sparkles(art, 150);
    return step;
}

} // namespace

UIShop& BuildRewardTrack(ui::Node canvas, const std::vector<Prize>& steps) {
    const DailyFrame frame = BuildDailyFrame(canvas, "Reward track", "FREE REWARDS");
    auto& track = frame.root.Add<UIShop>();
    // The art must be set before the steps are added, since AddStep reads darkPoint for the points
    // on the bar.
    track.yellowPoint = ui::Art("step_done");
    track.darkPoint = ui::Art("step_ready");
    track.locker = ui::Art("step_locked");
    frame.back.OnClick(track, [&track] {
        PanelOf(track).Hide();
        track.ClickBack();
    });

    const ui::Node panel = ui::Panel(frame.body, 1790, 740);
    ui::Label(panel, "Each video unlocks a bigger reward!", ui::kHeading).At(ui::kTopLeft, 60, -52);
    const ui::Node clock = ui::Pill(panel, 560, 76).At(ui::kTopRight, -52, -44);
    track.txtTime = ui::Label(clock, "NEW REWARDS EVERY DAY", ui::Outlined(36))
                        .Fill({24, 0, 24, 0})
                        .WithIcon("clock");

    track.fill = ui::Bar(panel, kBarWidth, 44, ui::Hue::Yellow)
                     .CenterAt(ui::kBottomLeft, kBarLeft + kBarWidth / 2, kBarY)["Fill"];
    // Needs at least kStepCount prizes; AddDailyScreens ensures this by passing that count to
    // ReadPrizes.
    for (int id = 0; id < UIShop::kStepCount; ++id)
        track.childShops[id] = AddStep(panel, track, id, steps[id]);
    return track;
}

} // namespace scenes
