/*
 * Builds the settings window: two volume sliders, the graphics and steering choices, and a footer
 * with the version and the privacy button. Setting lays out one line of the window and returns the
 * space for its controls, which the Add functions fill while they register each choice in a list
 * on UISetting. Sliders and choices report to their components through callbacks, so no setting is
 * read or stored here.
 */
#include "ads/UMP.h"
#include "analytics/VersionInfo.h"
#include "platform/ui/Slider.h"
#include "scenes/pause/PauseScreens.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/Panel.h"
#include "screens/pause/SettingOptions.h"
#include "screens/pause/UISetting.h"

namespace scenes {
namespace {

// A well is 1480 wide, so with the margin of 32 on the right this leaves 388 units for the icon
// and the name.
constexpr float kControlsWidth = 1060;

/// The room for the controls of one setting, to the right of its name.
ui::Node Setting(ui::Node window, const std::string& icon, const std::string& name, float row) {
    // Row 3 starts at 96 + 3 * 144 = 528 and ends at 660. The footer's top edge is 690 below the
    // top of the 830-high window, so a fifth row would run into it.
    const ui::Node well = ui::Well(window, 1480, 132).At(ui::kTop, 0, -96 - row * 144);
    ui::Icon(well, icon, 60).Tint(ui::kGold).CenterAt(ui::kMidLeft, 64);
    ui::Label(well, name, ui::kBody).At(ui::kMidLeft, 116);
    return ui::Row(well, 20).Size(kControlsWidth, 108).At(ui::kMidRight, -32);
}

void AddQualities(UISetting& settings, ui::Node row) {
    using enum QualityType;
    for (const auto& [type, name] :
         {std::pair{Low, "LOW"}, {Medium, "MEDIUM"}, {High, "HIGH"}, {VeryHigh, "VERY HIGH"}}) {
        // Four cards of 250 with three gaps of 20 make exactly 1060, the width of the controls.
        // Another quality needs narrower cards.
        const ui::Node card = ui::Card(row, 250, 104, ui::Hue::Navy).Named(name);
        auto& option = card.Add<ChildQuality>();
        option.qualityType = type;
        // The yellow card has the size of the navy one and lies on it, hidden at first. The title
        // is added after it so that the text is not covered.
        option.box = ui::Card(card, 250, 104, ui::Hue::Yellow).Inactive();
        option.txtTitle = ui::Label(card, name, ui::Plain(36)).At(ui::kCenter, 0, 4);
        card.OnClick(option, &ChildQuality::Click);
        settings.childQualities.emplace_back(option);
    }
}

void AddSteeringModes(UISetting& settings, ui::Node row) {
    for (const auto& [name, icon] :
         {std::pair{"BUTTONS", "gamepad"}, {"TILT", "screen-rotation"}, {"WHEEL", "steering"}}) {
        const ui::Node card = ui::Card(row, 340, 104, ui::Hue::Navy).Named(name);
        auto& option = card.Add<BtnChildControl>();
        // The number is the length of the list before this option joins it: BUTTONS gets 0, TILT 1
        // and WHEEL 2. Reordering the names, or adding the option to the list earlier, would
        // change which number a choice stands for.
        option.mobileController = static_cast<int>(settings.btnChildControls.size());
        // Here the selected look comes from two sprites for one image, not from a second card on
        // top as with the qualities.
        option.on = ui::Art("card", ui::Hue::Yellow);
        option.off = ui::Art("card", ui::Hue::Navy);
        option.main = card;
        option.txtTitle = ui::Label(card, name, ui::Plain(36)).WithIcon(icon).At(ui::kCenter, 0, 4);
        card.OnClick(option, &BtnChildControl::Click);
        settings.btnChildControls.emplace_back(option);
    }
}

void AddFooter(ui::Node window) {
    const ui::Node version =
        ui::LinkButton(window, "").Named("Version").Size(520, 96).At(ui::kBottomLeft, 50, 36);
    version.Add<VersionInfo>().version = version;

    const ui::Node privacy = ui::TextButton(window, "PRIVACY", ui::Hue::Blue)
                                 .Size(340, 104)
                                 .At(ui::kBottomRight, -60, 36);
    // The handler captures its own copy of the reference, since the local variables are gone by
    // the time of a click.
    const Ref<Button> button = privacy;
    privacy.OnClick(button, [button] { Base::Ads::UMP::ShowPrivacyOptionsForm(button, {}); });
}

} // namespace

UISetting& BuildSettings(ui::Node canvas) {
    const Popup popup = BuildPopup(canvas, "Settings", "SETTINGS", 1600, 830, ui::Hue::Blue);
    popup.window.At(ui::kCenter, 0, 24); // Clear of the banner.
    auto& settings = popup.root.Add<UISetting>();
    settings.music = ui::SliderBar(Setting(popup.window, "music-note", "MUSIC", 0), kControlsWidth)
                         .Named("Music volume");
    settings.music->onValueChanged.Add(settings, &UISetting::ChangeMusic);
    settings.sound = ui::SliderBar(Setting(popup.window, "volume-high", "SOUND", 1), kControlsWidth)
                         .Named("Sound volume");
    settings.sound->onValueChanged.Add(settings, &UISetting::ChangeSound);
    AddQualities(settings, Setting(popup.window, "image", "GRAPHICS", 2));
    AddSteeringModes(settings, Setting(popup.window, "car", "STEERING", 3));
    AddFooter(popup.window);
    // The panel is told to hide before ClickBack runs.
    ui::CloseButton(popup.window).OnClick(settings, [&settings] {
        PanelOf(settings).Hide();
        settings.ClickBack();
    });
    return settings;
}

} // namespace scenes
