/*
 * Listens to the panel's animation while enabled and passes its opening on to AdsManager.
 */
#include "ads/ui/AdsManagerMrecHelper.h"

#include "ads/AdsManager.h"
#include "platform/scene/GameObject.h"

namespace Base::Ads {

void AdsManagerMrecHelper::OnEnable() {
    if (!uiAnim)
        uiAnim = gameObject().GetComponent<UIAnim>();
    if (uiAnim)
        uiAnim->OnAnimStatusChanged.Add(this, &AdsManagerMrecHelper::OnAnimStatusChanged);
}

void AdsManagerMrecHelper::OnDisable() {
    // Removed on disable, so that enabling again does not add a second listener.
    if (uiAnim)
        uiAnim->OnAnimStatusChanged.Remove(this);
}

void AdsManagerMrecHelper::OnAnimStatusChanged(UIAnimStatus status) {
    // Either status is enough, so a panel that reports only IsShow is covered too.
    if (status == UIAnimStatus::IsShowing || status == UIAnimStatus::IsShow)
        HideMRec();
}

void AdsManagerMrecHelper::HideMRec() {
    AdsManager::HideMrec();
}

} // namespace Base::Ads
