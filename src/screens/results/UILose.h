#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class CanvasGroup;
class RectTransform;
class Text;

/// The screen of a lost mission: try again, skip the level, or take a consolation and leave.
class UILose : public Component {
public:
    Ref<Text> txtTotalReward;
    Ref<RectTransform> btnRestart;
    Ref<GameObject> claim;
    Ref<CanvasGroup> middle;
    int reward = 0;
    int bonus = 0;
    Event<LoseReason> onLost;

    void Init(LoseReason reason);
    void ClickRestart();
    void ClickNext();
    void ClickClaim();

    void OnDisable() override;

private:
    void RevealButtons();
    /// True for the first of the three buttons that is pressed; it closes the screen.
    bool TakeChoice();

    bool m_chosen = true;
};
