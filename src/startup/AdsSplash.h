#pragma once

#include "platform/scene/PerRun.h"
#include "platform/scene/Ref.h"
#include "startup/BootSplash.h"

class Button;
class GameObject;
class Text;
class Toggle;

/// The splash whose gate asks for the player's year of birth.
class AdsSplash : public BootSplash {
public:
    static inline PerRun<bool> IsShowing{true};

    Ref<Button> yearPrevButton;
    Ref<Text> yearPrevButtonContent;
    Ref<Button> yearNextButton;
    Ref<Text> yearNextButtonContent;
    Ref<Text> yearSelectContent;
    Ref<Button> yearConfirmButton;
    int tempAge = 0; ///< By the year tried last; 0 until the picker is used.
    Ref<GameObject> consentNotice;
    Ref<Toggle> igreeToogle;
    Ref<Button> privacyPolicyButton;

    AdsSplash();

    int yearSelected() const { return m_yearSelected; }
    /// Accepts ages from 9 to 59, and then restarts the countdown.
    void SetYearSelected(int year);
    static bool consentIsOn();
    void SetConsentIsOn(bool on);

    void ShowBtnYear() override;

private:
    void SetShowing(bool showing) override { IsShowing = showing; }
    void WireGate() override;
    std::string GateToast() const override { return "When were you born!?"; }
    bool MayConfirm() const override;
    void OnGateShown() override;
    void OnGateTimedOut() override;

    void WirePrivacyLink();
    void ShowNeighbourYears();
    void StepYear(int step);
    void Confirm();

    int m_yearSelected;
};
