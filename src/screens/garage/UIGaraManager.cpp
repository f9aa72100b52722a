/*
 * Lists the cars and offers what can be done with the selected one. OnEnable rebuilds the cells
 * and selects a car; OnItemChanged stores that car in currentItemData and redraws the buttons for
 * it. The click handlers act on currentItemData without testing it, so a selection has to come
 * before a click. Unlocking selects the car again, while repairing redraws the owned buttons
 * directly.
 */
#include "screens/garage/UIGaraManager.h"

#include "Base/Find.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/car/CarHP.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/common/Panel.h"
#include "screens/common/TextExtension.h"
#include "screens/common/VideoReward.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UICustomCarGift.h"
#include "screens/garage/UIDetailBoard.h"

#include <fmt/format.h>

using Base::FirebaseManager;

namespace {

constexpr int kCarInUse = -1; ///< As the stored car to show first.

const std::vector<CarItemData>& Cars() {
    return GameDataManager::Instance->carGameData.playerCar;
}

// A distance unlock sends two events under one name, the first with the kind of price and the
// second with the distance driven, and logs no spending. Whatever is neither Km nor Coins is
// reported as gems, which fits because Unlock is called only with Coins, Gems and Km.
void ReportUnlock(const BaseItemData& car, const UnlockPrice& price) {
    using namespace FirebaseEvent;
    const std::string event = UNLOCK_CAR + car.itemAvatar.Name();
    if (price.unlockType == UnlockType::Km) {
        const std::string driven = fmt::to_string(UserDataManager::Instance->GetUserKm());
        FirebaseManager::LogEvent(event, {{PARAM_TYPE, VALUE_KM}});
        FirebaseManager::LogEvent(event, {{PARAM_PASSKM, driven}});
        return;
    }
    const bool coins = price.unlockType == UnlockType::Coins;
    FirebaseManager::LogEvent(event, {{PARAM_TYPE, coins ? VALUE_COIN : VALUE_DIAMON}});
    FirebaseManager::LogSpendVirtualCurrency(price.unlockPrice, coins ? VALUE_UNLOCK_CAR_COIN
                                                                      : VALUE_UNLOCK_CAR_DIAMON);
}

} // namespace

void UIGaraManager::OnEnable() {
    if (!UIInstance::Instance)
        return;
    SelectionListener::OnEnable();
    // Cells of the last showing must go first, or each car would be listed again beside them.
    content->DestroyChildren();
    if (!GameDataManager::Instance)
        return;
    for (const CarItemData& car : Cars())
        Garage::AddCell(childOption, *content, car);

    // The stored id wins if a car has it. Ids also serve as indices into Cars(), so kCarInUse,
    // being -1, matches none and the search falls through to the car in use.
    const CarItemData* first = FindById(Cars(), PlayerPreb::FirstCarShow());
    if (!first)
        first = FindFirst(Cars(), Garage::IsInUse);
    if (first)
        Garage::SelectInList(*first, *content);
}

void UIGaraManager::OnDisable() {
    SelectionListener::OnDisable();
    // A stored choice lasts for one showing. Without this reset the next opening would start on it
    // again instead of on the car in use.
    PlayerPreb::SetFirstCarShow(kCarInUse);
}

// Items other than cars are dropped before anything is stored, because the id is used below as an
// index into Cars().
void UIGaraManager::OnItemChanged(const BaseItemData& item) {
    if (item.itemType != ItemType::Car)
        return;
    currentItemData = &item;
    uiDetailBoard->Init(item.id);
    uiDetailBoard->CheckConditions();
    if (GaraManager::Instance)
        GaraManager::Instance->ShowCar(Cars().at(item.id));

    const bool owned = Garage::IsOwned(item);
    repairCar->SetActive(false);
    btnGift->SetActive(false);
    whenLocked->SetActive(!owned);
    // ShowPrice and the calls after this only switch price buttons on, so the previous car's must
    // be cleared first. Race and customise start from ownership alone, and ShowOwnedCar then
    // corrects customise for the car's condition.
    OnOffUnlockButton(false, owned, false, false, false);
    if (owned)
        ShowOwnedCar(item.id);
    else
        for (const UnlockPrice& price : item.unlockPrice)
            ShowPrice(price);
}

// A car at 0 hit points can be neither customised nor given a gift. One that is damaged but above
// 0 can offer repair and customising together.
void UIGaraManager::ShowOwnedCar(int id) {
    const int hp = UserDataManager::Instance->GetCarHp(id);
    repairCar->SetActive(hp < CarHP::kRepairableBelow);
    btnCustom->SetActive(hp > 0);
    btnGift->SetActive(hp > 0 && UICustomCarGift::IsOnOffer(id));
}

void UIGaraManager::ShowPrice(const UnlockPrice& price) {
    switch (price.unlockType) {
    case UnlockType::Coins:
        txtCoin->SetText(std::to_string(price.unlockPrice));
        btnCoin->gameObject().SetActive(true);
        break;
    case UnlockType::Gems:
        txtGems->SetText(std::to_string(price.unlockPrice));
        btnGems->gameObject().SetActive(true);
        break;
    case UnlockType::Ads: btnAds->gameObject().SetActive(true); break;
    case UnlockType::Km:
        // The claim button waits until the distance is reached, but the condition and its progress
        // are shown either way.
        btnClaim->gameObject().SetActive(UserDataManager::Instance->IsEnoughKm(price.unlockPrice));
        unlockCondition->SetActive(true);
        ShowDisRecord(price.unlockPrice);
        break;
    default: break;
    }
}

