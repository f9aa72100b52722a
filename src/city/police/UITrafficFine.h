#pragma once

#include "platform/scene/Component.h"

/// The popup that clears the wanted level for coins or a video. At five stars it cannot be closed.
class UITrafficFine : public Component {
public:
    int coin = 0;
    Ref<GameObject> btnX;
    int star = 0; ///< The wanted level when it opened.

    void Init();
    void ClickCoin();
    void ClickAds();
    void ClickX();
    void DeleteWanted();
};
