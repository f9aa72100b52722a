#pragma once

#include "data/Enums.h"
#include "platform/scene/Template.h"
#include "screens/common/DoubleTapDetector.h"
#include "screens/garage/SelectionListener.h"

class Button;
class Image;
class Text;
class UIDetailBoard;
struct UnlockPrice;

/// The garage's car list: it shows the selected car and offers to unlock, repair, dress or race it.
/// It lasts for the whole run, and builds itself afresh each time it is shown.
class UIGaraManager : public SelectionListener, public DoubleTapDetector {
public:
    static constexpr int kFreeGems = 30;

    Template childOption;
    Ref<UIDetailBoard> uiDetailBoard;
    Ref<Button> btnRace;
    Ref<Button> btnGems;
    Ref<Text> txtGems;
    Ref<GameObject> repairCar;
    Ref<Button> btnAds;
    Ref<Button> btnCoin;
    Ref<Text> txtCoin;
    Ref<GameObject> btnCustom;
    Ref<Button> btnClaim;
    Ref<GameObject> unlockCondition;
    Ref<Text> txtKm;
    Ref<Image> fillKm;
    Ref<GameObject> content;
    const BaseItemData* currentItemData = nullptr;
    Ref<GameObject> main;
    bool cameraFree = false;

    Ref<GameObject> btnGift;    ///< Opens the gift picker.
    Ref<GameObject> whenLocked; ///< Shown only for a car that is not owned.
    Ref<GameObject> freeView;   ///< Shown in place of `main`.

    void OnItemChanged(const BaseItemData& item) override;
    /// Shows the list on the first car that is still locked.
    void ShowOtherCar();
    void OnOffUnlockButton(bool coin, bool race, bool gem, bool ads, bool claim);

    void ClickRace();
    void ClickCoin() { Unlock(UnlockType::Coins); }
    void ClickGem() { Unlock(UnlockType::Gems); }
    void ClickClaim() { Unlock(UnlockType::Km); }
    /// No car is sold for a video.
    void ClickAds() {}
    void GetFreeGemsAds();
    void ClickCustom();
    void ClickRepair();
    void UseSelectedCar();

    /// One press on the showroom; a second within a quarter of a second toggles the free view.
    void ViewCar();
    void SetFreeView(bool on);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOwnedCar(int id);
    void ShowPrice(const UnlockPrice& price);
    void ShowDisRecord(float dis);
    void Unlock(UnlockType currency);
    void Repair();
};
