#pragma once

#include "platform/scene/PerRun.h"
#include "platform/scene/Resources.h"
#include "startup/BootSplash.h"

#include <vector>

class Button;
class Image;
struct Sprite;

/// One card of the car vote.
class ChildVoteCar : public Component {
public:
    Ref<GameObject> ticker;
    Ref<Image> imgState;
    Asset<Sprite> select, unselect;

    void On();
    void Off();
};

/// The splash whose gate asks the player to vote for one of four cars.
class UIVoteCar : public BootSplash {
public:
    static inline PerRun<bool> IsShowing{true};

    std::vector<Ref<ChildVoteCar>> childVoteCars;
    Ref<Button> btnTick;
    std::string carType; ///< As it is reported; empty until a card is tapped.

    const std::string& carSelect() const { return carType; }
    /// Only restarts the countdown: the choice is made by the four operations below.
    void SetCarSelect(const std::string&) { RestartCountdown(); }

    void Click_FERRARI() { carType = "ferrari"; }
    void Click_KOENIGSEGG() { carType = "koenigsegg"; }
    void Click_LAMBORGHINI() { carType = "lamborghini"; }
    void Click_BUGATI() { carType = "bugati"; }
    /// Unticks every card and restarts the countdown.
    void ResetVote();

    void ShowBtnYear() override;

private:
    void SetShowing(bool showing) override { IsShowing = showing; }
    void WireGate() override;
    std::string GateToast() const override { return "AUTO CLOSE AND SHOW LATER IN 10S"; }

    void Confirm();
};
