#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

/// Thanks the player for sitting through an ad break: a few coins, or more for a video.
class UICormercialGift : public Component {
public:
    void Init();
    void Click_Ads();
    void Click_NoThanks();

    void OnDisable() override { m_wait.Stop(); }

private:
    Routine Wait();
    void Pay(ParCoinType gift);

    RoutineHandle m_wait; ///< Runs for as long as the offer is open.
    float m_secondsLeft = 0;
};
