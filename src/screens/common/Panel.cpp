#include "screens/common/Panel.h"

#include "Base/ui/UIAnim.h"
#include "Base/ui/UIAnimManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace {

/// Leaves the panel either fully up or fully away.
void FinishAnimation(UIAnim& panel) {
    Tween::KillAll(panel.gameObject().GetComponent<CanvasGroup>(), true);
    Tween::KillAll(panel.gameObject().GetComponent<RectTransform>(), true);
}

} // namespace

UIAnim& PanelOf(const Component& screen) {
    return screen.gameObject().Get<UIAnim>();
}

void Reopen(UIAnim& panel) {
    FinishAnimation(panel);
    // A popup would be refused while another is still appearing.
    if (panel.navigation == NavigationType::Popup)
        for (const Ref<UIAnim>& other : std::vector(*UIAnimManager::PopupList))
            if (other && other->status() == UIAnimStatus::IsShowing)
                FinishAnimation(*other);
    if (panel.status() == UIAnimStatus::IsHide)
        panel.Show();
}

void SwapScreens(const Component& from, const Component& to) {
    PanelOf(from).Hide();
    Reopen(PanelOf(to));
}
