/*
 * Puts a group inside the safe area and leaves it to an `AdsBannerArea` to make room for the
 * banner.
 */
#include "scenes/widgets/Layers.h"

#include "ads/ui/AdsBannerArea.h"
#include "platform/ui/builder/Widgets.h"

namespace scenes {

ui::Node ContentArea(ui::Node parent) {
    const ui::Node area = ui::Group(ui::Safe(parent), "Content");
    area.Add<Base::Ads::AdsBannerArea>();
    return area;
}

} // namespace scenes
