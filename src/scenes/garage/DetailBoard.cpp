/*
 * Builds the board that shows the selected car's name, tier and stars, with one row for each stat
 * that can be upgraded. BuildDetailBoard goes through kStats, and for each entry it creates a
 * ChildUpgrade, sets its type, and lets AddReadout and AddUpgradeButton fill in its nodes. The
 * rows are collected in the board's childUpgrades in table order. The first row also supplies the
 * target for the upgrade hint.
 */
#include "scenes/garage/GarageWidgets.h"
#include "scenes/widgets/HintPointer.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/garage/ChildDetail.h"
#include "screens/garage/ChildUpgrade.h"
#include "screens/garage/UIDetailBoard.h"
#include "screens/garage/UIGaraUpdate.h"
#include "screens/root/UIInstance.h"

namespace scenes::garage {
namespace {

constexpr float kHeaderHeight = 140;
// The header and four rows take 140 + 4 * 118 = 612 of the board's 620 units, so a fifth row would
// not fit at this height.
constexpr float kRowHeight = 118;
constexpr float kPadding = 20;
// Readout and button need 400 + 208 = 608 units in a row that is 660 - 2 * 20 = 620 wide, which
// leaves 12 between them.
constexpr float kStatWidth = 400;
constexpr Vec2 kButtonSize{208, 104};

struct Stat {
    UpgradeType type;
    const char* caption;
};

constexpr Stat kStats[] = {{UpgradeType::Speed, "TOP SPEED"},
                           {UpgradeType::Accel, "ACCELERATION"},
                           {UpgradeType::Handling, "HANDLING"},
                           {UpgradeType::Nitro, "NITRO"}};

void AddReadout(ui::Node parent, ChildUpgrade& row, const char* caption) {
    const ui::Node stat = ui::Box(parent, "Stat", kStatWidth, kRowHeight).At(ui::kMidLeft);
    ui::Label(stat, caption, ui::Plain(28)).Tint(ui::kMist).At(ui::kTopLeft, 4, -8);
    row.txtStage = ui::Label(stat, "00", ui::Plain(28)).Tint(ui::kGold).At(ui::kTopRight, -8, -8);
    row.txtStage->SetPrefix("LV ");

    const ui::Node bar = ui::Bar(stat, kStatWidth, 26, ui::Hue::Green).At(ui::kBottom, 0, 10);
    row.fillPlus = bar["Fill"];
    // The yellow bar lies inside the green one, and its own background is clear so that the green
    // shows through. If yellow covers half the length and green six tenths, the last tenth stays
    // green and shows the gain from the upgrade.
    const ui::Node current = ui::Bar(bar, 0, 26, ui::Hue::Yellow).FillWidth().Tint(kClear);
    row.fill = current["Fill"];

    row.txtNumber = ui::Label(stat, "0", ui::Outlined(40, true)).At(ui::kMidLeft, 4, -2);
    row.txtUpgradeNumber =
        ui::Label(stat, "", ui::kCaption).Tint(ui::kLime).At(ui::kMidLeft, 104, -3);
    // ChildDetail works on the same fill and number as the row, so both components write to one
    // set of widgets.
    auto& detail = stat.Add<ChildDetail>();
    detail.fill = row.fill;
    detail.txtNumber = row.txtNumber;
}

void AddUpgradeButton(ui::Node slot, ChildUpgrade& row) {
    const auto addBadge = [](ui::Node face, const std::string& art) {
        ui::Picture(face, art).Size(50).At(ui::kMidLeft, 16, 6);
    };
    // What shows when there is neither a button nor the maximum: the car is not owned.
    ui::Picture(slot, "lock").Size(56).At(ui::kCenter).Tint(WithAlpha(kWhite, 0.45f));
    const ui::Node button = ui::TextButton(slot, "", ui::Hue::Green)
                                .Named("Upgrade" + std::string(NameOf(row.upgradeType)))
                                .Fill()
                                .OnClick(row, &ChildUpgrade::ClickUpgrade);
    addBadge(button, "coin");
    // The purple face covers the green button and its coin. Switching this one node turns a
    // purchase into a video offer, while the button and its handler stay the same.
    const ui::Node video = ui::Surface(button, ui::Art("button", ui::Hue::Purple), 0, 0).Fill();
    addBadge(video, "video");
    const ui::Node price = button["Label"].FontSize(40).Fill({68, 20, 16, 6});
    // The label was made together with the button, ahead of the video face. It is moved to the end
    // of the children so that the face does not cover the text.
    price.Object().SetSiblingIndex(button.Object().Children().size());

    row.btnUpgrade = button;
    row.ads = video;
    row.txtPrice = price;
    button.Add<UIGaraUpdate>().txtPrice = price;
    row.btnMax = ui::Tag(slot, "MAX", ui::Hue::Orange).Size(180, 72).FontSize(40).Inactive();
}

} // namespace

UIDetailBoard& BuildDetailBoard(ui::Node parent, UIInstance& screens) {
    const ui::Node node = Board(parent);
    auto& board = node.Add<UIDetailBoard>();
    const ui::Node tier = ui::Card(node, 120, 112).At(ui::kTopLeft, kPadding, -kPadding);
    board.txtTier = ui::Label(tier, "", ui::Outlined(64, true)).Fill({6, 14, 6, 4});
    board.txtName = ui::Label(node, "", ui::Outlined(50, true))
                        .Size(kBoardWidth - 156 - kPadding, 64)
                        .At(ui::kTopLeft, 156, -16)
                        .Align(TextAlign::Left);
    board.stars = AddStars(ui::Row(node, 4).At(ui::kTopLeft, 156, -80), 48);
    board.onStar = ui::Art("star");
    board.offStar = ui::Art("star_empty");

    float top = kHeaderHeight;
    for (const Stat& stat : kStats) {
        const ui::Node line = ui::Box(node, stat.caption, kBoardWidth - 2 * kPadding, kRowHeight)
                                  .At(ui::kTop, 0, -top);
        auto& row = line.Add<ChildUpgrade>();
        row.upgradeType = stat.type;
        AddReadout(line, row, stat.caption);
        const ui::Node slot = ui::Box(line, "Slot", kButtonSize.x, kButtonSize.y).At(ui::kMidRight);
        AddUpgradeButton(slot, row);
        // childUpgrades is empty only during the first pass, so this check must come before the
        // emplace_back below. The hint therefore points at TOP SPEED.
        if (board.childUpgrades.empty())
            screens.suggestCursor[UIInstance::kUpgradeHint] =
                HintPointer(*row.btnUpgrade, {1, 0}, 90);
        board.childUpgrades.emplace_back(row);
        top += kRowHeight;
    }
    return board;
}

} // namespace scenes::garage
