/*
 * Builds the testers' panel: an opener, a frame rate label and a window of switches and ad tests,
 * all under one content node that is shown and hidden with debug mode. Controls made from the two
 * tables carry an event name on an `AdsManagerUI`, while the others have callbacks of their own.
 */
#include "scenes/ads/AdsDebugPanel.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/UMP.h"
#include "ads/ui/AdsManagerUI.h"
#include "ads/units/AdmobMrecInter.h"
#include "analytics/DebugModeListenner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/builder/Widgets.h"
#include "screens/common/HideUIManager.h"
#include "screens/hud/showFPS.h"

using namespace Base::Ads;

namespace scenes {
namespace {

constexpr std::pair<const char*, const char*> kSwitches[] = {
    {AdsManager::AdUseTestIdName, "Test unit ids"},
    {AdsManager::TestForceBackupName, "Force the backup"},
    {AdsManager::AdUseBackupName, "Backup network"},
    {AdsManager::AdUseBackupBannerInterName, "Backup: banner"},
    {AdsManager::AdUseBackupRewardInterName, "Backup: rewarded"},
    {AdsManager::IsRemoveAdsName, "Remove ads"},
};

constexpr std::pair<const char*, const char*> kTests[] = {
    {AdsManager::TestInterstitialName, "INTERSTITIAL"},
    {AdsManager::TestVideoRewardName, "REWARDED"},
    {AdsManager::TestMrecDefaultName, "SHOW MREC"},
};

// The event name also becomes the node's name, so renaming an event renames its control.
void Drive(ui::Node control, const char* eventName) {
    control.Named(eventName).Add<AdsManagerUI>().eventName = eventName;
}

ui::Node PanelButton(ui::Node column, const char* caption) {
    return ui::TextButton(column, caption, ui::Hue::Blue).Size(420, 112);
}

void AddTests(ui::Node column, GameObject& window) {
    for (const auto& [eventName, caption] : kTests)
        Drive(PanelButton(column, caption), eventName);
    PanelButton(column, "HIDE MREC").OnClick(column.Object(), AdsManager::HideMrec);
    PanelButton(column, "FULL MREC").OnClick(window, [&window] {
        // The rectangle's canvas sorts at 890 and this panel's at 910, so a window left open would
        // lie over the ad.
        window.SetActive(false);
        // Searched for at the click and not while building, because the ads object gets its
        // rectangle after this panel.
        auto& unit = *AdsManager::instance->gameObject().GetComponentInChildren<AdmobMrecInter>();
        unit.InitAd(AdsManager::SettingsAds().AdmobUnits().mrecInterIds);
        unit.CheckToShow(nullptr, "default", "default");
    });
}

void AddConsentButtons(ui::Node column) {
    PanelButton(column, "PRIVACY").OnClick(column.Object(), [] {
        UMP::ShowPrivacyOptionsForm(nullptr, nullptr);
    });
    // The search goes up through the parents and its result is used at once, so the `UMP` must
    // already be on the ads object when the panel is built.
    column.Object().GetComponentInParent<UMP>()->buttonReset = PanelButton(column, "RESET CONSENT");
}

ui::Node BuildWindow(ui::Node parent) {
    const auto window = ui::Panel(parent, 1560, 780).Named("AdsDebugPanel").Inactive();
    ui::Ribbon(window, "ADS DEBUG", 560).CenterAt(ui::kTop);

    const auto switches = ui::Column(window, 8).At(ui::kMidLeft, 70, -20);
    for (const auto& [eventName, caption] : kSwitches)
        Drive(ui::Checkbox(switches, caption, 520), eventName);

    // Buttons are 420 wide. The extras reach from 70 to 490 in from the right edge, which leaves a
    // gap of 30 before this column at 520.
    AddTests(ui::Column(window, 14).At(ui::kMidRight, -520, -20), window.Object());
    const auto extras = ui::Column(window, 14).At(ui::kMidRight, -70, -20);
    AddConsentButtons(extras);
    const auto hideHud = ui::Checkbox(extras, "Hide the HUD", 420).Named("HideHud");
    hideHud.Add<HideUIManager>().toggle = hideHud;
    return window;
}

// The callback keeps a reference and does not own the object. Each use below registers it together
// with that same object.
auto Switches(GameObject& object, bool active) {
    return [&object, active] { object.SetActive(active); };
}

} // namespace

void BuildAdsDebugPanel(ui::Node parent) {
    const auto content = ui::Group(parent, "AdsDebugMode");
    content.Object().SetActive(DebugMode::IsOn());
    // The listener sits on the parent and not on the content it switches: hidden content would
    // take the listener with it, and nothing could then bring the panel back.
    auto& listener = parent.Add<DebugModeListenner>();
    listener.debugIsOn.Add(content.Object(), Switches(content, true));
    listener.debugIsOff.Add(content.Object(), Switches(content, false));

    const auto opener =
        ui::RoundButton(content, "bug", ui::Hue::Navy).Named("AdsDebug").At(ui::kBottomLeft);
    const auto rate = ui::Label(content, "", ui::Outlined(28)).At(ui::kTopLeft, 8, 0);
    rate.Add<showFPS>().txtFPS = rate;
    const auto window = BuildWindow(content);
    opener.OnClick(window.Object(), Switches(window, true));
    ui::CloseButton(window)
        .Named("AdsDebugClose")
        .OnClick(window.Object(), Switches(window, false));
}

} // namespace scenes
