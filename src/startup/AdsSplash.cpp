#include "startup/AdsSplash.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "analytics/FirebaseManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using Base::FirebaseManager;
using Base::Ads::AdsManager;

namespace {

constexpr int kFirstAgeShown = 16;
constexpr int kYoungest = 9;
constexpr int kOldest = 59;
/// A step below `kYoungest` is refused, but the year accepted before it may still be confirmed.
constexpr int kYoungestToConfirm = 6;
/// Older players may pick their year, but the gate only ever closes by itself for them.
constexpr int kOldestToConfirm = 49;

void Store(const char* key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

} // namespace

AdsSplash::AdsSplash() : m_yearSelected(Calendar::Now().Year() - kFirstAgeShown) {}

void AdsSplash::WireGate() {
    WirePrivacyLink();
    yearConfirmButton->gameObject().SetActive(false);
    ShowNeighbourYears();
    yearSelectContent->SetText("- - - -");
    yearPrevButton->onClick.Add(this, [this] { StepYear(-1); });
    yearNextButton->onClick.Add(this, [this] { StepYear(1); });
    yearConfirmButton->onClick.Add(this, &AdsSplash::Confirm);
    if (igreeToogle) {
        igreeToogle->SetIsOn(false);
        igreeToogle->onValueChanged.Add(this, &AdsSplash::SetConsentIsOn);
    }
}

void AdsSplash::WirePrivacyLink() {
    if (!privacyPolicyButton)
        return;
    const auto& settings = AdsManager::SettingsAds();
    const std::string link = Service<Device>().IsApple() ? settings.urlPrivacyPolicyIOS
                                                         : settings.urlPrivacyPolicyANDROID;
    if (link.empty()) {
        consentNotice->SetActive(false);
        return;
    }
    privacyPolicyButton->onClick.Add(this, [link] {
        Service<Device>().OpenUrl(link);
        FirebaseManager::LogEvent("year_confirm_click_none");
    });
}

void AdsSplash::ShowNeighbourYears() {
    yearPrevButtonContent->SetText(std::to_string(m_yearSelected - 1));
    yearNextButtonContent->SetText(std::to_string(m_yearSelected + 1));
}

void AdsSplash::StepYear(int step) {
    SetYearSelected(m_yearSelected + step);
    SetConsentIsOn(true);
}

void AdsSplash::SetYearSelected(int year) {
    tempAge = Calendar::Now().Year() - year;
    yearPrevButton->interactable = tempAge <= kOldest;
    yearNextButton->interactable = tempAge >= kYoungest;
    if (tempAge < kYoungest || tempAge > kOldest) {
        AdsManager::LogError(
            (tempAge < kYoungest ? "Age Select too small " : "Age Select too old ") +
            std::to_string(tempAge));
        yearConfirmButton->gameObject().SetActive(false);
        WithdrawConfirm();
        return;
    }
    AdsManager::Log("Age Select " + std::to_string(tempAge));
    m_yearSelected = year;
    ShowNeighbourYears();
    yearSelectContent->SetText(std::to_string(year));
    if (!MayConfirm())
        yearConfirmButton->gameObject().SetActive(false);
    RestartCountdown();
}

bool AdsSplash::consentIsOn() {
    return Prefs::GetInt("consentIsOn") == 1;
}

void AdsSplash::SetConsentIsOn(bool on) {
    if (igreeToogle)
        igreeToogle->SetIsOnWithoutNotify(on);
    Store("consentIsOn", on);
}

bool AdsSplash::MayConfirm() const {
    return tempAge >= kYoungestToConfirm && tempAge <= kOldestToConfirm;
}

void AdsSplash::ShowBtnYear() {
    yearConfirmButton->gameObject().SetActive(true);
}

void AdsSplash::OnGateShown() {
    FirebaseManager::LogEvent("year_confirm_show");
}

void AdsSplash::OnGateTimedOut() {
    if (tempAge == 0)
        FirebaseManager::LogEvent("year_confirm_auto_close");
}

void AdsSplash::Confirm() {
    yearConfirmButton->gameObject().SetActive(false);
    if (tempAge != 0) {
        FirebaseManager::LogEvent("year_confirm_click", {{"age", m_yearSelected}});
        Store("yearSelected", m_yearSelected);
        SetIsShowBanner(true);
    } else {
        FirebaseManager::LogEvent("year_confirm_click_none");
    }
    PassGate();
}
