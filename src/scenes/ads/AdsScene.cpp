/*
 * Puts the ads object together: the manager, its network helpers and the consent component first,
 * then the canvases that need them. `RegisterAds` has to run before `CreateAdsManager`, which
 * makes the object through the name of the registered template. The canvases hang under that one
 * root and so share its lifetime.
 */
#include "scenes/ads/AdsScene.h"

#include "ads/AdsManager.h"
#include "ads/UMP.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/AdvertyHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "ads/ui/AdsBannerObj.h"
#include "ads/ui/AdsToast.h"
#include "ads/units/AdmobAppOpen.h"
#include "ads/units/AdmobMrec.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/builder/Widgets.h"
#include "scenes/ads/AdLayers.h"
#include "scenes/ads/AdsDebugPanel.h"
#include "scenes/ads/HouseAdDisplay.h"

using namespace Base::Ads;

namespace scenes {
namespace {

/// It catches no touches, so the controls under it stay usable.
AdsToast& BuildToast(ui::Node canvas) {
    // The component sits on the canvas and the plate is its content, so hiding the plate leaves
    // the component active.
    auto& toast = canvas.Add<AdsToast>();
    const auto plate = ui::Surface(canvas, ui::Art("rounded"), 900, 136)
                           .Named("AdsToast")
                           .Tint(WithAlpha(ui::kInk, 0.92f))
                           .At(ui::kBottom, 0, 152);
    toast.content = plate;
    toast.message = ui::Label(plate, "", ui::Plain(32)).At(ui::kTop, 0, -8).Size(740, 84).Wrap();
    toast.messages = {"Thanks for playing!", "Ads keep the game free."};

    toast.loadingSlider = ui::ProgressBar(plate, 840, 22, ui::Hue::Yellow).At(ui::kBottom, 0, 18);

    // The box holds the place and is what gets switched as `loadingObject`. The picture inside it
    // is what spins and is fitted to its shape.
    const auto spinnerBox = ui::Box(plate, "Loading", 56, 56).At(ui::kTopLeft, 22, -22);
    const auto spinner = ui::Picture(spinnerBox, "spinner").Tint(ui::kSky).Spin(-300);
    toast.loadingObject = spinnerBox;
    toast.loadingImage = spinner;
    toast.aspectRatioFitter = spinner.Add<AspectRatioFitter>();
    toast.loadingSpriteInReoucesFolder = {ui::Art("spinner").path};
    return toast;
}

void BuildBannerPlaceholder(ui::Node canvas) {
    auto& placeholder =
        ui::Box(canvas, "BannerPlaceholder", 0, 0).At(ui::kBottom).Add<AdsBannerObj>();
    placeholder.parent = canvas.rect();
    placeholder.defaultAspectRatio = 10.8f;
}

GameObject& BuildAdsManager(const std::string& name) {
    GameObject& root = GameObject::Create(name);
    auto& manager = root.AddComponent<AdsManager>();
    manager.iron = root.AddComponent<IronHelper>();
    manager.max = root.AddComponent<MaxHelper>();
    manager.admob = root.AddComponent<AdmobHelper>();
    manager.admob->mRec = root.AddComponent<AdmobMrec>();
    manager.admob->appOpen = root.AddComponent<AdmobAppOpen>();
    root.AddComponent<AdvertyHelper>();
    // Must come before the debug panel, which looks for it among its parents and stores its reset
    // button in it.
    root.AddComponent<UMP>();

    const auto canvas = ui::Root("AdsOverlay", AdLayers::kOverlay, &root);
    BuildBannerPlaceholder(canvas);
    BuildAdsDebugPanel(ui::Safe(canvas));
    // It needs a canvas of its own, since it belongs under the banners at 900 while the overlay
    // lies over them at 910.
    BuildMrecInterstitial(ui::Root("MrecInterstitial", AdLayers::kBehindBanners, &root));
    // Built last on the overlay canvas, so the toast is drawn over the debug panel and the
    // placeholder.
    manager.adsToast = BuildToast(canvas);
    return root;
}

} // namespace

void RegisterAds() {
    Engine::Current().Provide<AdDisplay>(std::make_unique<HouseAdDisplay>());
    Service<TemplateLibrary>().Register(AdsManager::kTemplateName, BuildAdsManager);
}

void CreateAdsManager() {
    // Read with the design data, so that a broken file stops the game before any of it runs.
    AdsManager::SettingsAds();
    if (!AdsManager::instance)
        Template::Named(AdsManager::kTemplateName).Instantiate();
}

} // namespace scenes
