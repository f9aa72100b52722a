/*
 * Makes the canvases, panels and popups that screens are built in. They build on one another:
 * `BuildPopup` starts from `FadingPanel`, which starts from `SlidingPanel` and changes its
 * animation, so an edit to `SlidingPanel` reaches all three.
 */
#include "scenes/widgets/Panels.h"

#include "platform/tween/TransformTweens.h"
#include "screens/common/ScreenUtils.h"
#include "screens/root/BtnDelayClick.h"

namespace scenes {
namespace {

constexpr float kPopFromScale = 0.7f;
constexpr float kPopSeconds = 0.3f;

void SpringUpOnShow(UIAnim& anim, Transform& window) {
    anim.OnAnimStatusChanged.Add(window, [&window](UIAnimStatus status) {
        if (status != UIAnimStatus::IsShowing)
            return;
        // A popup shown again during its spring would otherwise have two tweens pulling at one
        // scale. After the reset it starts from 0.7, runs slightly past 1 and settles there.
        Tween::KillAll(window);
        window.SetLocalScale(Vec3(kPopFromScale));
        TweenScale(window, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetRealTime();
    });
}

} // namespace

ui::Node FittedCanvas(const std::string& name, int sortOrder, GameObject* parent) {
    const ui::Node canvas = ui::Root(name, sortOrder, parent);
    auto& utils = canvas.Add<ScreenUtils>();
    utils.canvasScaler = canvas;
    // Wider than 16:9 keeps the height and narrower keeps the width, so nothing is ever cut off.
    utils.deviceScreenRatioScales = {{"16:9", {16, 9}, 1}, {"1:2", {1, 2}, 0}};
    return canvas;
}

ui::Node FadingPanel(ui::Node parent, const std::string& name, NavigationType navigation) {
    const BuildScope building;
    // The parent's position serves as both start and end, so the panel stays in place and only the
    // fade is seen.
    const ui::Node panel = SlidingPanel(parent, name, MovePosition::ParentPosition, navigation);
    UIAnim& anim = panel.Get<UIAnim>();
    anim.animationIn = AnimType::FadeIn;
    anim.animationOut = AnimType::FadeOut;
    return panel;
}

ui::Node SlidingPanel(ui::Node parent, const std::string& name, MovePosition edge,
                      NavigationType navigation) {
    const ui::Node panel = ui::Group(parent, name);
    UIAnim& anim = panel.Add<UIAnim>();
    anim.navigation = navigation;
    // Only a panel without navigation follows its parent. A popup is opened by itself and must not
    // appear along with the screen around it.
    anim.playWithParent = navigation == NavigationType::None;
    // One edge for both ways, so the panel leaves to where it came from.
    anim.positionStart = anim.positionOut = edge;
    return panel;
}

ui::Node LockingInput(ui::Node button) {
    return button.OnClick(button.Add<BtnDelayClick>(), &BtnDelayClick::ClickDelay);
}

Popup BuildPopup(ui::Node parent, const std::string& name, const std::string& title, float width,
                 float height, ui::Hue hue) {
    const ui::Node root = FadingPanel(parent, name, NavigationType::Popup);
    ui::Dimmer(root);
    const ui::Node window = ui::Panel(root, width, height).Named("Window");
    const ui::Node ribbon =
        ui::Ribbon(window, title, glm::min(width - 200, 860.0f), hue).CenterAt(ui::kTop, 0, -8);
    // The root's animation drives the spring but only the window is scaled, so the dimmer keeps
    // covering the whole screen.
    SpringUpOnShow(root.Get<UIAnim>(), window.Object().transform());
    return {root, window, ribbon};
}

} // namespace scenes
