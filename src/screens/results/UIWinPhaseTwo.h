#pragma once

#include "platform/scene/Component.h"

class Image;
class RectTransform;
class Text;
class UIParticles;

/// The payment of the win screen: once, or three times over for a video.
class UIWinPhaseTwo : public Component {
public:
    Ref<Text> txtTotalReward, txtX3;
    Ref<GameObject> claim;
    Ref<Image> btnClaimX3;
    Ref<RectTransform> parSpawn; ///< Has a particle emitter.
    Ref<UIParticles> parCoin;
    int reward = 0;
    int bonus = 0;
    bool isClaimed = false;

    void Init();
    void ClickClaimX3();
    void ClickClaim();
    void ClickNext();
    /// Leaves the mission, once the coins of a claim have landed.
    void MoveScene();
    void LoadScene();

private:
    Routine RevealButtons();
    void Pay(int coins, const std::string& source);
    /// True the first time; it closes the screen.
    bool Close();

    bool m_closed = false;
};
