/*
 * Builds the daily hunt screen: one panel holding a goals tab and an achievements tab, with two
 * tab buttons above it. The code here only lays out widgets and hands them to the screen
 * components, which receive the clicks and hold the references they need to fill in texts, bars
 * and pictures. The numbers of goal and achievement rows come from GameDataManager, so its data
 * must be loaded before the screen is built. Rows are stored in the order they are created.
 */
#include "data/design/GameDataManager.h"
#include "platform/ui/UIParticles.h"
#include "scenes/daily/DailyScreens.h"
#include "scenes/daily/Prize.h"
#include "screens/daily/ChildDailyAchievements.h"
#include "screens/daily/ChildGoal.h"
#include "screens/daily/UIDailyAchievements.h"
#include "screens/daily/UIDailyGoals.h"
#include "screens/daily/UIDailyHunt.h"

#include <fmt/format.h>

namespace scenes {
namespace {

// Shared by the rows and the header, so the clock ends flush with the rows. Beside the 500 of the
// big gift card it leaves a gap of 30 in the tab's 1710.
constexpr float kGoalWidth = 1180;

/// Add it last, over everything in the row.
ui::Node Flash(ui::Node row) {
    // Starts with zero alpha, so it stays unseen until the component holding it as its layer
    // raises the tint.
    const ui::Node flash = ui::Plate(row, 0, 0).Named("Flash").Fill(2).Tint(WithAlpha(kWhite, 0));
    Image& image = flash.Get<Image>();
    image.topTint = WithAlpha(kWhite, 0.7f);
    image.bottomTint = WithAlpha(ui::kGold, 0.5f);
    return flash;
}

ChildGoal& AddGoalRow(ui::Node rows, size_t index) {
    const ui::Node row =
        ui::Card(rows, kGoalWidth, 176, ui::Hue::Navy).Named(fmt::format("Goal {}", index + 1));
    auto& goal = row.Add<ChildGoal>();
    goal.avatar = ui::Picture(row).CenterAt(ui::kMidLeft, 92, 4);

    // From left to right the text spans 176 to 776, the reward 786 to 926 and the action box 932
    // to 1156 of the row's 1180. Widening one part means moving those after it.
    const ui::Node text = ui::Column(row, 8).Size(600, 130).At(ui::kMidLeft, 176, 6);
    goal.txtName = ui::Label(text, "", ui::Outlined(40)).Size(600, 56).Align(TextAlign::Left);
    const ui::Node bar = ui::Bar(text, 600, 44);
    goal.backFill = bar;
    goal.fill = bar["Fill"];
    goal.fill->fillAmount = 0;

    const ui::Node reward = ui::Box(row, "Reward", 140, 176).At(ui::kMidLeft, 786, 4);
    // Coin and gem lie on the same spot, so only one of them should be showing at a time.
    goal.coin = ui::Picture(reward, "coin").Size(84).At(ui::kCenter, 0, 22);
    goal.gem = ui::Picture(reward, "gem").Size(84).At(ui::kCenter, 0, 22);
    goal.txtScore = ui::Label(reward, "0", ui::Outlined(40)).At(ui::kCenter, 0, -42);

    const ui::Node action = ui::Box(row, "Action", 224, 112).At(ui::kMidRight, -24, 2);
    // The action box is a stack: the hourglass at the bottom, then GO, CLAIM and the tick over it.
    // The goal gets no reference to the hourglass, which simply comes into view when the others
    // are hidden.
    ui::Icon(action, "timer-sand", 72).Named("Under way").Tint(WithAlpha(ui::kMist, 0.5f));
    goal.btnGo = ui::TextButton(action, "GO", ui::Hue::Yellow)
                     .Named(fmt::format("Go to goal {}", index + 1))
                     .Fill()
                     .OnClick(goal, &ChildGoal::Click_Go);
    goal.btnClaim = ui::TextButton(action, "CLAIM")
                        .Named(fmt::format("Claim goal {}", index + 1))
                        .Fill()
                        .OnClick(goal, &ChildGoal::Click_Claim)
                        .Pulse(0.03f);
    const ui::Node tick = ui::Picture(action, "circle").Size(124).Tint(kWhite);
    ui::Picture(tick, "tick").Size(92);
    goal.tick = tick;
    goal.layer = Flash(row);
    return goal;
}

void AddBigGift(ui::Node tab, UIDailyGoals& goals) {
    // The id must be present in the car data, because the result is dereferenced at once for the
    // picture and the name.
    const CarItemData& car = *GameDataManager::Instance->GetItemCarData(UIDailyGoals::kBigGiftCar);
    const ui::Node card = ui::Card(tab, 500, 0, ui::Hue::Purple).At(ui::kMidRight).FillHeight();
    ui::Rays(card, 480).At(ui::kCenter, 0, 70);
    ui::Label(card, "BIG GIFT", ui::kTitle).Tint(ui::kGold).At(ui::kTop, 0, -24);
    ui::Picture(card, car.itemAvatar).Size(480, 270).At(ui::kCenter, 0, 70);
    ui::Sparkles(card, 220).At(ui::kCenter, 0, 70).Get<UIParticles>().playOnEnable = true;
    ui::Label(card, car.name, ui::kHeading).Size(440, 60).At(ui::kBottom, 0, 196);

    const ui::Node progress = ui::Plate(card, 452, 152).At(ui::kBottom, 0, 32);
    ui::Label(progress, fmt::format("COMPLETE {} COMBOS", UIDailyGoals::kCombosForBigGift),
              ui::kCaption)
        .At(ui::kTop, 0, -12);
    const ui::Node marks = ui::Row(progress, 18).At(ui::kBottom, 0, 14);
    // An empty socket stays visible under its star, and only the stars are handed over, in order,
    // so comboMarks[0] stands for the first combo. Up to four fit the plate of 452: 4 x 82 + 3 x
    // 18 is 382, while five would need 482.
    for (int i = 0; i < UIDailyGoals::kCombosForBigGift; ++i) {
        const ui::Node socket = ui::Picture(marks, "star_white").Size(82).Tint(Rgb(0x6f7db8));
        goals.comboMarks.emplace_back(ui::Picture(socket, "star").Fill().Object());
    }

    // Added after the car and the marks so that it lies across them, and hidden until the gift is
    // claimed.
    const ui::Node stamp = ui::Card(card, 380, 112, ui::Hue::Green).At(ui::kCenter, 0, 10);
    ui::Label(stamp, "CLAIMED", ui::kTitle).Fill({16, 14, 16, 4});
    goals.claimed = stamp.Named("Big gift stamp").Rotate(10).Inactive();
}

UIDailyGoals& AddGoalsTab(ui::Node panel) {
    const ui::Node tab = ui::Group(panel, "Goals").Fill({40, 44, 40, 36});
    auto& goals = tab.Add<UIDailyGoals>();
    const ui::Node header = ui::Box(tab, "Header", kGoalWidth, 72).At(ui::kTopLeft);
    goals.txtGoalCombo = ui::Label(header, "", ui::Outlined(52, true)).At(ui::kMidLeft, 8);
    const ui::Node clock = ui::Pill(header, 300, 68).At(ui::kMidRight);
    goals.txtTime = ui::Label(clock, "").Fill({20, 0, 20, 0}).WithIcon("clock");
    ui::Label(header, "NEW GOALS IN", ui::kCaption).Tint(ui::kMist).At(ui::kMidRight, -316);

    // There are as many rows as the longest combo has goals, so whichever combo is current finds
    // enough of them. Combos of 2, 3 and 3 goals give three rows.
    size_t rowCount = 0;
    for (const GoalCombo& combo : GameDataManager::Instance->DailyGoalData.goalCombos)
        rowCount = std::max(rowCount, combo.goals.size());
    // Three rows of 176 with two gaps of 14 take 556, which together with the 88 above them
    // exactly fills the tab's height of 644. A combo of four goals would run past its foot.
    const ui::Node rows = ui::Column(tab, 14).At(ui::kTopLeft, 0, -88);
    for (size_t i = 0; i < rowCount; ++i)
        goals.childGoals.emplace_back(AddGoalRow(rows, i));

    AddBigGift(tab, goals);
    return goals;
}

ChildDailyAchievements& AddAchievementRow(ui::Node list, const Achievement& achievement) {
    // Two cards and the list's gap of 14 take 1666 of the 1698 available across, so there is
    // little room to widen them.
    const ui::Node row = ui::Card(list, 826, 196, ui::Hue::Navy).Named("Achievement");
    auto& child = row.Add<ChildDailyAchievements>();
    // The row carries all its bar colours and both button looks, so its component can switch
    // between them without looking up art.
    child.red = ui::Art("bar", ui::Hue::Red);
    child.green = ui::Art("bar", ui::Hue::Green);
    child.blue = ui::Art("bar", ui::Hue::Blue);
    child.claimOn = ui::Art("button", ui::Hue::Green);
    child.claimOff = ui::Art("button", ui::Hue::Grey);

    child.main = ui::Picture(row).CenterAt(ui::kMidLeft, 90, 18);
    child.txtlevel = ui::Tag(row, "", ui::Hue::Yellow, 116).CenterAt(ui::kMidLeft, 90, -54);
    child.txtName =
        ui::Label(row, "").Size(420, 52).At(ui::kTopLeft, 172, -22).Align(TextAlign::Left);
    child.txtScore =
        ui::Label(row, "").Size(420, 48).At(ui::kTopLeft, 172, -76).Align(TextAlign::Left);
    child.imgFill = ui::Bar(row, 420, 40).At(ui::kTopLeft, 172, -126)["Fill"];
    child.imgFill->fillAmount = 0;

    child.txtReward =
        ui::Label(row, "0", ui::Outlined(42)).WithArt("gem").CenterAt(ui::kTopRight, -120, -44);
    // The achievement's type goes into the name to tell the buttons apart, since the rows
    // themselves share one name.
    const ui::Node claim = ui::TextButton(row, "CLAIM")
                               .Named(fmt::format("Claim {}", NameOf(achievement.achievementType)))
                               .Size(200, 100)
                               .At(ui::kBottomRight, -20, 22)
                               .FontSize(40)
                               .OnClick(child, &ChildDailyAchievements::Click_Claim);
    // The same node is assigned to both fields; each takes from it the kind of reference it holds.
    child.btnClaim = claim;
    child.txtClaim = claim;
    child.layer = Flash(row);
    return child;
}

UIDailyAchievements& AddAchievementsTab(ui::Node panel) {
    const ui::Node tab = ui::Group(panel, "Achievements").Fill({40, 44, 40, 36}).Inactive();
    auto& achievements = tab.Add<UIDailyAchievements>();
    achievements.txtClaim = ui::Label(ui::Pill(tab, 720, 68).At(ui::kTop), "").Fill({20, 0, 20, 0});

    // The inset of 82 keeps the list clear of the pill above: 68 for its height and 14 of space.
    const ui::List list = ui::VerticalList(ui::Well(tab, 0, 0).Fill({0, 0, 0, 82}), 2, 14);
    list.view.Named("Achievement list").Fill(6);
    for (const Achievement& row : GameDataManager::Instance->dailyAchievementData.achievements)
        achievements.childDailyAchievements.emplace_back(AddAchievementRow(list.content, row));
    return achievements;
}

// The last five goals share their pictures with achievements.
void SetGoalPictures(UIDailyHunt& hunt) {
    hunt.ramp = ui::Art("goal_ramp");
    hunt.rada = ui::Art("goal_time_trial");
    hunt.robber = ui::Art("goal_robber");
    hunt.shipper = ui::Art("goal_taxi");
    hunt.zigzag = ui::Art("goal_zigzag");
    hunt.passKm = ui::Art("goal_distance");
    hunt.customCar = ui::Art("goal_paint");
    hunt.watchAds = ui::Art("achievement_ads");
    hunt.upgradeCar = ui::Art("achievement_speed");
    hunt.useNitro = ui::Art("achievement_nitro");
    hunt.airTime = ui::Art("achievement_air_time");
    hunt.unlockCar = ui::Art("achievement_car");
}

} // namespace

UIDailyHunt& BuildDailyHunt(ui::Node canvas) {
    const DailyFrame frame = BuildDailyFrame(canvas, "Daily hunt screen", "DAILY HUNT");
    auto& hunt = frame.root.Add<UIDailyHunt>();
    frame.back.OnClick(hunt, &UIDailyHunt::Back);
    SetGoalPictures(hunt);

    // The tabs come first, so that their feet are tucked behind the panel.
    const ui::Node folder = ui::Box(frame.body, "Folder", 1790, 724).At(ui::kCenter, 0, -42);
    // A box without size at the middle of the folder's top edge, from which the two tabs are
    // placed 198 to either side.
    const ui::Node tabs = ui::Box(folder, "Tabs", 0, 0).At(ui::kTop);
    hunt.btnOn = ui::Art("tab_on");
    hunt.btnOff = ui::Art("tab_off");
    // The flags for the tabs must agree with the contents built below: the goals start active and
    // the achievements inactive.
    hunt.btnDailyGoal = ui::Tab(tabs, "DAILY GOALS", true)
                            .At(ui::kBottom, -198)
                            .OnClick(hunt, &UIDailyHunt::Click_DailyGoal);
    hunt.btnAchiment = ui::Tab(tabs, "ACHIEVEMENTS", false)
                           .At(ui::kBottom, 198)
                           .OnClick(hunt, &UIDailyHunt::Click_Achievements);

    const ui::Node panel = ui::Panel(folder, 0, 0).Fill();
    hunt.uIDailyGoals = AddGoalsTab(panel);
    hunt.uIDailyAchievements = AddAchievementsTab(panel);
    return hunt;
}

} // namespace scenes
