#pragma once

#include "Base/ui/UIAnim.h"

namespace Base::Ads {

/// Put beside a panel's `UIAnim`: hides the medium rectangle when the panel starts to show.
class AdsManagerMrecHelper : public Component {
public:
    Ref<UIAnim> uiAnim;

    void OnEnable() override;
    void OnDisable() override;

    void OnAnimStatusChanged(UIAnimStatus status);
    void HideMRec();
};

} // namespace Base::Ads
