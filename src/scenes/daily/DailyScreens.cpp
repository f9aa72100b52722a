/*
 * Creates the daily screens on one canvas and registers them with UIInstance, and supplies the
 * full-screen frame that the hunt and the reward track are built in. Prize lists come from a
 * single table and are read before the screen that shows them is built, so a faulty list fails
 * first.
 */
#include "scenes/daily/DailyScreens.h"

#include "platform/core/Content.h"
#include "platform/ui/UIParticles.h"
#include "scenes/daily/Prize.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/daily/CurrencyFlight.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/daily/UIDailyReward.h"
#include "screens/daily/UIShop.h"
#include "screens/root/UIInstance.h"

namespace scenes {
namespace {

constexpr size_t kFirstWeekDays = 7;
constexpr size_t kLaterCycleDays = 5;
constexpr float kTitleBarHeight = 132;

// The art's name does double duty: it picks the particle picture and finds the icon inside the
// counter that the particles fly to. The two must stay the same.
UIParticles& FlightTo(ui::Node counter, ui::Node screen, const std::string& art) {
    UIParticles& burst = ui::Burst(screen, art).Get<UIParticles>();
    burst.attractor = counter[art];
    return burst;
}

} // namespace

void AddDailyScreens(ui::Node canvas, UIInstance& screens) {
    const Content table = Resources::Table("data/daily_rewards");
    screens.uIDailyHunt = BuildDailyHunt(canvas);
    screens.uIShop = BuildRewardTrack(canvas, ReadPrizes(table["freeTrack"], UIShop::kStepCount));
    screens.uIDailyRewardFirstWeek =
        BuildDailyReward(canvas, "First week rewards", "Come back every day to win a new car!",
                         ReadPrizes(table["firstWeek"], kFirstWeekDays));
    screens.uIDailyReward =
        BuildDailyReward(canvas, "Daily rewards", "Come back every day for bigger rewards!",
                         ReadPrizes(table["laterCycle"], kLaterCycleDays));
}

DailyFrame BuildDailyFrame(ui::Node canvas, const std::string& name, const std::string& title) {
    const ui::Node root = FadingPanel(canvas, name);
    ui::Backdrop(root);
    ui::Picture(root, "rays").Size(2800).Tint(WithAlpha(kWhite, 0.22f)).Spin(-3);

    const ui::Node area = ContentArea(root);
    // Inset at the top by the title bar's height, so that content centred in the body clears the
    // title.
    const ui::Node body = ui::Group(area, "Body").Fill({0, 0, 0, kTitleBarHeight});
    const ui::Node back = ui::BackButton(area);
    ui::Label(area, title, ui::kTitle).At(ui::kTopLeft, 200, -36);

    const ui::Node counters = CurrencyBar(area, false);
    // The bursts hang from the root and come after the content area, so they fly over whatever
    // callers later put in the body.
    auto& flight = root.Add<CurrencyFlight>();
    flight.coins = FlightTo(counters["Coins"], root, "coin");
    flight.gems = FlightTo(counters["Gems"], root, "gem");
    return {root, back, body};
}

} // namespace scenes
