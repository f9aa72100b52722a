/*
 * Lays out two ad units and hands each widget to the component that uses it. Both builders put
 * that component on an outer root and what the player sees in a child, so the child can be hidden
 * while the component stays active.
 */
#include "scenes/ads/AdsScene.h"

#include "ads/units/AdmobMrecInter.h"
#include "ads/units/AdmobNativeUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/builder/Widgets.h"

namespace scenes {

ui::Node BuildNativeAd(ui::Node parent) {
    const auto root = ui::Box(parent, "NativeAd", 620, 132);
    auto& native = root.Add<AdmobNativeUI>();
    native._adUnitIdAndroidList = {"local-android/native"};
    native._adUnitIdIPhoneList = {"local-ios/native"};
    native.isAutoReload = true;

    // The card alone starts inactive here. The component on the root can still run and switch it
    // on.
    const auto card = ui::Card(root, 620, 132).Named("NativeAdCard").Inactive();
    native.containter = card;

    // The box fixes the space at 190 x 108, and the fitter works on the picture inside it, so an
    // image of another shape leaves the text where it is.
    const auto image = ui::Picture(ui::Box(card, "Image", 190, 108).At(ui::kMidLeft, 14, 2));
    native.adImage = image;
    native.adImageAspectRatioFitter = image.Add<AspectRatioFitter>();

    // The text ends at 212 + 270 = 482, just where the button begins at 620 - 14 - 124, so neither
    // can grow unless the other gives way.
    native.adHeadLine = ui::Label(card, "", ui::Plain(32))
                            .Tint(ui::kInk)
                            .At(ui::kTopLeft, 212, -18)
                            .Size(270, 48)
                            .Align(TextAlign::Left);
    native.adHeadLineMaxLenght = 12;
    native.advertiser = ui::Label(card, "", ui::Plain(28))
                            .Tint(ui::kCoral)
                            .At(ui::kBottomLeft, 212, 24)
                            .Size(270, 40)
                            .Align(TextAlign::Left);

    const auto action =
        ui::TextButton(card, "").Named("NativeAdAction").At(ui::kMidRight, -14, 2).Size(124, 96);
    // One node supplies both the button and its caption.
    native.callToAction = action;
    native.callToActionText = action;
    return root;
}

ui::Node BuildMrecInterstitial(ui::Node parent) {
    const auto root = ui::Group(parent, "MrecInterstitial");
    auto& unit = root.Add<AdmobMrecInter>();
    unit.adType = Base::Ads::AdType::MrecInter;
    unit.adPosition = Base::Ads::BannerPos::Center;

    const auto content = ui::Group(root, "Content");
    ui::Backdrop(content);
    unit.content = content.Add<CanvasGroup>();
    unit.timeEnableCloseStatus = ui::Label(content, "", ui::kHeading).At(ui::kCenter, 0, 330);
    unit.closeButton = ui::RoundButton(content, "close", ui::Hue::Red)
                           .Named("AdClose")
                           .AsBack()
                           .At(ui::kTopRight, -ui::kMargin, -ui::kMargin);
    return root;
}

} // namespace scenes
