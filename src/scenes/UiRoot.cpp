/*
 * Builds the interface that the scenes share: the event system first, then one canvas whose
 * `UIInstance` collects references to the camera, the ad card and the screens as they are made.
 * The order of creation is also the order of drawing, so moving a call changes what covers what.
 */
#include "scenes/UiRoot.h"

#include "Base/ui/UIAnimManager.h"
#include "ads/units/AdmobNativeUI.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/daily/DailyScreens.h"
#include "scenes/garage/GarageScreens.h"
#include "scenes/pause/PauseScreens.h"
#include "scenes/results/Results.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/results/UILose.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/EventSystemManager.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

namespace scenes {
namespace {

void CreateEventSystem() {
    GameObject& object = GameObject::Create("EventSystem");
    auto& manager = object.AddComponent<EventSystemManager>();
    manager.eventSystem = object.AddComponent<EventSystem>();
}

UILoading& AddLoadingPanel(ui::Node canvas) {
    const ui::Node panel = ui::Group(canvas, "Loading").Inactive();
    ui::Backdrop(panel);
    ui::Picture(panel, "logo").At(ui::kCenter, 0, 60);
    ui::Label(panel, "LOADING...", ui::kHeading).At(ui::kCenter, 0, -220);
    return panel.Add<UILoading>();
}

} // namespace

void CreateUiRoot() {
    CreateEventSystem();

    const ui::Node canvas = FittedCanvas("UI", kScreensOrder);
    auto& screens = canvas.Add<UIInstance>();
    canvas.Add<UIAnimManager>();
    // A child of the canvas, so the camera lasts as long as the screens that refer to it.
    screens.uiCam = canvas.Object().CreateChild("UI Camera").AddComponent<Camera>();
    screens.uiCam->overlay = true;

    // Back to front.
    screens.nativeAds =
        BuildNativeAd(ContentArea(canvas)).At(ui::kTopLeft, ui::kMargin, -566).Inactive();
    AddGarageScreens(canvas, screens);
    AddDailyScreens(canvas, screens);
    AddPauseScreens(screens, canvas);
    screens.uiLose = BuildLoseScreen(canvas);
    screens.uiWin = BuildWinScreen(canvas);
    // Made after the win and lose screens and before the loading panel, so it can cover the former
    // but not the latter.
    screens.layerBlack = ui::Solid(canvas, kClear).Named("Black").Inactive();
    screens.uiLoading = AddLoadingPanel(canvas);
}

} // namespace scenes
