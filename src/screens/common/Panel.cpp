#include "screens/common/Panel.h"

#include "Base/ui/UIAnim.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

UIAnim& PanelOf(const Component& screen) {
    return screen.gameObject().Get<UIAnim>();
}

void Reopen(UIAnim& panel) {
    // Finishing the running animation leaves the panel either fully up or fully away.
    Tween::KillAll(panel.gameObject().GetComponent<CanvasGroup>(), true);
    Tween::KillAll(panel.gameObject().GetComponent<RectTransform>(), true);
    if (panel.status() == UIAnimStatus::IsHide)
        panel.Show();
}