// With 250 driven of 1000, progress is 0.25: the label says 25 percent and the bar fills to a
// quarter. The comparison caps progress at 1, and also keeps a required distance of 0 out of the
// division.
void UIGaraManager::ShowDisRecord(float dis) {
    const float driven = UserDataManager::Instance->GetUserKm();
    const float progress = driven >= dis ? 1 : driven / dis;
    txtKm->SetText("UNLOCK STATUS: <color=green>" +
                   TextExtension::FormatNumber(progress * 100, "F1") + "% </color>");
    // An earlier car's fill may still be running and would pull the bar towards its own value.
    Tween::KillAll(fillKm);
    TweenFill(*fillKm, progress, 0.3f);
}

// Two objects have no flag of their own: customise follows `race`, and the unlock condition
// follows `claim`.
void UIGaraManager::OnOffUnlockButton(bool coin, bool race, bool gem, bool ads, bool claim) {
    btnCoin->gameObject().SetActive(coin);
    btnRace->gameObject().SetActive(race);
    btnCustom->SetActive(race);
    btnGems->gameObject().SetActive(gem);
    btnAds->gameObject().SetActive(ads);
    btnClaim->gameObject().SetActive(claim);
    unlockCondition->SetActive(claim);
}

// Reopening comes first because showing the screen makes a selection of its own, which this one
// must follow to win. If no car is locked, the screen's own selection stands.
void UIGaraManager::ShowOtherCar() {
    Reopen(PanelOf(*this));
    if (const auto* locked = FindFirst(Cars(), std::not_fn(Garage::IsOwned)))
        Garage::SelectInList(*locked, *content);
}

void UIGaraManager::UseSelectedCar() {
    UserDataManager::Instance->SetCurrentItemUserUse(ItemType::Car, currentItemData->id);
}

void UIGaraManager::ClickRace() {
    UseSelectedCar();
    Garage::LeaveForCity();
}

// The car is put to use before the parts screen takes over, and the list stops listening so that
// later selections there do not reach it.
void UIGaraManager::ClickCustom() {
    Garage::HideHint(UIInstance::kCustomiseHint);
    UseSelectedCar();
    GaraManager::Instance->garaVirtualCamera->SwitchState(CameraType::Skin);
    StopListening();
}

void UIGaraManager::Unlock(UnlockType currency) {
    const BaseItemData& car = *currentItemData;
    // No affordable price in this currency means nothing happens. The ownership test keeps a
    // second tap from paying for the same car twice.
    const UnlockPrice* price = Garage::AffordablePrice(car, currency);
    if (!price || Garage::IsOwned(car))
        return;
    ReportUnlock(car, *price);
    UserDataManager::Instance->UnlockItem(ItemType::Car, car.id);
    Garage::Pay(*price);
    // Selected only once the unlock is recorded, so that whatever responds finds the car owned.
    Garage::Select(car);
    GaraManager::Instance->UnlockCarCamera();
    if (currency == UnlockType::Km)
        Garage::ClaimAchievementOf(car.id);
    Garage::HideHint(UIInstance::kUnlockHint);
    PlayerPreb::AddDailyGoal(GoalType::UnlockCar);
    PlayerPreb::AddDailyAchievement(AchievementType::UnlockCar);
}

void UIGaraManager::GetFreeGemsAds() {
    VideoReward::RequestOrGrant(this, "Gem_Ads", [] {
        UserDataManager::Instance->SetUserGem(kFreeGems);
        // With ads removed the gems are still granted, but they are not logged as earned from an
        // ad.
        if (!VideoReward::AreAdsRemoved())
            FirebaseManager::LogEarnVirtualCurrency(kFreeGems,
                                                    FirebaseEvent::VALUE_FREE_ADS_DIAMOND);
        Garage::HideHint(UIInstance::kFreeGemsHint);
        VideoReward::CountWatched();
    });
}

void UIGaraManager::ClickRepair() {
    VideoReward::RequestOrGrant(this, FirebaseEvent::VALUE_FIX_CAR, [this] { Repair(); });
}

void UIGaraManager::Repair() {
    GaraManager& garage = *GaraManager::Instance;
    const int id = currentItemData->id;
    // The car saves its own hit points as it is replaced, but only if it has run for a frame.
    garage.car->Get<CarHP>().hp = CarHP::kWhole;
    // The stored value is mended as well as the live car's, and both before ShowCar replaces that
    // car.
    UserDataManager::Instance->SetCarHp(id, CarHP::kWhole);
    VideoReward::CountWatched();
    PlayerPreb::AddDailyAchievement(AchievementType::RepairCar);
    garage.ShowCar(Cars().at(id));
    garage.healFx->Play();
    // The selection has not changed, so the repair, customise and gift buttons are refreshed by
    // hand.
    ShowOwnedCar(id);
}

void UIGaraManager::ViewCar() {
    if (CountPress(*this))
        SetFreeView(!cameraFree);
}

// The normal and free-view layouts swap places, so exactly one is switched on. UIViewCar reads
// cameraFree to decide whether a drag turns the camera.
void UIGaraManager::SetFreeView(bool on) {
    cameraFree = on;
    main->SetActive(!on);
    freeView->SetActive(on);
    GaraManager::Instance->garaVirtualCamera->SwitchState(on ? CameraType::FreeLook
                                                             : CameraType::Car);
}
