/*
 * Builds the pause screen, the rate prompt and the distance notice, and wires their buttons to the
 * classes behind them. The helpers create widgets under a parent node and store them in the fields
 * of the UIPause component, so that component must be on the root before they run. AddPauseScreens
 * hands the finished screens to the UIInstance. Handlers that open another screen go through a
 * shared instance at the time of the click, which keeps them independent of the order in which the
 * screens are built.
 */
#include "scenes/pause/PauseScreens.h"

#include "Base/ui/UIAnim.h"
#include "ads/ui/AdsManagerMrecHelper.h"
#include "city/GameManager.h"
#include "platform/ui/LayoutGroup.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "scenes/widgets/RewardCard.h"
#include "screens/common/Panel.h"
#include "screens/hud/AnimCollect.h"
#include "screens/offers/UINoti.h"
#include "screens/offers/UIRate.h"
#include "screens/pause/AchievementCards.h"
#include "screens/pause/UIPause.h"
#include "screens/pause/UISetting.h"
#include "screens/root/UIInstance.h"

namespace scenes {
namespace {

constexpr float kListWidth = 1040;
constexpr float kRowHeight = 192;
// Rows are 192 high and start 205 apart, which leaves a gap of 13.
constexpr float kRowStep = 205;

// Returns the empty label for the value, not the tile, so that the caller can keep it as a text
// field. Four tiles of 424 with three gaps of 20 take 1756 of the stage's 1920 units.
ui::Node Total(ui::Node row, const std::string& icon, const std::string& caption) {
    const ui::Node tile = ui::Card(row, 424, 128, ui::Hue::Navy);
    ui::Icon(tile, icon, 72).Tint(ui::kGold).CenterAt(ui::kMidLeft, 66, 4);
    ui::Label(tile, caption, ui::Plain(28)).Tint(ui::kMist).At(ui::kTopLeft, 124, -16);
    return ui::Label(tile, "", ui::kHeading)
        .Size(280, 58)
        .At(ui::kBottomLeft, 124, 20)
        .Align(TextAlign::Left);
}

void AddTotals(UIPause& pause, ui::Node stage) {
    const ui::Node row = ui::Row(stage, 20).Named("Totals").CenterAt(ui::kTop);
    pause.txtCarCollection = Total(row, "car", "CARS");
    pause.txtDistance = Total(row, "road-variant", "DISTANCE");
    pause.txtgoldCollect = Total(row, "diamond", "TREASURE");
    pause.txtChallengesComplete = Total(row, "flag-checkered", "CHALLENGES");
    // The row is kept as well as its labels, so the four tiles can be handled as one.
    pause.up = row;
}

// Offsets count upwards from the top of the list, so a row further down needs a negative y.
ChildAchievement& AddRewardRow(ui::Node list, float y) {
    const ui::Node card = ui::Card(list, kListWidth, kRowHeight, ui::Hue::Blue)
                              .Named("Next reward")
                              .At(ui::kTop, 0, y);
    auto& row = card.Add<ChildAchievement>();
    // The scale sits on an empty box around the picture, so it holds for whatever sprite is set
    // later: one that is 200 units wide shows at 150.
    row.main = ui::Picture(ui::Box(card, "Picture", 0, 0).At(ui::kMidLeft, 170, 4).Scale(0.75f));
    row.txtDes = ui::Label(card, "", ui::kHeading).At(ui::kTopLeft, 340, -28);
    const ui::Node bar = ui::Bar(card, 650, 56, ui::Hue::Yellow).At(ui::kBottomLeft, 336, 38);
    row.fill = bar["Fill"];
    row.txtDis = ui::Label(card, "", ui::kBody).At(ui::kTopRight, -56, -36);
    return row;
}

void AddRewards(UIPause& pause, ui::Node stage) {
    const ui::Node list =
        ui::Box(stage, "Distance rewards", kListWidth, 603).At(ui::kTopLeft, 82, -290);
    // The rows land at 0, -205 and -410. The last one ends 602 below the top, just inside the
    // list's 603.
    for (const float row : {0.0f, 1.0f, 2.0f})
        pause.childAchievements.emplace_back(AddRewardRow(list, -row * kRowStep));

    // At 205 + 192 = 397 high and standing on the bottom of the list, this card begins 206 below
    // the top. It covers the places of the second and third rows and leaves the first, which ends
    // at 192, in view.
    const ui::Node card =
        ui::Card(list, kListWidth, kRowStep + kRowHeight, ui::Hue::Purple).At(ui::kBottom);
    auto& reached = card.Add<MainAchievement>();
    ui::Rays(card, 380).CenterAt(ui::kMidLeft, 300, 4);
    reached.main = ui::Picture(card).CenterAt(ui::kMidLeft, 300, 4);
    ui::Label(card, "REWARD READY!", ui::kHeading).CenterAt(ui::kMidRight, -250, 80);
    ui::TextButton(card, "CLAIM")
        .CenterAt(ui::kMidRight, -250, -40)
        .OnClick(reached, &MainAchievement::ClickClaimAchievement)
        .Pulse();
    const ui::Node badge = ui::Tag(card, "", ui::Hue::Red, 96).CenterAt(ui::kTopRight, -40, -12);
    // One node fills both fields: txtNoti takes its text, noti the badge itself. The prefix can be
    // set only after txtNoti is assigned, because the call goes through that reference.
    pause.txtNoti = badge;
    pause.txtNoti->SetPrefix("+");
    pause.noti = badge;
    pause.mainAchievement = reached;
}

/// A button that closes `panel` and then does its work.
ui::Node Leaving(ui::Node button, UIAnim& panel) {
    // Callers add their own OnClick to the returned node, so this handler is registered first and
    // the panel is told to hide before the rest happens. The lambda holds a reference, so the
    // panel must live as long as the button.
    return button.OnClick(panel, [&panel] { panel.Hide(); });
}

void AddButtons(UIPause& pause, ui::Node stage) {
    // The reward list ends at 82 + 1040 = 1122 from the left of the stage and this column begins
    // at 1920 - 82 - 688 = 1150, so they stand side by side with 28 units between them.
    const ui::Node column =
        ui::Column(stage).Named("Buttons").Size(688, 603).At(ui::kTopRight, -82, -290);
    // The lambda already gives the button its closing handler; the OnClick chained to each call
    // below adds what that button does besides.
    const auto button = [&](const char* caption, const char* icon, ui::Hue hue) {
        const ui::Node node = ui::TextButton(column, caption, hue)
                                  .WithIcon(icon)
                                  .Size(660, 136)
                                  .CenterAt(ui::kTopLeft);
        return Leaving(node, PanelOf(pause));
    };
    // uISetting is read inside the handler because BuildSettings runs after BuildPause, so the
    // field is not yet filled while this button is being made.
    pause.btnSetting = button("SETTINGS", "settings", ui::Hue::Blue).OnClick(pause, [] {
        Reopen(PanelOf(*UIInstance::Instance->uISetting));
    });
    pause.btnGarage = button("GARAGE", "car", ui::Hue::Yellow).OnClick(pause, &UIPause::ClickGara);
    pause.btnLeaveMission = button("LEAVE MISSION", "exit-to-app", ui::Hue::Red)
                                .OnClick(pause, &UIPause::ClickLeaveMission);
    pause.btnContinue =
        button("CONTINUE", "play", ui::Hue::Green).OnClick(pause, &UIPause::ClickContinue).AsBack();
    pause.verticalLayout = column;
}

void AddHeader(UIPause& pause, ui::Node stage) {
    ui::Label(stage, "PAUSED", ui::Outlined(80, true)).CenterAt(ui::kTop, 0, -58);
    // The notice opens without closing the pause screen, unlike the star button below, which goes
    // through Leaving.
    ui::IconButton(stage, "help")
        .Named("About rewards")
        .Size(96)
        .At(ui::kTopLeft, 82, -10)
        .OnClick(pause, [] { UIInstance::Instance->uINoti->Init(0); });
    const ui::Node rate = ui::IconButton(stage, "star", ui::Hue::Orange)
                              .Named("Rate")
                              .Size(96)
                              .At(ui::kTopRight, -82, -10);
    Leaving(rate, PanelOf(pause)).OnClick(pause, [] { GameManager::Instance->ShowUIRate(); });
}

UIPause& BuildPause(ui::Node canvas) {
    const ui::Node root = FadingPanel(canvas, "Paused");
    auto& pause = root.Add<UIPause>();
    root.Add<Base::Ads::AdsManagerMrecHelper>();
    pause.coin = ui::Art("coin_pile");
    pause.gem = ui::Art("gem_pile");
    ui::Dimmer(root);
    const ui::Node stage = ui::Box(ContentArea(root), "Stage", 1920, 940);
    AddTotals(pause, stage);
    AddHeader(pause, stage);
    AddRewards(pause, stage);
    AddButtons(pause, stage);
    // This has to follow AddRewards, which sets mainAchievement. The card hangs on the root
    // instead of the stage, so it is not bound to the stage's area.
    pause.mainAchievement->animCollect = RewardCard(root);
    return pause;
}

UIRate& BuildRatePrompt(ui::Node canvas) {
    const Popup popup = BuildPopup(canvas, "Rate prompt", "ENJOYING THE RIDE?", 1040, 620);
    auto& rate = popup.root.Add<UIRate>();
    // The store details are read from a table when the prompt is built, so a change there needs no
    // change here.
    const Content store = Resources::Table("tuning/store");
    rate.storePage = store["page"].String();
    rate.iphoneStorePage = store["iphonePage"].String();
    rate.iphoneAppId = store["iphoneAppId"].String();
    const ui::Node stars = ui::Row(popup.window, 12).At(ui::kCenter, 0, 120);
    // The stars are plain pictures without a click handler. No score is picked here; the button
    // below calls SubmitRate in any case.
    for (int i = 0; i < 5; ++i)
        ui::Picture(stars, "star").Size(128);
    ui::Paragraph(popup.window, "A good rating helps other drivers find Okandra.", 620, 110)
        .At(ui::kCenter, 0, -30);
    ui::TextButton(popup.window, "RATE US")
        .At(ui::kBottom, 0, 54)
        .OnClick(rate, &UIRate::SubmitRate);
    ui::CloseButton(popup.window).OnClick(rate, &UIRate::CloseRateButton);
    return rate;
}

UINoti& BuildNotice(ui::Node canvas) {
    const Popup popup = BuildPopup(canvas, "Notice", "DISTANCE REWARDS", 1040, 620, ui::Hue::Blue);
    auto& notice = popup.root.Add<UINoti>();
    // The popup's heading doubles as txtName, so the component can replace the caption given
    // above.
    notice.txtName = popup.title;
    notice.icon = ui::Picture(popup.window, "chest_open").Size(260).At(ui::kMidLeft, 70, 50);
    notice.txtDes = ui::Paragraph(popup.window,
                                  "Every kilometre that you drive in the free city brings your "
                                  "next reward closer.",
                                  600, 240)
                        .At(ui::kMidRight, -70, 50);
    // No second handler is chained on, so this button does nothing but close the notice.
    Leaving(ui::TextButton(popup.window, "GOT IT").At(ui::kBottom, 0, 54).AsBack(),
            PanelOf(notice));
    return notice;
}

} // namespace

void AddPauseScreens(UIInstance& screens, ui::Node canvas) {
    screens.uIPause = BuildPause(canvas);
    screens.uISetting = BuildSettings(canvas);
    screens.uIRate = BuildRatePrompt(canvas);
    screens.uINoti = BuildNotice(canvas);
}

} // namespace scenes
