#pragma once

#include "platform/scene/Component.h"

class UIAnim;

/// The popup that repairs the car for coins or a video.
class UICrash : public Component {
public:
    Ref<UIAnim> main;
    int coin = 0;

    void Init();
    void ClickCoin();
    void ClickAds();
    void ClickX();
    void Close();
    /// Replaces the car with a whole one where it stands.
    void FixCar();

private:
    bool m_offering = false; ///< One opening sells one repair.
};
