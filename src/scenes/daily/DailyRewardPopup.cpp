/*
 * Builds a daily reward popup from a list of prizes, whatever its length, so that the first week
 * and the later cycle share one layout. A cell is made for each day and added to the popup in day
 * order, which keeps the index in rewardChildrens equal to the cell's day. The buttons for
 * claiming and doubling go straight to UIDailyReward.
 */
#include "platform/ui/UIParticles.h"
#include "scenes/daily/DailyScreens.h"
#include "scenes/daily/Prize.h"
#include "scenes/widgets/Panels.h"
#include "screens/daily/DailyRewardChild.h"
#include "screens/daily/UIDailyReward.h"

#include <fmt/format.h>

namespace scenes {
namespace {

constexpr float kGap = 28;
const Vec2 kDaysSize{1400, 528};
constexpr float kLastDayWidth = 470;

DailyRewardChild& AddDay(ui::Node slot, int day, const Prize& prize, bool isLast) {
    auto& cell = slot.Named(fmt::format("Day {}", day + 1)).Add<DailyRewardChild>();
    // Days count from 0 in the data and from 1 in names and labels.
    cell.day = day;
    cell.rewardType = prize.type;
    cell.value = prize.value;

    const ui::Node halo = CardHalo(slot);
    ui::Sparkles(halo, isLast ? 360 : 230).Get<UIParticles>().playOnEnable = true;
    cell.outline = halo;

    const ui::Node card = ui::Card(slot, 0, 0, isLast ? ui::Hue::Orange : prize.hue).Fill();
    if (isLast) {
        ui::Rays(card, 450);
        ui::Picture(card, prize.picture).Size(440, 290);
        ui::Sparkles(card, 200).Get<UIParticles>().playOnEnable = true;
    } else {
        ui::Picture(card, "glow").Size(220).Tint(WithAlpha(kWhite, 0.55f));
        ui::Picture(card, prize.picture).Size(200, 128).At(ui::kCenter, 0, 2);
    }
    ui::Label(card, fmt::format("DAY {}", day + 1), ui::Outlined(isLast ? 60 : 34, true))
        .At(ui::kTop, 0, isLast ? -26 : -12);
    ui::Label(card, prize.caption, ui::Outlined(isLast ? 56 : 42))
        .Size(0, 64)
        .At(ui::kBottom, 0, isLast ? 40 : 12)
        .FillWidth(20, 20);
    // Goes on last, so that it covers the picture and both labels.
    cell.cover = TakenCover(card);
    return cell;
}

/// The days stand in two rows, and the last one beside them at full height.
void AddDays(ui::Node board, UIDailyReward& popup, const std::vector<Prize>& days) {
    // The list must not be empty, as its last entry is always read. For 7 days, last is 6 and
    // there are 3 columns, with a pitch of (1400 - 470) / 3 = 310 by (528 + 28) / 2 = 278, so
    // slots measure 282 by 250. An odd number of earlier days leaves a hole at the end of the
    // second row.
    const int last = static_cast<int>(days.size()) - 1;
    const int columns = (last + 1) / 2;
    const Vec2 pitch((kDaysSize.x - kLastDayWidth) / static_cast<float>(columns),
                     (kDaysSize.y + kGap) / 2);
    for (int day = 0; day < last; ++day) {
        // Y grows upwards, hence the minus. With 3 columns, day 4 lands in column 1 of the second
        // row, at (310, -278).
        const Vec2 corner = pitch * Vec2(day % columns, -(day / columns));
        const ui::Node slot =
            ui::Box(board, "", pitch.x - kGap, pitch.y - kGap).At(ui::kTopLeft, corner.x, corner.y);
        popup.rewardChildrens.emplace_back(AddDay(slot, day, days[day], false));
    }
    const ui::Node slot = ui::Box(board, "", kLastDayWidth, kDaysSize.y).At(ui::kMidRight);
    popup.rewardChildrens.emplace_back(AddDay(slot, last, days[last], true));
}

} // namespace

UIDailyReward& BuildDailyReward(ui::Node canvas, const std::string& name,
                                const std::string& subtitle, const std::vector<Prize>& days) {
    const Popup frame = BuildPopup(canvas, name, "DAILY REWARD", 1520, 860);
    auto& popup = frame.root.Add<UIDailyReward>();
    const ui::Node window = frame.window.At(ui::kCenter, 0, 20);
    ui::Label(window, subtitle).At(ui::kTop, 0, -68);

    // Ends 668 below the window's top, 30 above the 120-high video button.
    const ui::Node board = ui::Box(window, "Days", kDaysSize.x, kDaysSize.y).At(ui::kTop, 0, -140);
    AddDays(board, popup, days);

    const ui::Node buttons = ui::Row(window, 48).At(ui::kBottom, 0, 42);
    ui::TextButton(buttons, "CLAIM")
        .Named("Claim reward")
        .OnClick(popup, &UIDailyReward::ClickClaim)
        .AsBack();
    ui::VideoButton(buttons, "CLAIM x2")
        .Named("Double reward")
        .Size(440, 120)
        .OnClick(popup, &UIDailyReward::ClickAds)
        .Pulse(0.03f);
    return popup;
}

} // namespace scenes
