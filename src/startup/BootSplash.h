#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneManager.h"

class AdmobInterstitial;
class AdmobMrec;
class InAppUpdate;

/// Brings the game up behind the splash, one step after another: saves, services, consent, ads and
/// scenes. A new player then meets a gate screen, which a subclass provides, and an opening ad.
class BootSplash : public Component {
public:
    static constexpr auto TAG = "AD SPLASH ";

    int loadSceneMainIndex = 1;
    LoadSceneMode loadSceneMainMode = LoadSceneMode::Single;
    int loadSceneGameIndex = 3;
    LoadSceneMode loadSceneGameMode = LoadSceneMode::Additive;
    std::string interOpenAdUnitId = "unexpected_platform";
    Ref<InAppUpdate> inAppUpdate;
    Ref<AdmobInterstitial> interAd; ///< Both default to the units on its own object.
    Ref<AdmobMrec> mrecAd;
    float timeOutLoadAd = 8.6f; ///< Seconds for each try.
    Ref<GameObject> actionScreen;
    float autoCloseTime = 10; ///< Seconds that the gate waits for an answer.
    WaitSeconds waitForSeconds{0.125f};
    /// Start-up is over. The splash removes itself a second later.
    Event<> onFinished;

    /// True until the gate has been answered. Writing counts an answer, whatever the value.
    static bool isShowBanner();
    static void SetIsShowBanner(bool);
    /// True while the player is due another opening interstitial. Writing counts one as shown.
    static bool isShowInterstitial();
    static void SetIsShowInterstitial(bool);
    /// How many opening interstitials a new player gets.
    static int showInterstitial();

    Routine DOLoad();
    Routine IELoadMrecOpen();
    Routine IELoadGameScene();
    Routine IELoadInterOpen();
    Routine IEAutoClose(float seconds);
    Routine IECheckToShowInterOpen();
    /// Offers the gate's confirm button.
    virtual void ShowBtnYear() = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    /// Gives the player another, shorter, countdown. The chain does not resume.
    void RestartCountdown();
    /// Drops the pending offer of the confirm button, which the countdown makes again 2 s later
    /// while the gate may still be confirmed.
    void WithdrawConfirm();
    /// Closes the gate at the player's word and goes on to the opening ad.
    void PassGate();

private:
    virtual void SetShowing(bool showing) = 0;
    virtual void WireGate() = 0;
    virtual std::string GateToast() const = 0;
    /// Whether the countdown's last seconds offer the confirm button.
    virtual bool MayConfirm() const { return true; }
    virtual void OnGateShown() {}
    virtual void OnGateTimedOut() {}

    Routine StartServices();
    Routine CheckForUpdate();
    Routine LoadScene(int index, LoadSceneMode mode);
    Routine Finish();
    void CloseGate();

    RoutineHandle m_confirmOffer; ///< The one pending call of `ShowBtnYear`.
};
