#include "screens/offers/UICormercialGift.h"

#include "Base/ui/UIAnim.h"
#include "platform/scene/Time.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/hud/UIGamePlayManager.h"

namespace {
constexpr float kOfferSeconds = 5;
/// Without it, the offer would run out before a video asked for at the last moment had opened.
constexpr float kSecondsForVideoToOpen = 1;
} // namespace

void UICormercialGift::Init() {
    Reopen(PanelOf(*this));
    m_wait.Stop();
    m_secondsLeft = kOfferSeconds;
    m_wait = StartRoutine(Wait());
}

Routine UICormercialGift::Wait() {
    while (m_secondsLeft > 0) {
        co_await NextFrame{};
        m_secondsLeft -= Time::Delta();
    }
    Pay(ParCoinType::Comercial);
}

void UICormercialGift::Click_NoThanks() {
    Pay(ParCoinType::Comercial);
}

void UICormercialGift::Click_Ads() {
    if (!m_wait.IsRunning())
        return;
    m_secondsLeft = std::max(m_secondsLeft, kSecondsForVideoToOpen);
    VideoReward::Request(this, "INTER_IN_CITY", [this] { Pay(ParCoinType::ComercialX2); });
}

void UICormercialGift::Pay(ParCoinType gift) {
    // One offer pays once, however late its video answers.
    if (!m_wait.IsRunning())
        return;
    m_wait.Stop();
    UIGamePlayManager::Instance->SpawnParCoin(gift);
    PanelOf(*this).Hide();
}
