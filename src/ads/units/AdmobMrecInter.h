#pragma once

#include "ads/units/AdmobMrec.h"

class Button;
class CanvasGroup;
class Text;

/// A medium rectangle on a full-screen panel, which passes for an interstitial.
class AdmobMrecInter : public AdmobMrec {
public:
    Ref<CanvasGroup> content;
    int timeEnableClose = 5; ///< Seconds until the close button appears.
    Ref<Text> timeEnableCloseStatus;
    Ref<Button> closeButton;

    void Start() override;

    /// Answers when the panel closes: `ShowSuccess` if the countdown had ended, else `Close`.
    void CheckToShow(AdResult onSuccess, const std::string& placement, const std::string& item,
                     int timeClose = 5);
    Routine Show();
    void ShowAdAndCountdownToClose();
    void Close();

private:
    AdResult onShowSuccess;
    bool m_countedDown = false;
};
