#pragma once

#include "platform/ui/builder/Node.h"

class UIDailyHunt;
class UIDailyReward;
class UIInstance;
class UIShop;

namespace scenes {

struct Prize;

/// Adds the daily hunt, the free reward track and both daily reward popups, and registers them.
void AddDailyScreens(ui::Node canvas, UIInstance& screens);

UIDailyHunt& BuildDailyHunt(ui::Node canvas);
UIShop& BuildRewardTrack(ui::Node canvas, const std::vector<Prize>& steps);
UIDailyReward& BuildDailyReward(ui::Node canvas, const std::string& name,
                                const std::string& subtitle, const std::vector<Prize>& days);

/// A full screen over the city or the garage, with a title, a back button and the counters, to
/// which coins and gems fly when they are earned.
struct DailyFrame {
    ui::Node root; ///< Has the `UIAnim`.
    ui::Node back;
    ui::Node body; ///< Centred under the title bar and clear of the banner.
};
DailyFrame BuildDailyFrame(ui::Node canvas, const std::string& name, const std::string& title);

} // namespace scenes
