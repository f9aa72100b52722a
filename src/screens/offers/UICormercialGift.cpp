#include "screens/offers/UICormercialGift.h"

#include "Base/ui/UIAnim.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/hud/UIGamePlayManager.h"

void UICormercialGift::Init() {
    Reopen(PanelOf(*this));
    m_wait.Stop();
    m_wait = StartRoutine(Wait());
}

Routine UICormercialGift::Wait() {
    co_await WaitSeconds{5};
    Pay(ParCoinType::Comercial);
}

void UICormercialGift::Click_NoThanks() {
    if (m_wait.IsRunning())
        Pay(ParCoinType::Comercial);
}

void UICormercialGift::Click_Ads() {
    // A video that began just as the wait ran out still pays: it replaces the small gift's burst.
    if (m_wait.IsRunning())
        VideoReward::Request(this, "INTER_IN_CITY", [this] { Pay(ParCoinType::ComercialX2); });
}

void UICormercialGift::Pay(ParCoinType gift) {
    m_wait.Stop();
    UIGamePlayManager::Instance->SpawnParCoin(gift);
    PanelOf(*this).Hide();
}
