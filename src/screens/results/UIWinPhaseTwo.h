#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class RectTransform;
class Text;
class UIParticles;

/// The payment of the win screen: once, or three times over for a video.
class UIWinPhaseTwo : public Component {
public:
    Ref<Text> txtTotalReward, txtX3;
    Ref<GameObject> claim; ///< Holds both ways out: the plain claim and the next level.
    Ref<Button> btnNext;   ///< Out of use while the car is broken.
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
    /// The plain reward on the way, then the next level. Nothing at all while the car is broken:
    /// `ClickNext` refuses then, and the claim alone would leave for the free city.
    void ClickNextLevel();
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
